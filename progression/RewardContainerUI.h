#pragma once
// The reward cell every reward list shows: by the reward's type it draws a
// coloured icon with an amount, a card widget, a rarity frame for a random
// card or a group of cards, a challenge icon, a mate portrait, a rune with its
// gradient or a lootbox picture. A tap opens the reward's details. The cell is
// a cell of the recycling list (the list drives its look by the scroll
// position) and is also placed on its own by screens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/RewardData.h"
#include "data/tables/RewardType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "engine/ui/RecyclingListView.h"
#include "hud/CardUI.h"

namespace korv::engine {
class Animator;
class Button;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class UIGradient;
}  // namespace korv::engine

namespace KorvaneCommon {
class LootboxModelsConfig;
class RewardIcons;
class RunesIconsConfig;
}  // namespace KorvaneCommon

namespace KorvaneCommon::UI {

// The recycling list hands reward cells no context.
struct RewardListContext {};

template <class TData>
class GenericRewardContainer : public korv::engine::RecyclingListCell<TData, RewardListContext> {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using RewardType = KorvaneServer::GameData::RewardType;

    // Draws one reward from scratch. With two or more grouped cards the cell stands for the group.
    void SetupByReward(int32_t value, int32_t valueMax, RewardType rewardType,
                       const std::vector<RewardData>* groupedRewards = nullptr);
    // The first row of the reward group; a missing or empty group leaves the cell as it was.
    void SetupByRewardId(int32_t rewardId);
    void SetAmount(int32_t amount, bool showAsCardNum);
    // The details popup for one reward, or the rewards screen for a group.
    void ShowDetails();
    // Puts the animator into "scroll" at the position, frozen there.
    void UpdatePosition(float position) override;

    CardUI* GetCardUI() const { return _cardUI.get(); }
    korv::engine::Button* Button() const { return _button.get(); }
    int32_t Amount() const { return _amount; }
    bool IsShard() const { return _isShard; }
    const std::vector<RewardData>& GroupedRewards() const { return _groupedRewards; }
    const RunesIconsConfig* ThisRunesIconsConfig() const;
    const std::string& DebugString() const { return _debugString; }

    // Set in the scene.
    korv::engine::TemplateRef<CardUI> _cardPrefab;
    Ref<korv::engine::Text> _rewardText;
    Ref<korv::engine::RectTransform> _cardContainer;
    Ref<korv::engine::Animator> _animator;
    Ref<korv::engine::Button> _button;
    Ref<korv::engine::GameObject> _amountTextContainer;
    Ref<korv::engine::Image> _rewardIcon;
    Ref<korv::engine::Image> _lootboxImage;
    // The resource path of the cell's RewardIcons asset.
    std::string _rewardIconsConfig;
    std::string _customRunesIconsConfig;
    std::vector<Ref<korv::engine::Graphic>> _objectsToRecolor;
    Ref<korv::engine::Text> _headerText;
    Ref<korv::engine::Graphic> _containerBg;
    korv::engine::Color _normalBgColor = korv::engine::Color::white();
    korv::engine::Color _cardBgColor = korv::engine::Color::white();
    std::vector<Ref<korv::engine::GameObject>> _cardHideObjects;
    Ref<korv::engine::GameObject> _shardIcon;
    Ref<korv::engine::UIGradient> _lootboxGradient;
    bool _hideGradientForRunes = false;
    bool _showCardName = false;
    // A designer's flag; nothing reads it.
    bool _showCardsNum = false;
    Ref<korv::engine::Text> _cardSubHeader;
    Ref<korv::engine::GameObject> _cardsNumObject;
    Ref<korv::engine::Text> _cardsNumText;
    bool _showTypeName = false;
    bool _useCustomNumColor = false;
    std::string _numPrefix;
    korv::engine::Color _customNumColor = korv::engine::Color::white();
    bool _hideNumIfOnlyOneEntity = false;
    Ref<korv::engine::GameObject> _unitPortraitObject;
    Ref<korv::engine::GameObject> _unitLevelObject;
    Ref<korv::engine::Text> _unitLevelText;
    Ref<korv::engine::Image> _matePortrait;
    Ref<korv::engine::RawImage> _image3D;
    bool _hideBackgroundForMates = false;
    Ref<korv::engine::GameObject> _challengeIconObject;
    Ref<korv::engine::Image> _challengeIcon;
    bool _hideBackgroundForChallenges = false;

private:
    void ResetCell();
    void SetupText(const std::string& locKey, int32_t amount);
    void SetMainText(const std::string& locKey);
    void SetupCard(int32_t cardId, int32_t amount);
    void SetupRandomCard(int32_t craftLevel, int32_t amount);
    void SetupGroupedCards(int32_t cardId, int32_t count);
    void SetupChallenge(int32_t challengeId);
    void SetupMatePortrait(int32_t mateIndex, int32_t level);
    void SetupRune(int32_t runeId, int32_t amount);
    void SetupLootbox(int32_t lootboxId, int32_t amount);
    void SetupOther(RewardType rewardType, int32_t valueMax);
    const RewardIcons* Icons() const;
    bool IsCardType() const { return _rewardType == RewardType::SpecificCard || _rewardType == RewardType::Shard; }

