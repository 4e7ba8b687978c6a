#pragma once
// The AI of one board: picks the commands of the units no player controls.
// SetUnit chooses a behaviour when a unit's turn begins; each Think gives the
// unit's next command, or null once it has nothing left to do this turn.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "rules/ai/BrainEnums.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class LevelData;
}
namespace KorvaneServer::GameOperations {
class AbstractGameOperation;
}

namespace KorvaneServer::AI {

namespace New {
class AbstractBehavior;
}

class Brain {
public:
    // How an AI unit behaves on the board (a spawner's or a placed unit's setting).
    KORV_NESTED_ENUM(BehaviorType, int32_t,
        Standing = 0,
        Agressive = 1,
        Defensive = 2,
    )

    using AgressiveBehaviorType = BrainEnums::AgressiveBehaviorType;

    // A weighted command; the behaviours use their own Decision instead.
    struct Action {
        std::shared_ptr<GameOperations::AbstractGameOperation> operation;
        int32_t weight = 0;
        Action(int32_t weight, std::shared_ptr<GameOperations::AbstractGameOperation> operation)
            : operation(std::move(operation)), weight(weight) {}
    };

    static constexpr int32_t MAX_AI_DIFFICULTY = 100;

    explicit Brain(GameData::LevelData* level);
    ~Brain();
    Brain(const Brain&) = delete;
    Brain& operator=(const Brain&) = delete;

    // Chooses the behaviour for the unit's turn and points it at the unit.
    void SetUnit(ServerUnit* unit);
    // The unit's next command; null when it has none (the brain then forgets the
    // unit until the next SetUnit). The flag is not read.
    std::unique_ptr<GameOperations::AbstractGameOperation> Think(bool useBehaviourTrees);
    ServerUnit* unit() const { return _unit; }
    GameData::LevelData* level() const { return _level; }
    // The behaviour the last SetUnit chose.
    const New::AbstractBehavior* behavior() const { return _behavior; }
    // The board's units that can interact with the AI and are not of the unit's team, in board order.
    std::vector<ServerUnit*> GetEnemies() const;

private:
    ServerUnit* _unit = nullptr;
    GameData::LevelData* const _level;
    korv::Dictionary<BehaviorType, std::unique_ptr<New::AbstractBehavior>> _behaviors;
    korv::Dictionary<AgressiveBehaviorType, std::unique_ptr<New::AbstractBehavior>> _agressiveBehaviors;
    New::AbstractBehavior* _behavior = nullptr;
};

}  // namespace KorvaneServer::AI
