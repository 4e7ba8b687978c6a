/*
 * Fills one reward cell from a reward's type, value and amount. SetupByReward is the centre: it
 * stores the reward, clears what an earlier one left, applies the type's icon and colours, then
 * hands over to one setup method per kind of reward. Most of those put a name into _mainText and
 * finish in SetAmount, which decides which text line or badge carries the number. The order
 * matters, because SetAmount reads _isCard, _isShard, _isCardHasSubheader and _mainText as set
 * before it. ShowDetails later uses the stored reward.
 */
#include "progression/RewardContainerUI.h"

#include <algorithm>
#include <optional>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/EnumNames.h"
#include "core/LocalizationUtils.h"
#include "core/TextUtils.h"
#include "data/economy/LootboxesDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameUtilsTables.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/RunesDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "hud/CardUI.h"
#include "lobby/SelectMateData.h"
#include "progression/DailyRewardData.h"
#include "progression/RewardConfigs.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardsScreenUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardType;

namespace {

// Cells differ in which parts they have, so an absent object is skipped without a test at each
// call.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) UIUtils::SetActive(object, shown);
}
// Switches the component's whole game object, not just the component, so everything attached to
// that object goes with it.
template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) UIUtils::SetActive(c->gameObject(), shown);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

int32_t ScrollHash() {
    // The name is hashed on first use and kept, as UpdatePosition needs the number repeatedly.
    static const int32_t hash = engine::Animator::StringToHash("scroll");
    return hash;
}

}  // namespace

// The cell's own asset wins. When none is named, or the named one does not load, the shared asset
// is used; callers still test the result for null.
template <class TData>
const RunesIconsConfig* GenericRewardContainer<TData>::ThisRunesIconsConfig() const {
    if (!_customRunesIconsConfig.empty()) {
        RunesIconsConfig::RegisterType();
        if (const RunesIconsConfig* custom = engine::Resources::Load<RunesIconsConfig>(_customRunesIconsConfig)) return custom;
    }
    return RunesIconsConfig::Shared();
}

// Without a named asset the cell gets no entry, and SetupByReward then leaves its icon, header and
// recoloured objects alone.
template <class TData>
const RewardIcons* GenericRewardContainer<TData>::Icons() const {
    if (_rewardIconsConfig.empty()) return nullptr;
    RewardIcons::RegisterType();
    return engine::Resources::Load<RewardIcons>(_rewardIconsConfig);
}

template <class TData>
void GenericRewardContainer<TData>::SetupByRewardId(int32_t rewardId) {
    if (engine::Image* icon = _rewardIcon.get()) icon->preserveAspect = true;
    // An id without rows leaves the rest of the cell as it was. Otherwise only the first row is
    // drawn, even if the id has several.
    const KorvaneServer::GameData::RewardsDB::Group rows = KorvaneServer::GameData::RewardsDB::TryGetRewards(rewardId);
    if (rows.empty()) return;
    const KorvaneServer::GameData::RewardItemData& row = *rows.front();
    // For the types listed below, value says which card, box or rune it is and valueMax says how
    // many. A lootbox row with value 17 and valueMax 0 becomes one box of id 17; with valueMax 3
    // it becomes three. For other types value is itself the amount, so 500 credits are passed as
    // 500 and 500.
    int32_t maximum = row.value;
    switch (row.type) {
        case RewardType::RandomCard:
        case RewardType::SpecificCard:
        case RewardType::Lootbox:
        case RewardType::Shard:
        case RewardType::Runes: maximum = row.valueMax < 2 ? 1 : row.valueMax; break;
        default: break;
    }
    SetupByReward(row.value, maximum, row.type, nullptr);
}

// List cells are reused, so whatever an earlier reward may have switched on is switched off here.
// Only the main text line is shown again, because SetAmount may have hidden it in favour of the
// badge.
template <class TData>
void GenericRewardContainer<TData>::ResetCell() {
    _mainText.clear();
    if (engine::Text* text = _rewardText.get()) {
        text->SetText("");
        SetShown(_rewardText, true);
    }
    SetShown(_rewardIcon, false);
    if (CardUI* card = _cardUI.get()) engine::World::Current().Destroy(card->gameObject());
    // Dropping the reference at once makes SetupCard create a fresh widget, whenever the
    // destruction itself takes effect.
    _cardUI = {};
    SetShown(_cardContainer, false);
    SetShown(_lootboxGradient, false);
    SetShown(_lootboxImage, false);
    SetShown(_cardsNumObject, false);
    SetShown(_image3D, false);
    SetShown(_matePortrait, false);
    SetShown(_unitPortraitObject, false);
    SetShown(_unitLevelObject, false);
    SetShown(_challengeIcon, false);
    SetShown(_challengeIconObject, false);
}

