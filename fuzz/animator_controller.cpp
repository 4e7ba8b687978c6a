// An animator controller file as Resources reads it: bad data is refused with
// an error; what loads has layers of states with lengths above 0, transitions
// to states of their layer on parameters of the controller, and plays in an
// animator for a few frames with its triggers set.

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::AnimatorController;
using korv::engine::AnimatorControllerLayer;
using korv::engine::AnimatorStateTransition;

namespace {

void CheckTransitions(const AnimatorController& c, const AnimatorControllerLayer& layer,
                      const std::vector<AnimatorStateTransition>& transitions) {
    // Serves both a state's own transitions and the layer's any-state ones. A destination indexes
    // the states of this layer, so with three states 0 to 2 are valid, while a condition's
    // parameter indexes the list shared by the whole controller.
    for (const auto& t : transitions) {
        korv::fuzz::Expect(t.destination >= 0 && static_cast<size_t>(t.destination) < layer.states.size(),
                           "a transition to a state outside its layer");
        // Zero is allowed here, unlike for a state's length. isfinite is needed for infinity,
        // which passes the comparison; NaN already fails it.
        korv::fuzz::Expect(t.duration >= 0 && std::isfinite(t.duration), "a transition of a bad duration");
        for (const auto& cond : t.conditions)
            korv::fuzz::Expect(cond.parameter >= 0 && static_cast<size_t>(cond.parameter) < c.parameters.size(),
                               "a condition on an unknown parameter");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    // With exceptions turned off, malformed text gives a discarded value, so only well-formed JSON
    // reaches FromJson.
    const nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (input.is_discarded()) return 0;
    std::unique_ptr<AnimatorController> controller;
    try {
        controller = AnimatorController::FromJson(input, "fuzz", "fuzz.controller.json");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    // The structure is checked before playing, so a bad index is reported by name here and not met
    // first during playback.
    korv::fuzz::Expect(!controller->layers.empty(), "a controller without layers");
    for (const auto& layer : controller->layers) {
        korv::fuzz::Expect(!layer.states.empty(), "a layer without states");
        korv::fuzz::Expect(layer.defaultState >= 0 && static_cast<size_t>(layer.defaultState) < layer.states.size(),
                           "an entry state outside the layer");
        for (const auto& state : layer.states) {
            korv::fuzz::Expect(state.length > 0 && std::isfinite(state.length), "a state of a bad length");
            CheckTransitions(*controller, layer, state.transitions);
        }
        // These belong to the layer and not to a state, so the loop above does not reach them.
        CheckTransitions(*controller, layer, layer.anyStateTransitions);
    }
    korv::engine::World world;
    auto* animator = world.CreateGameObject("Fuzz")->AddComponent<korv::engine::Animator>();
    // The animator gets a plain pointer. `controller` is declared before `world` and is therefore
    // destroyed after it.
    animator->SetController(controller.get());
    // Triggers are set before the first step, so transitions that wait on them can be taken.
    for (const auto& p : controller->parameters)
        if (p.type == korv::engine::AnimatorControllerParameterType::Trigger) animator->SetTrigger(p.nameHash);
    // Eight steps of 0.25 make 2 seconds of play.
    for (int frame = 0; frame < 8; ++frame) world.Step(0.25f);
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        korv::fuzz::Expect(animator->GetCurrentAnimatorStateInfo(layer).length > 0, "no current state");
    return 0;
}
