#pragma once
// The killed-enemies counter of campaign missions: its view (the killed count
// and a summary text the counter leaves as the view has it) and the controller
// that writes the player's team's count.

#include <cstdint>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace KorvaneClient {

class BattleEnemiesCounterView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _killedEnemiesAmount;
    korv::engine::Ref<korv::engine::Text> _summaryEnemiesAmount;

    korv::engine::Text* KilledEnemiesAmount() const { return _killedEnemiesAmount.get(); }
    korv::engine::Text* SummaryEnemiesAmount() const { return _summaryEnemiesAmount.get(); }
};

class IBattleEnemiesCounterService {
public:
    virtual ~IBattleEnemiesCounterService() = default;
    virtual void SetKilledEnemiesAmount(int32_t team, int32_t killedAmount) = 0;
};

class BattleEnemiesCounterController : public IBattleEnemiesCounterService {
public:
    // Writes the count and shows the view.
    BattleEnemiesCounterController(BattleEnemiesCounterView* battleEnemiesCounterView, int32_t allyTeam,
                                   int32_t killedEnemiesAmount);
    // Only the player's team's count is written.
    void SetKilledEnemiesAmount(int32_t team, int32_t killedAmount) override;

private:
    korv::engine::Ref<BattleEnemiesCounterView> _battleEnemiesCounterView;
    int32_t _allyTeam;
};

}  // namespace KorvaneClient