// For card-like rewards value is an id and valueMax the amount; SetupRandomCard takes value as a
// craft level instead. A group pointer may be null, which means a single reward.
template <class TData>
void GenericRewardContainer<TData>::SetupByReward(int32_t value, int32_t valueMax, RewardType rewardType,
                                                  const std::vector<RewardData>* groupedRewards) {
    _debugString = "val = " + std::to_string(value) + "; valMax = " + std::to_string(valueMax) +
                   "; reward type = " + korv::EnumToString(rewardType);
    _rewardType = rewardType;
    _value = value;
    // The group is copied because ShowDetails needs it after this call has returned. The pointer
    // must not be the cell's own _groupedRewards, which has just been emptied.
    _groupedRewards.clear();
    if (groupedRewards) _groupedRewards = *groupedRewards;
    // Has to run before the icon and type setups below, since it hides the very parts they show.
    ResetCell();

    const RewardIcons* icons = Icons();
    // Armour shows its armour icon (its 3D model comes with the store's model manager).
    const ColoredIndexedSprite* entry = !icons                           ? nullptr
                                        : rewardType == RewardType::Armor ? icons->GetArmorIcon(value)
                                                                          : icons->GetRewardIcon(static_cast<int32_t>(rewardType));

    const bool cardType = IsCardType();
    // A group of two or more is not treated as a card: it gets a rarity picture and a count in
    // place of a card widget. A group of one still counts as a single card.
    _isCard = cardType && _groupedRewards.size() < 2;
    _isShard = rewardType == RewardType::Shard;
    SetShown(_shardIcon, _isShard);
    SetShown(_cardSubHeader, _isCard);

    if (entry) {
        if (engine::Image* icon = _rewardIcon.get()) {
            icon->sprite = entry->Sprite;
            icon->color = entry->Color;
            icon->preserveAspect = true;
            SetShown(_rewardIcon, true);
        }
        for (const auto& graphic : _objectsToRecolor)
            if (engine::Graphic* g = graphic.get()) g->color = entry->BackgroundColor;
        // An entry without a header key blanks the header, so text from the cell's previous reward
        // does not stay.
        if (engine::Text* header = _headerText.get())
            header->SetText(entry->HeaderLocString.empty() ? std::string()
                                                           : LocalizationUtils::LocalizeTextToUpper(entry->HeaderLocString));
    }
    // Must precede the switch, because the challenge and mate setups may then replace this colour
    // with a fully transparent one.
    if (engine::Graphic* bg = _containerBg.get()) bg->color = cardType ? _cardBgColor : _normalBgColor;
    for (const auto& object : _cardHideObjects) SetShown(object, !cardType);

    switch (rewardType) {
        case RewardType::RandomCard: SetupRandomCard(value, valueMax); break;
        case RewardType::SpecificCard:
        case RewardType::Shard:
            // Two or more grouped rewards share one picture; otherwise a real card widget is
            // built.
            if (_groupedRewards.size() > 1)
                SetupGroupedCards(value, valueMax);
            else
                SetupCard(value, valueMax);
            break;
        case RewardType::ChallengeCompleted: {
            // Only challenges in this list get their own name and picture; the others are drawn
            // like a plain reward.
            const auto& shown = GameUtilsAccount::CHALLENGES_TO_SHOW_IN_REWARDS;
            if (std::find(shown.begin(), shown.end(), value) != shown.end())
                SetupChallenge(value);
            else
                SetupOther(rewardType, valueMax);
            break;
        }
        case RewardType::Mate: SetupMatePortrait(value, valueMax); break;
        case RewardType::Lootbox: SetupLootbox(value, valueMax); break;
        case RewardType::Runes: SetupRune(value, valueMax); break;
        default: SetupOther(rewardType, valueMax); break;
    }
    // The amount's container is hidden for the premium battle pass and shown again for every other
    // type, which a reused cell relies on.
    SetShown(_amountTextContainer, rewardType != RewardType::BattlePassPremium);
}

