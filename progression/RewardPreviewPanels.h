#pragma once
// What a reward group holds, shown before it is earned. A reward element sums
// the rows of one kind (credits, parts, energy, PvP tokens, gold, cards, a
// drawn bonus card, lootboxes, runes) and writes the total, open-ended ("+")
// or as a range, with a card or a rarity picture for cards; the small reward
// row fills its elements from one group. The reward panel lists a group's
// preview as reward cells in a fixed order of kinds.

#include <cstdint>
#include <string>
#include <vector>

#include "account/RewardData.h"
#include "core/EnumNames.h"
#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "hud/KeyedSprites.h"

namespace korv::engine {
class Image;
class RectTransform;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardUI;
class RewardContainerUI;

class RewardElement : public korv::engine::Behaviour {
public:
    using Rewards = std::vector<KorvaneServer::GameData::RewardItemData>;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    // ReviveRunes, CraftRunes and Boosters are the energy, PvP-token and gold slots of the cash.
    KORV_NESTED_ENUM(RewardType, int32_t, Credits = 0, Parts = 1, Cards = 2, ReviveRunes = 3, CraftRunes = 4,
                     Boosters = 5, Bonus = 6, Lootbox = 7, Runes = 8)
    static void RegisterType();

    // With precalcRewards given and isComplete those rows are counted instead;
    // rows of a weighted draw count only once the quest is complete.
    void SetRewards(const Rewards& rewardsDB, bool isComplete, bool isReusable, const Rewards* precalcRewards);
    void CreateCardUI();
    // Hides the card widget's picture.
    void ClearCardUI();
    RewardType CurrentType() const { return _type; }
    CardUI* Card() const;

    // Set in the scene.
    RewardType _type = RewardType::Credits;
    Ref<korv::engine::Text> _valueLabel;
    Ref<korv::engine::Image> _cardRarity;
    Ref<korv::engine::Image> _cardRarityBack;
    // Keyed by rarity; key 0 is also the back of a chest's random card.
    std::vector<IndexedSprite> _rarityBackSprites;
    std::vector<IndexedSprite> _rarityIcons;
    std::string _randomRarityIcon;
    korv::engine::TemplateRef<CardUI> _cardUIPrefab;
    Ref<korv::engine::RectTransform> _cardContainer;
    // Count only cards of the rarity _cardRarityIndex.
    bool _fixedCardRarity = false;
    int32_t _cardRarityIndex = 0;
    // A designer's flag; nothing reads it.
    bool _isSmallImage = false;
    // Ranges read "total - maximum" instead of "total+".
    bool _showMaxValue = false;

private:
    void ShowPicture(const KorvaneServer::GameData::CardData* card, int32_t total, int32_t lowestRarity,
                     bool randomChestCard);

    Ref<CardUI> _cardUI;
};

class SmallRewardsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // Every element shows the group's rows as a quest not yet complete; a group
    // the table lacks fails in RewardsDB::GetRewards.
    void SetupRewards(int rewardId);

    std::vector<korv::engine::Ref<RewardElement>> _rewardsUI;
};

class RewardPanelUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // The group's preview for the signed-in account, ordered by OrderRewardFunction;
    // resolveReward changes nothing.
    void SetupOrderedReward(int32_t rewardId, bool resolveReward);
    // One cell per item, after the cells of earlier calls; craft groups,
    // challenges, nested rewards, skulls, alternate rewards and pass boosts get none.
    void SetupReward(const std::vector<RewardData>& orderedRewards);
    // The display order of a kind: pass levels and points, armours, mates, cash, runes, lootboxes, cards, the rest.
    static int32_t OrderRewardFunction(const RewardData& rewardData);
    const std::vector<korv::engine::Ref<RewardContainerUI>>& Containers() const { return _rewardContainers; }

    // Set in the scene.
    korv::engine::TemplateRef<RewardContainerUI> _rewardContainerPrefab;
    korv::engine::Ref<korv::engine::RectTransform> _rewardsPanel;

private:
    std::vector<korv::engine::Ref<RewardContainerUI>> _rewardContainers;
};

}  // namespace KorvaneCommon::UI
