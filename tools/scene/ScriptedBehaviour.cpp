/*
 * Runs the life-cycle events a scene file asks for: Start launches the timed routine, and Update
 * toggles, disables or destroys when the frame count matches.
 */
#include "ScriptedBehaviour.h"

namespace korv::engine::tool {

namespace {
// Shared by all instances and empty until Register sets it, hence the checks before each call.
std::function<void(const std::string&)> g_note;
}

void ScriptedBehaviour::Register(std::function<void(const std::string&)> note) {
    g_note = std::move(note);
    ComponentTypes::Register<ScriptedBehaviour>("ScriptedBehaviour")
        .Field("waitSeconds", &ScriptedBehaviour::waitSeconds)
        .Field("disableAtFrame", &ScriptedBehaviour::disableAtFrame)
        .Field("destroyAtFrame", &ScriptedBehaviour::destroyAtFrame)
        .Field("toggle", &ScriptedBehaviour::toggle)
        .Field("toggleAtFrame", &ScriptedBehaviour::toggleAtFrame);
}

void ScriptedBehaviour::Start() {
    if (waitSeconds > 0) StartCoroutine(Wait());
}

void ScriptedBehaviour::Update() {
    int frame = Time::frameCount();
    // The toggle comes before the disable and the destroy, so all three may name the same frame.
    if (toggle && frame == toggleAtFrame) toggle->SetActive(!toggle->activeSelf());
    if (frame == disableAtFrame) SetEnabled(false);
    if (frame == destroyAtFrame) Destroy(gameObject());
}

Routine ScriptedBehaviour::Wait() {
    if (g_note) g_note("routine waits " + FloatToString(waitSeconds) + " s");
    // The routine is suspended here while Update keeps running; the second note comes once the
    // wait is over.
    co_await WaitForSeconds{waitSeconds};
    if (g_note) g_note("routine resumed");
}

}  // namespace korv::engine::tool