// Handles rewards that need no more than the type's icon, a name and a number. Without
// _showTypeName the name is dropped and the number stands alone.
template <class TData>
void GenericRewardContainer<TData>::SetupOther(RewardType rewardType, int32_t valueMax) {
    if (!_showTypeName) {
        _mainText.clear();
        SetAmount(valueMax, false);
        return;
    }
    std::string key;
    switch (rewardType) {
        case RewardType::Credits: key = "button_shop_credits_cat"; break;
        case RewardType::Parts: key = "parts"; break;
        case RewardType::ReviveRunes: key = "rune_life"; break;
        case RewardType::CraftRunes: key = "rune_craft"; break;
        case RewardType::Boosters: key = "gold_category"; break;
        // Other types keep an empty key, which SetMainText turns into an empty name, so only the
        // number is shown.
        default: break;
    }
    SetupText(key, valueMax);
}

// Writes the number to one place, chosen in this order: the plain text line for non-cards, the
// badge, the shard text, the card's subheader, then the main line. With _mainText "Parts", prefix
// "x" and amount 5, a non-card reads "Parts x5".
template <class TData>
void GenericRewardContainer<TData>::SetAmount(int32_t amount, bool showAsCardNum) {
    _amount = amount;
    std::string number = std::to_string(amount);
    // The prefix is added only when the cell is set to show a name for this kind of reward.
    if ((_isCard && _showCardName) || (!_isCard && _showTypeName)) number = _numPrefix + number;
    // The colour tag goes around the prefix as well, so both take the custom colour.
    if (_useCustomNumColor)
        number = "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(_customNumColor) + ">" + number + "</color>";
    // Comes after the prefix and the colour so that both vanish with the number. A cell without a
    // name keeps its number even for 1, since it would otherwise have nothing to show.
    if (_hideNumIfOnlyOneEntity && amount <= 1 && !_mainText.empty()) number.clear();

    engine::Text* mainLine = _rewardText.get();
    // Stays null unless the card has a second name, which sends the text to the main line in the
    // branches below.
    engine::Text* subHeader = _isCardHasSubheader ? _cardSubHeader.get() : nullptr;
    const auto setMain = [mainLine](const std::string& text) {
        if (mainLine) mainLine->SetText(text);
    };
    if (!_isCard && !showAsCardNum) {
        setMain(_mainText.empty() ? number : _mainText + " " + number);
    } else if (_cardsNumObject.get()) {
        // A single item needs no badge, so the text line stays visible. From 2 on, the badge
        // replaces that line.
        if (amount < 2) return;
        SetShown(_rewardText, false);
        SetShown(_cardsNumObject, true);
        if (engine::Text* badge = _cardsNumText.get()) badge->SetText(number);
    } else if (_isShard) {
        const std::string shards = LocalizationUtils::GetText("shards") + " " + number;
        if (subHeader)
            subHeader->SetText(shards);
        else
            setMain(_showCardName ? shards : number);
    } else if (subHeader) {
        // In this case _mainText holds the card's second name; SetMainText has already put the
        // first name on the main line.
        subHeader->SetText(_mainText + " " + number);
    } else {
        setMain(_showCardName ? _mainText + " " + number : number);
    }
}

// The subheader flag must be settled before the two calls at the end, as both read it.
template <class TData>
void GenericRewardContainer<TData>::SetupText(const std::string& locKey, int32_t amount) {
    if (_isCard)
        if (CardUI* widget = _cardUI.get())
            if (const CardData* card = widget->GetCard())
                _isCardHasSubheader =
                    CardUI::GetSecondName(*card) != "CardSecondName_" + std::to_string(card->secondNameId);
    SetMainText(locKey);
    SetAmount(amount, false);
}

