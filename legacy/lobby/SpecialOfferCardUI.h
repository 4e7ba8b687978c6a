#pragma once
// The older special offer's card: a booster card slot that is never turned
// over, with a count of cards and a cash reward (one icon per cash kind).

#include <cstdint>
#include <vector>

#include "legacy/lobby/BoosterCardUI.h"

namespace korv::engine {
class GameObject;
class UILabel;
}  // namespace korv::engine

class SpecialOfferCardUI : public BoosterCardUI {
public:
    static void RegisterType();

    Ref<korv::engine::GameObject> countLabelContainer;
    Ref<korv::engine::UILabel> countLabel;
    Ref<korv::engine::GameObject> cashRewardParent;
    // Credits, parts, revive runes, craft runes, boosters.
    std::vector<Ref<korv::engine::GameObject>> cashRewardIcons = std::vector<Ref<korv::engine::GameObject>>(5);
    Ref<korv::engine::UILabel> cashRewardValue;

    // The count and the card view show exactly when there is a card.
    void SetCardsCount(int32_t count);
    // rewardType is the rewards table's kind (credits 2 to boosters 6).
    void SetCashReward(int32_t rewardType, int32_t rewardValue);
    bool AllowCardRotation() const override { return false; }

private:
    int32_t _cardsCount = 0;
};
