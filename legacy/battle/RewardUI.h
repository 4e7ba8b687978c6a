#pragma once
// The older reward cell of one reward kind: it sums (or picks) the rows of a
// reward list that match its kind and shows the amount, a card, or a card
// rarity sign; and the older panel of such cells filled from one reward id.

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace korv::engine

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

class CardUI;
class UIGridCentered;

class RewardUI : public korv::engine::Behaviour {
public:
    using Rewards = std::vector<KorvaneServer::GameData::RewardItemData>;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    KORV_NESTED_ENUM(RewardType, int32_t, Credits = 0, Parts = 1, Cards = 2, ReviveRunes = 3, CraftRunes = 4,
                     Boosters = 5, Bonus = 6)
    static void RegisterType();

    RewardType type = RewardType::Credits;
    // Shown only when the cell has something.
    Ref<korv::engine::GameObject> root;
    Ref<korv::engine::UILabel> valueLabel;
    Ref<korv::engine::UISprite> cardRarity, cardRarityBack;
    // The rarity back for most rarities, for rarity 3 and for rarity 4.
    std::vector<std::string> rarityBackSpriteNames;
    std::string raritySpritePrefix;
    korv::engine::TemplateRef<CardUI> cardUIPrefab;
    // A random-card row counts only when its rarity is cardRarityIndex.
    bool fixedCardRarity = false;
    int32_t cardRarityIndex = 0;

    // With precalcRewards given and isComplete those rows are shown instead.
    // No rows hide the cell.
    void SetRewards(const Rewards* rewardsDB, bool isComplete, bool isReusable, const Rewards* precalcRewards);
    // The rows the mission drew for a challenge of the signed-in account,
    // kept in `storage`; none without a manager, an account or rows.
    static const Rewards* PrecalculatedRows(const KorvaneServer::QuestEvents::QuestEventManager* manager, int32_t challengeId,
                                            Rewards& storage);
    void CreateCardUI();
    void ClearCardUI();
    CardUI* Card() const;

private:
    Ref<CardUI> _cardUI;
};

class SmallRewardsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<UIGridCentered>> rewardsContainers;
    std::vector<korv::engine::Ref<RewardUI>> rewardsUI;

    // Every cell shows the reward's rows as not complete and not reusable.
    void SetupRewards(int32_t rewardId);
};