// The key means different things: for a card it is the id, so "205" is looked up as
// "CardName_205", while for other rewards it is the whole localization key.
template <class TData>
void GenericRewardContainer<TData>::SetMainText(const std::string& locKey) {
    if (!_isCard) {
        _mainText = locKey.empty() ? std::string() : LocalizationUtils::GetText(locKey);
        return;
    }
    if (!_showCardName) return;
    const std::string name = LocalizationUtils::GetText("CardName_" + locKey);
    // With a second name the card uses two lines. The first name is written here and the second is
    // left in _mainText for SetAmount to combine with the number.
    if (_isCardHasSubheader) {
        if (engine::Text* line = _rewardText.get()) line->SetText(name);
        const CardUI* widget = _cardUI.get();
        const CardData* card = widget ? widget->GetCard() : nullptr;
        _mainText = card ? CardUI::GetSecondName(*card) : std::string();
    } else {
        _mainText = name;
    }
    SetShown(_cardSubHeader, _isCardHasSubheader);
}

// The widget and its card must be in place before SetupText, which asks the widget for the card to
// find out about a second name.
template <class TData>
void GenericRewardContainer<TData>::SetupCard(int32_t cardId, int32_t amount) {
    SetShown(_cardContainer, true);
    // An existing widget is reused; otherwise one is created from the prefab and placed in the
    // container. A cell without a prefab still gets its texts.
    if (!_cardUI.get())
        if (const CardUI* prefab = _cardPrefab.get()) {
            CardUI* widget = engine::World::Current().Instantiate(prefab);
            engine::RectTransform* container = _cardContainer.get();
            UtilitesScene::ParentTo(widget->gameObject(), container);
            _cardUI = widget;
        }
    // Card 0 is no card; an id the table lacks fails in Get.
    const CardData* card = cardId == 0 ? nullptr : CardsDB::Get(cardId);
    if (CardUI* widget = _cardUI.get(); card && widget) {
        widget->HideCardImage();
        widget->SetCard(card, true, true);
        widget->SetRageFireVisible(card->craftGroup == 6);
    }
    // Cleared for each card, because SetupText sets it only when a widget with a card is there; a
    // value from the previous card would misplace the texts.
    _isCardHasSubheader = false;
    if (_showCardName) {
        SetupText(std::to_string(cardId), amount);
    } else {
        // Without names the subheader has nothing to carry, so it is hidden and only the amount is
        // written.
        SetShown(_cardSubHeader, false);
        SetAmount(amount, false);
    }
}

// The card is not known yet, so the picture comes from the lowest rarity of the craft level. If
// the asset has no sprite for that rarity, the icon chosen by reward type stays.
template <class TData>
void GenericRewardContainer<TData>::SetupRandomCard(int32_t craftLevel, int32_t amount) {
    const int32_t rarity = GameUtilsTables::GetMinimalCardRarity(craftLevel);
    if (const RewardIcons* icons = Icons())
        if (const std::string* sprite = icons->GetRaritySprite(rarity))
            if (engine::Image* icon = _rewardIcon.get()) {
                icon->sprite = *sprite;
                SetShown(_rewardIcon, true);
            }
    // The question mark takes the place of the card's name and SetAmount treats it like one.
    if (_showCardName) _mainText = "?";
    SetAmount(amount, false);
}

// The rarity of the one card passed in stands for the whole group. An id the table lacks leaves
// the cell without this picture and count.
template <class TData>
void GenericRewardContainer<TData>::SetupGroupedCards(int32_t cardId, int32_t count) {
    const RewardRarityIcons* rarityIcons = RewardRarityIcons::Shared();
    const CardData* card = CardsDB::TryGet(cardId);
    if (!card) return;
    if (engine::Image* icon = _rewardIcon.get()) {
        if (rarityIcons) icon->sprite = rarityIcons->GetRaritySprite(card->rarity);
        SetShown(_rewardIcon, true);
    }
    // A group has no common name, so with _isCard false SetAmount writes just the number.
    _mainText.clear();
    SetAmount(count, false);
}

