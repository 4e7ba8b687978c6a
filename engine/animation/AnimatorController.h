#pragma once
// An animator controller as data: typed parameters with defaults, layers of
// states (clip length, loop, speed, tag, clip events) and the transitions
// between them. Read from "<path>.controller.json" through Resources:
//
//   {"parameters": [{"name": "AnimateLogo", "type": "Trigger"},
//                   {"name": "Speed", "type": "Float", "default": 1}],
//    "layers": [{"name": "Base Layer", "entry": "Idle",
//      "states": [{"name": "Idle", "loop": true},
//                 {"name": "Logo", "tag": "Intro", "length": 2, "speed": 1,
//                  "events": [{"time": 2, "function": "OnLogoAnimationEnds", "argument": 1}],
//                  "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.25}]}],
//      "anyState": [{"to": "Logo", "conditions": [{"parameter": "AnimateLogo", "mode": "If"}]}]}]}
//
// A state's length is in seconds (1 unless given), its speed a factor. A
// transition fires when all its conditions hold and, with "exitTime", once the
// source state's normalised time has reached it (within each pass of a
// looping state when below 1); "duration" is in seconds, or a share of the
// source state's length with "fixedDuration": false; "offset" is the
// destination's normalised start. Condition modes: If, IfNot (bools and
// triggers), Greater, Less (numbers), Equals, NotEqual (integers), with a
// "threshold".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumNames.h"
#include "engine/Message.h"
#include "engine/Object.h"

namespace korv::engine {

KORV_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)
KORV_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A call at a time of a state's clip: the named message with an optional argument.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MessageArg argument;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    // Index in the controller's parameters.
    int parameter = 0;
    float threshold = 0;
};

struct AnimatorStateTransition {
    // Index of the destination in its layer's states.
    int destination = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool hasFixedDuration = true;
    float duration = 0;
    float offset = 0;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    int32_t nameHash = 0;
    int32_t tagHash = 0;
    // The hash of "<layer name>.<state name>".
    int32_t fullPathHash = 0;
    float length = 1;
    bool loop = false;
    float speed = 1;
    // By time.
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int defaultState = 0;

    // The state with that name hash or full-path hash, or -1.
    int FindState(int32_t hash) const;
};

class AnimatorController : public Object {
public:
    AnimatorController() = default;
    // A separate copy: changing it leaves the original as it was.
    AnimatorController(const AnimatorController& other);

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // The parameter with that name hash, or -1.
    int FindParameter(int32_t hash) const;

    // Reads the data; throws InvalidDataException naming the file and the bad value.
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& data, const std::string& name,
                                                        const std::string& file);
    // Lets Resources load "<path>.controller.json" (the world does it when made).
    static void RegisterLoader();
};

}  // namespace korv::engine