    std::string _debugString;
    Ref<CardUI> _cardUI;
    int32_t _amount = 0;
    bool _isShard = false;
    std::vector<RewardData> _groupedRewards;
    std::string _mainText;
    bool _isCard = false;
    bool _isCardHasSubheader = false;
    int32_t _value = 0;
    RewardType _rewardType = RewardType::RandomCard;
    std::shared_ptr<korv::engine::Sprite> _portraitSprite;
};

// The cell of nearly every reward list; also a cell of the snap-scrolling list.
class RewardContainerUI : public GenericRewardContainer<RewardData> {
public:
    static void RegisterType();

    korv::engine::RectTransform* RectTransform();
    // False on the first call (the cell is then initialised), true after.
    bool Init();
    void UpdateContent(const RewardData& data) override;
    void UpdateContent(const RewardData& data, korv::engine::RectTransform* parentAnchor);

private:
    bool _isInited = false;
    korv::engine::RectTransform* _rectTransform = nullptr;
};

// The scene fields of a reward cell class C derived from GenericRewardContainer<TData>.
template <class C, class TData>
korv::engine::ComponentTypeBuilder<C> AddRewardCellFields(korv::engine::ComponentTypeBuilder<C> builder) {
    using G = GenericRewardContainer<TData>;
#define KORV_REWARD_FIELD(name) .template Field<decltype(G::name)>(#name, &C::name)
    return builder KORV_REWARD_FIELD(_cardPrefab) KORV_REWARD_FIELD(_rewardText) KORV_REWARD_FIELD(_cardContainer)
        KORV_REWARD_FIELD(_animator) KORV_REWARD_FIELD(_button) KORV_REWARD_FIELD(_amountTextContainer)
        KORV_REWARD_FIELD(_rewardIcon) KORV_REWARD_FIELD(_lootboxImage) KORV_REWARD_FIELD(_rewardIconsConfig)
        KORV_REWARD_FIELD(_customRunesIconsConfig) KORV_REWARD_FIELD(_objectsToRecolor) KORV_REWARD_FIELD(_headerText)
        KORV_REWARD_FIELD(_containerBg) KORV_REWARD_FIELD(_normalBgColor) KORV_REWARD_FIELD(_cardBgColor)
        KORV_REWARD_FIELD(_cardHideObjects) KORV_REWARD_FIELD(_shardIcon) KORV_REWARD_FIELD(_lootboxGradient)
        KORV_REWARD_FIELD(_hideGradientForRunes) KORV_REWARD_FIELD(_showCardName) KORV_REWARD_FIELD(_showCardsNum)
        KORV_REWARD_FIELD(_cardSubHeader) KORV_REWARD_FIELD(_cardsNumObject) KORV_REWARD_FIELD(_cardsNumText)
        KORV_REWARD_FIELD(_showTypeName) KORV_REWARD_FIELD(_useCustomNumColor) KORV_REWARD_FIELD(_numPrefix)
        KORV_REWARD_FIELD(_customNumColor) KORV_REWARD_FIELD(_hideNumIfOnlyOneEntity)
        KORV_REWARD_FIELD(_unitPortraitObject) KORV_REWARD_FIELD(_unitLevelObject) KORV_REWARD_FIELD(_unitLevelText)
        KORV_REWARD_FIELD(_matePortrait) KORV_REWARD_FIELD(_image3D) KORV_REWARD_FIELD(_hideBackgroundForMates)
        KORV_REWARD_FIELD(_challengeIconObject) KORV_REWARD_FIELD(_challengeIcon)
        KORV_REWARD_FIELD(_hideBackgroundForChallenges);
#undef KORV_REWARD_FIELD
}

}  // namespace KorvaneCommon::UI