// Shows a name and a picture but no number, which is why SetAmount is not called.
template <class TData>
void GenericRewardContainer<TData>::SetupChallenge(int32_t challengeId) {
    const ChallengeIcons* challengeIcons = ChallengeIcons::Shared();
    _mainText = LocalizationUtils::GetText("challenge_name_" + std::to_string(challengeId));
    if (engine::Text* line = _rewardText.get()) line->SetText(_mainText);
    // Hides the type's icon, which SetupByReward may have shown; the fallback below turns it on
    // again for cells without a challenge icon.
    SetShown(_rewardIcon, false);
    if (_hideBackgroundForChallenges)
        if (engine::Graphic* bg = _containerBg.get()) bg->color = {_normalBgColor.r, _normalBgColor.g, _normalBgColor.b, 0};
    const std::string sprite = challengeIcons ? challengeIcons->GetChallengeSprite(challengeId) : std::string();
    if (engine::Image* challenge = _challengeIcon.get()) {
        challenge->sprite = sprite;
        SetShown(_challengeIcon, true);
        SetShown(_challengeIconObject, true);
    } else if (engine::Image* icon = _rewardIcon.get()) {
        icon->sprite = sprite;
        SetShown(_rewardIcon, true);
    }
}

// A mate counts as one reward whatever its level, so the amount is fixed at 1 and valueMax arrives
// here as the level.
template <class TData>
void GenericRewardContainer<TData>::SetupMatePortrait(int32_t mateIndex, int32_t level) {
    _amount = 1;
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    const auto* unit = KorvaneServer::GameData::UnitsDB::Get(
        account->GetPlayerUnitDataId(static_cast<AccountData::PlayerUnits>(mateIndex + 1)));
    if (!unit) return;
    SetShown(_rewardIcon, false);
    if (_hideBackgroundForMates)
        if (engine::Graphic* bg = _containerBg.get()) bg->color = {_normalBgColor.r, _normalBgColor.g, _normalBgColor.b, 0};
    // The unit's 3D model needs the store's model manager; without it the portrait is shown.
    for (const KorvaneServer::GameData::CharacterData* character : KorvaneServer::GameData::CharactersDB::Iterator()) {
        // Unit and character tables are matched by their default prefab id, as the portrait
        // belongs to the character.
        if (character->defaultUnitPrefabId != unit->defaultPrefabId) continue;
        if (engine::Text* line = _rewardText.get())
            line->SetText(LocalizationUtils::GetText("mate_name_" + std::to_string(mateIndex)));
        // Kept in a member because the image receives only the pointer from get(), and the sprite
        // has to outlast this call.
        _portraitSprite = SelectMateLookups::PortraitSprite(character->portrait);
        if (engine::Image* portrait = _matePortrait.get()) {
            SetShown(_unitPortraitObject, true);
            portrait->overrideSprite = _portraitSprite.get();
            SetShown(_matePortrait, true);
            SetShown(_rewardIcon, false);
            // The level label needs both of its parts and a level above 1; a level 1 mate shows
            // the portrait alone.
            if (_unitLevelObject.get() && _unitLevelText.get() && level > 1) {
                SetShown(_unitLevelObject, true);
                _unitLevelText->SetText(LocalizationUtils::LocalizeText("label_unit_level", {level}));
            }
        } else if (engine::Image* icon = _rewardIcon.get()) {
            icon->overrideSprite = _portraitSprite.get();
        }
    }
}

template <class TData>
void GenericRewardContainer<TData>::SetupRune(int32_t runeId, int32_t amount) {
    const KorvaneServer::GameData::RunesData* rune = KorvaneServer::GameData::RunesDB::TryGet(runeId);
    // An unknown rune ends here, leaving the type's icon from SetupByReward and an empty text
    // line.
    if (!rune) return;
    const RunesIconsConfig* runes = ThisRunesIconsConfig();
    if (engine::Image* icon = _rewardIcon.get()) {
        // The count is fixed at 2, so the picture does not follow the amount: with FewRunesCount
        // at 5, a reward of 100 runes still shows the few-runes picture.
        const std::string* sprite = runes ? runes->GetRuneSprite(rune->iconKey, 2) : nullptr;
        icon->sprite = sprite ? *sprite : std::string();
        // White removes the tint that the type's entry may have put on the icon, so the rune keeps
        // its own colours.
        icon->color = engine::Color::white();
        SetShown(_rewardIcon, true);
    }
    if (engine::Text* header = _headerText.get()) header->SetText("");
    // The name has to be set before SetAmount, which joins it with the number.
    if (_showTypeName) SetMainText(rune->localizationKey);
    SetAmount(amount, false);
    if (engine::UIGradient* gradient = _lootboxGradient.get()) {
        const engine::Gradient* runeGradient = runes ? runes->GetRuneGradient(rune->iconKey) : nullptr;
        // The gradient is shown only if the rune has one and the cell does not suppress it.
        if (runeGradient && !_hideGradientForRunes) {
            gradient->SetEffectGradient(*runeGradient);
            SetShown(_lootboxGradient, true);
        } else {
            SetShown(_lootboxGradient, false);
        }
    }
}

