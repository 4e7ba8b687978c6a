#pragma once
// The haste-AI option ("haste_ai"): while it is on, the computer's units of a
// battle other than a duel move, jump and turn with the scene's hasted timings
// instead of their own. Each such unit gets a set that keeps its own timings
// (taken once, before any haste) and is hasted or put back as the option
// says; the settings screens mark the option changed and the manager re-reads
// it at its next frame.
//
// The four timings are fields of the unit's animator-driven animation: a unit
// without that animation gets no set.

#include <vector>

#include "engine/GameObject.h"
#include "shell/SceneSingleton.h"

class Unit;
class UnitMecanimAnimation;

class AIHasteManager : public SceneSingleton<AIHasteManager> {
public:
    static constexpr const char* SINGLETON_NAME = "AIHasteManager";

    // The four timings of a unit animation, in its order.
    struct AIHasteSet {
        float moveSpeed = 0;
        float jumpTime = 0;
        float rotateTime = 0;
        float fullRotateTime = 0;
        // The unit's animator-driven animation.
        korv::engine::Ref<UnitMecanimAnimation> ownerAnimation;
        // The hasted timings are applied.
        bool _isLocked = false;
    };

    AIHasteSet hastedAI;
    std::vector<AIHasteSet> unitsList;

    static void RegisterType();

    // A computer unit of a battle that is not a duel, created in the battle.
    void OnUnitSpawn(Unit* unit);
    // A unit other than a main hero leaves the battle: its set goes (its timings are not put back).
    void OnUnitDead(Unit* unit);
    void SetDirty() { _isDirty = true; }
    const AIHasteSet& GetHastedAIDefaults() const { return hastedAI; }
    bool IsAIHaste() const { return _isAIHaste; }

    void Start() override;
    // Re-reads the option when marked, then hastes or resets every set.
    void Update() override;

private:
    // The manager's hasted timings into the set's animation (once, until reset).
    void Haste(AIHasteSet& set) const;
    // The set's own timings back into its animation.
    static void ResetSet(AIHasteSet& set);

    bool _isAIHaste = false;
    bool _isDirty = false;
};
