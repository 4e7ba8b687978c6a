/*
 * Holds three independent view components that do their setup in Awake. The UI roots share one
 * static list, which Broadcast walks to reach the objects below them. The frame counter gathers a
 * rate per frame in Update and refreshes its label when its interval runs out.
 */
#include "ui/ViewHelpers.h"

#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "data/tables/Constants.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UICanvasRoot::RegisterType() { engine::ComponentTypes::Register<UICanvasRoot>("UICanvasRoot"); }

void UICanvasRoot::Awake() {
    // A root that is already listed is not added again, as it would receive each broadcast twice.
    for (const auto& root : _canvasRoots)
        if (root == this) return;
    _canvasRoots.emplace_back(this);
}

void UICanvasRoot::Broadcast(const std::string& funcName) {
    // A handler may create roots: walk the ones of this moment.
    const std::vector<engine::Ref<UICanvasRoot>> roots = _canvasRoots;
    for (const auto& root : roots)
        if (root) root->gameObject()->BroadcastMessage(funcName, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void FPSCounterUGUI::RegisterType() {
    engine::ComponentTypes::Register<FPSCounterUGUI>("FPSCounterUGUI")
        .Field("_updateInterval", &FPSCounterUGUI::_updateInterval)
        .Field("_fpsValue", &FPSCounterUGUI::_fpsValue);
}

void FPSCounterUGUI::Awake() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    _timeleft = _updateInterval;
    if (!Constants::SHOW_FPS) SetEnabled(false);
    // The whole object follows the component's enabled state, so a counter disabled beforehand is
    // hidden too.
    gameObject()->SetActive(enabled());
}

void FPSCounterUGUI::Update() {
    const float dt = engine::Time::deltaTime();
    _timeleft -= dt;
    // A frame that took no time has no rate to count.
    if (dt > 0) {
        // The frame time is scaled by the time scale, and dividing the scale by it gives the real
        // rate: at scale 0.5 a 20 ms frame reports 0.01 s, and 0.5 / 0.01 is 50.
        _accum += engine::Time::timeScale() / dt;
        ++_frames;
    }
    if (_timeleft > 0) return;
    // Shows the mean of the per-frame rates, cut to a whole number: 50 and 61 give 55. With no
    // counted frame it shows 0 instead of dividing by zero.
    _fpsText = korv::Format("FPS: {0}", _frames > 0 ? korv::ToInt32(_accum / static_cast<float>(_frames)) : 0);
    _accum = 0;
    _frames = 0;
    _timeleft = _updateInterval;
    if (engine::Text* label = _fpsValue.get()) label->SetText(_fpsText);
}

void PlatformSpecificObjectUI::RegisterType() {
    engine::ComponentTypes::Register<PlatformSpecificObjectUI>("PlatformSpecificObjectUI")
        .Field("_showOnAndroid", &PlatformSpecificObjectUI::_showOnAndroid)
        .Field("_showOnIOS", &PlatformSpecificObjectUI::_showOnIOS);
}

void PlatformSpecificObjectUI::Awake() { gameObject()->SetActive(_showOnAndroid); }

}  // namespace KorvaneCommon::UI