// The same sprite goes to both the reward icon and the lootbox image, whichever the cell has. An
// unknown id skips picture and name but still writes the amount.
template <class TData>
void GenericRewardContainer<TData>::SetupLootbox(int32_t lootboxId, int32_t amount) {
    const LootboxModelsConfig* models = LootboxModelsConfig::Shared();
    if (const auto* row = KorvaneServer::GameData::LootboxesDB::TryGet(lootboxId)) {
        const std::string sprite = models ? models->GetSprite(row->prefabName) : std::string();
        if (engine::Image* icon = _rewardIcon.get()) {
            icon->sprite = sprite;
            SetShown(_rewardIcon, true);
        }
        if (engine::Image* image = _lootboxImage.get()) {
            image->sprite = sprite;
            SetShown(_lootboxImage, true);
        }
        _mainText = _showTypeName ? LocalizationUtils::GetText("button_boosters_screen") : std::string();
        if (engine::UIGradient* gradient = _lootboxGradient.get(); gradient && models) {
            gradient->SetEffectGradient(models->GetGradientForReward(row->prefabName));
            SetShown(_lootboxGradient, true);
        }
    }
    // A lootbox is not a card, so the flag is what lets it use the number badge; cells without a
    // badge get the ordinary text line.
    SetAmount(amount, _cardsNumObject.get() != nullptr);
}

// A single reward opens the details window, and any stored group, even of one, opens the rewards
// screen. Neither opens unless the details window exists, because that is tested first.
template <class TData>
void GenericRewardContainer<TData>::ShowDetails() {
    if (!RewardDetailsUI::IsExists()) return;
    RewardDetailsUI* details = RewardDetailsUI::Instance();
    if (_groupedRewards.empty()) {
        details->ShowRewardDetails(_rewardType, _value);
        return;
    }
    AccountData* account = SessionAccount::Get();
    RewardsScreenUI* screen = RewardsScreenUI::Instance();
    if (!account || !screen) return;
    // The group is first turned into one combined reward for this account, which is what the
    // screen takes.
    screen->Show(GameUtilsAccount::GetReward(_groupedRewards, *account), "reward_localization", true);
}

template <class TData>
void GenericRewardContainer<TData>::UpdatePosition(float position) {
    korv::engine::RecyclingListCell<TData, RewardListContext>::UpdatePosition(position);
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    // Only the first layer that has the "scroll" state is driven; an animator without that state
    // just has its speed set to 0.
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (animator->HasState(layer, ScrollHash())) {
            animator->Play(ScrollHash(), layer, position);
            break;
        }
    // The list position alone moves the animation. At speed 0 the pose holds until the next call
    // instead of running on by itself.
    animator->speed = 0;
}

// The member bodies are in this source file, so each data type a cell is used with needs a line
// here.
template class GenericRewardContainer<RewardData>;
template class GenericRewardContainer<NewUI::DailyRewardData>;

void RewardContainerUI::RegisterType() {
    AddRewardCellFields<RewardContainerUI, RewardData>(engine::ComponentTypes::Register<RewardContainerUI>("RewardContainerUI"));
}

// Looked up on first use and kept, so repeated layout calls do not search the components again.
engine::RectTransform* RewardContainerUI::RectTransform() {
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return _rectTransform;
}

// Tells whether the cell had been initialized before: the first call returns false, later ones
// true.
bool RewardContainerUI::Init() {
    if (_isInited) return true;
    _isInited = true;
    return false;
}

// Passes no group, so a cell filled this way draws one reward and its details open in the details
// window.
void RewardContainerUI::UpdateContent(const RewardData& data) { SetupByReward(data.Value, data.Amount, data.RewardType); }

void RewardContainerUI::UpdateContent(const RewardData& data, engine::RectTransform*) { UpdateContent(data); }

}  // namespace KorvaneCommon::UI
