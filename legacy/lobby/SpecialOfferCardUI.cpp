/*
 * Adds a card count and a cash reward to the booster card slot. The two setters work
 * independently: each stores or writes its own number and hides its part at an amount of zero or
 * less. Widgets left unassigned are skipped.
 */
#include "legacy/lobby/SpecialOfferCardUI.h"

#include <string>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/CardUI.h"

namespace engine = korv::engine;

void SpecialOfferCardUI::RegisterType() {
    using S = SpecialOfferCardUI;
    engine::ComponentTypes::Register<S>("OldToolkit.SpecialOfferCardUI")
        .Base<BoosterCardUI>()
        .Field("countLabelContainer", &S::countLabelContainer)
        .Field("countLabel", &S::countLabel)
        .Field("cashRewardParent", &S::cashRewardParent)
        .Field("cashRewardIcons", &S::cashRewardIcons)
        .Field("cashRewardValue", &S::cashRewardValue);
}

void SpecialOfferCardUI::SetCardsCount(int32_t count) {
    _cardsCount = count;
    if (countLabel) countLabel->SetText(std::to_string(count));
    if (countLabelContainer) countLabelContainer->SetActive(count > 0);
    if (CardUI* card = GetCardUI()) card->gameObject()->SetActive(count > 0);
}

void SpecialOfferCardUI::SetCashReward(int32_t rewardType, int32_t rewardValue) {
    if (cashRewardParent) cashRewardParent->SetActive(rewardValue > 0);
    // Icon 0 stands for reward type 2, hence the offset: type 2 lights icon 0 and type 6 icon 4. A
    // type outside 2 to 6 lights none of the five.
    for (size_t i = 0; i < cashRewardIcons.size(); ++i)
        if (cashRewardIcons[i]) cashRewardIcons[i]->SetActive(static_cast<int32_t>(i) == rewardType - 2);
    if (cashRewardValue) cashRewardValue->SetText(std::to_string(rewardValue));
}
