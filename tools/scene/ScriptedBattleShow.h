#pragma once
// The scene tool's battle show: a list of steps, each run in the Update of
// its frame (the world's frame count), so that a scene file can show the
// battle's effects without a battle. A step names its action and what it
// needs:
//   "text"    queues a combat text on the target's text spawner: icon (the
//             icon's number), value (a whole number) or, for icon 0, text
//   "effect"  plays the effect of id effectId on the target (the scene's
//             effects catalogue)
//   "equip"   equips the weapon of card cardId (the loaded design tables) on
//             the target unit, into slot (0 the left hand)
//   "fire"    fires the target unit's weapon at the unit at
//   "place"   places a copy of the template at the resource path text under
//             the target (at its own local pose there); with at, an object
//             with a camera, the copy's lightning beams face that camera
// and, on the target unit's animation:
//   "walk"    starts (value 1) or ends (value 0) the walk
//   "turn"    turns the unit by value degrees of yaw, with its turn animation
//   "attack", "takeDamage", "death", "spawn" and "revive" play those
//   "hitEffect" runs the hit effect (and its blood)
//   "xray"    plays the take-damage in X-ray (its start starts the unit's X-ray moment)
// A step with an unknown action, or without what it needs, is logged as an
// error naming the object and the step, and skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/World.h"

namespace korv::engine::tool {

class ScriptedBattleShow : public Behaviour {
public:
    struct Step {
        int frame = 0;
        std::string action;
        Ref<GameObject> target;
        int icon = 0;
        int value = 0;
        std::string text;
        int effectId = 0;
        int cardId = 0;
        int slot = 0;
        Ref<GameObject> at;
    };

    std::vector<Step> steps;

    void Update() override;

    static void Register();

private:
    void Run(const Step& step, size_t index);
    static bool IsAnimationAction(const std::string& action);
    void RunAnimation(const Step& step, GameObject* target, const std::string& where);
};

}  // namespace korv::engine::tool
