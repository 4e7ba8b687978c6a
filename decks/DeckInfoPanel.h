/*
 * Declares the panel's views and the controller that drives them. The Behaviour classes hold scene
 * references and hand them out as raw pointers, while DeckInfoPanelController keeps the account,
 * the per-kind counts and the items it creates. Init supplies the account, and SetDeckName,
 * SetupPerks and UpdateDeckCardsInfo then feed the panel separately as the deck changes. Show and
 * Hide work on the view, and Dispose ends the controller's work.
 */
#pragma once
// The deck info panel of the armor deck editor: the open deck's name, power,
// average effort, effort spread (the equaliser), its cards counted by kind
// (move, use, equip), and the perks selected for the deck's armor, each
// explained on a tap. A plain controller over its view; it fades in and out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "core/Event.h"
#include "data/tables/CardData.h"
#include "data/tables/UpgradeData.h"
#include "decks/DeckEditorViews.h"
#include "decks/DeckEffortEquilizerController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"
#include "ui/GameButtonUI.h"

namespace KorvaneClient {
// A forward declaration is enough here because the class is used only through a pointer; code that
// reads the configuration must include its full header.
class ArmorsDeckEditorConfig;
}

namespace KorvaneCommon::UI {

// One perk entry. The button reference may be unset, in which case PerkButton() returns null, so
// callers test it before use.
class DeckInfoPerkItemView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<GameButtonUI> _perkButton;
    GameButtonUI* PerkButton() const { return _perkButton.get(); }
};

class CardTypesAmountItemView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Image> _icon;
    korv::engine::Ref<korv::engine::Text> _amountText;
    korv::engine::Image* Icon() const { return _icon.get(); }
    korv::engine::Text* AmountText() const { return _amountText.get(); }
};

class DeckInfoPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<GameButtonUI> _deckNameButton;
    korv::engine::Ref<korv::engine::Text> _deckInfoLable;
    korv::engine::Ref<GameButtonUI> _deckEffortLabelButton;
    korv::engine::Ref<GameButtonUI> _deckPowerLabelButton;
    korv::engine::Ref<::SmoothValue> _deckPowerSmoothValue;
    korv::engine::Ref<KorvaneClient::DeckEffortEquilizerView> _deckEffortEquilizerView;
    korv::engine::Ref<korv::engine::Transform> _perksContent;
    korv::engine::Ref<korv::engine::Transform> _cardTypeAmountContent;
    korv::engine::Ref<GameButtonUI> _closeInfoPanelButton;
    korv::engine::Ref<GameButtonUI> _changeDeckNameButton;
    korv::engine::Ref<GameButtonUI> _powerInfoButton;
    korv::engine::Ref<GameButtonUI> _effortInfoButton;
    korv::engine::Ref<GameButtonUI> _equilizerInfoButton;
    korv::engine::Ref<korv::engine::Text> _perksLable;
    korv::engine::Ref<korv::engine::Text> _perksHint;
    korv::engine::Ref<korv::engine::Text> _cardTypesAmountLable;

    // Inside this class the plain name CanvasGroup means this method, so the engine type has to be
    // written with its full namespace.
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    GameButtonUI* ChangeDeckNameButton() const { return _changeDeckNameButton.get(); }
};

class DeckInfoPanelController {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using CardData = KorvaneServer::GameData::CardData;
    using DeckData = korv::Dictionary<const CardData*, int32_t>;

    // The configuration is held as a plain pointer, so it must outlive the controller.
    DeckInfoPanelController(DeckInfoPanelView* deckInfoPanelView,
                            const KorvaneClient::ArmorsDeckEditorConfig* armorsDeckEditorConfig);
    ~DeckInfoPanelController();
    // Copying is ruled out because _alive points back at this very object and _languageListener
    // names one registration; a copy would share both with the original.
    DeckInfoPanelController(const DeckInfoPanelController&) = delete;
    DeckInfoPanelController& operator=(const DeckInfoPanelController&) = delete;

    void Init(AccountData* accountData);
    // The perk items of the armor, made as their icons arrive.
    void SetupPerks(AccountData::ArmorType armorType);
    void SetDeckName(const std::string& deckName);
    // The keys are pointers to CardData rows that the dictionary does not own, so those rows must
    // stay in place while the deck is being read.
    void UpdateDeckCardsInfo(const DeckData& deckData);
    void Show();
    void Hide();
    void Dispose();

    void ShowPerkInfo(const KorvaneServer::GameData::UpgradeData& upgradeData);
    // A kind with no entry yields the dictionary's default rather than an error, so callers may
    // ask for a kind the deck lacks.
    int32_t TypeCount(CardData::Type type) const { return _cardTypesAmount.GetValueOrDefault(type); }
    size_t PerksCount() const { return _perkItems.size(); }
    const std::vector<korv::engine::Ref<DeckInfoPerkItemView>>& PerkItems() const { return _perkItems; }

private:
    void LocalizeTexts();
    void ClearPerks();
    void SetDeckPowerText(float deckPower);
    void SetDeckEffortText(int32_t effortSumm);
    void ShowInfo(const std::string& key);
    void AddPerkItem(const KorvaneServer::GameData::UpgradeData* upgrade, korv::engine::Texture2D* texture);

    korv::engine::Ref<DeckInfoPanelView> _view;
    const KorvaneClient::ArmorsDeckEditorConfig* _config;
    std::unique_ptr<KorvaneClient::DeckEffortEquilizerController<KorvaneClient::DeckEffortEquilizerItemView>> _equilizer;
    std::vector<korv::engine::Ref<DeckInfoPerkItemView>> _perkItems;
    // Owned here, unlike the Refs around it: clearing the vector destroys the sprites, so no perk
    // icon may still be using one at that moment.
    std::vector<std::unique_ptr<korv::engine::Sprite>> _perkSprites;
    // Null until an account is supplied, so a method that can run before Init has to allow for
    // that.
    AccountData* _account = nullptr;
    korv::Dictionary<CardData::Type, int32_t> _cardTypesAmount;
    // Keyed by the same card kinds as _cardTypesAmount: that one holds the numbers, this one the
    // views that show them.
    korv::Dictionary<CardData::Type, korv::engine::Ref<CardTypesAmountItemView>> _cardTypesAmountItems;
    // Empty while no language listener is registered, which avoids reserving a special id to mean
    // none.
    std::optional<korv::ListenerId> _languageListener;
    // Held by the perk icons' answers, which land only while the panel lives.
    std::shared_ptr<DeckInfoPanelController*> _alive = std::make_shared<DeckInfoPanelController*>(this);
};

}  // namespace KorvaneCommon::UI
