/*
 * Runs the crafting of a card: the player picks a level and perhaps an enhancer, pays, and the
 * server's answer decides between a finished card and a broken one. The request and the reveal
 * animation run side by side; ShowCard and OnCraftResponse meet through _craftedCard and
 * _isWaitingForResponse, whichever comes first. After that _isCraftSucceeded and _isBreakingCard
 * steer ShowCraftResult to success, to an offer to save the broken card, or to its destruction.
 * Account changes are made locally and stored with SaveAccount. Prepare has to run first, since it
 * fills the chance multipliers and bars that SetCraftLevel uses.
 */
#include "decks/CraftScreen.h"

#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "battle/scene/GameSpeed.h"
#include "core/Clock.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "core/UtilitesCore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "decks/BrokenCardMaker.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "progression/EventManagerUtils.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/SaveCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyLogic.h"
#include "shell/SmoothValue.h"
#include "shop/CreditsUtil.h"
#include "shop/ShopScreenItem.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::GameData::CraftChanceData;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::CraftCardResponse;
using KorvaneServer::Operations::SaveCardResponse;

namespace {

// Levels run from 0 to 3; SetCraftLevel refuses any other value.
constexpr int32_t kOlderCraftLevels = 4;
constexpr int32_t kOlderCraftEnhancerSlot = 3;
constexpr int32_t kOlderCraftEnergySlot = 2;

// Skips a reference that yields null, so a layout without that object still works.
void OlderCraftShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

void OlderCraftText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.get()) l->SetText(text);
}

// A plain cast without a range check; callers pass a level that SetCraftLevel has accepted.
AccountUtils::CraftLevel OlderCraftLevel(int32_t level) { return static_cast<AccountUtils::CraftLevel>(level); }

// Adds 1 to the event counter chosen by the way of receiving, here crafting, and by the card's
// rarity. Both a direct success and a saved broken card count.
void OlderCraftCardEvent(const CardData& card) {
    EventCountersService::Current().SaveData(
        EventManagerUtils::GetReceivingCardEvent(RewardRecievingType::Craft, static_cast<int32_t>(card.rarity)), 1);
}

}  // namespace

void CraftScreen::RegisterType() {
    using S = CraftScreen;
    // The base type is registered first because the registration below refers to it through Base.
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("CraftScreen")
        .Base<SwitchableScreen>()
        .Field("_stateParentObject", &S::_stateParentObject)
        .Field("_chanceLabels", &S::_chanceLabels)
        .Field("_priceLabel", &S::_priceLabel)
        .Field("_failSlider", &S::_failSlider)
        .Field("_failSmoothValue", &S::_failSmoothValue)
        .Field("_enhancerCountLabel", &S::_enhancerCountLabel)
        .Field("_enhancerButton", &S::_enhancerButton)
        .Field("_craftLevelButtons", &S::_craftLevelButtons)
        .Field("_craftButton", &S::_craftButton)
        .Field("_craftedCardPreview", &S::_craftedCardPreview)
        .Field("_craftedCardForSnapshot", &S::_craftedCardForSnapshot)
        .Field("_unfinishedCardPreview", &S::_unfinishedCardPreview)
        .Field("_unfinishedCardForSnapshot", &S::_unfinishedCardForSnapshot)
        .Field("_craftCardAnimation", &S::_craftCardAnimation)
        .Field("_craftSuccessAnimation", &S::_craftSuccessAnimation)
        .Field("_craftFailAnimation", &S::_craftFailAnimation)
        .Field("_controlsBlocker", &S::_controlsBlocker)
        .Field("_disassembleButton", &S::_disassembleButton)
        .Field("_saveButtonLabel", &S::_saveButtonLabel)
        .Field("_saveBrokenCardForCash", &S::_saveBrokenCardForCash)
        .Field("_saveForCashChance", &S::_saveForCashChance)
        .Field("_saveForRunesChance", &S::_saveForRunesChance)
        .Field("_saveForRunesBarEffect", &S::_saveForRunesBarEffect)
        .Field("_gameSpeed", &S::_gameSpeed)
        .Field("_brokenCardSound", &S::_brokenCardSound)
        .Field("_runesLabel", &S::_runesLabel)
        .Field("_successPanel", &S::_successPanel)
        .Field("_failPanel", &S::_failPanel)
        .Field("_brokenCardMaker", &S::_brokenCardMaker)
        .Field("_brokenCardCamera", &S::_brokenCardCamera)
        .Field("_shardsButton", &S::_shardsButton)
        .Message("SetCraftLevel", &S::SetCraftLevel)
        .Message("OnCraftEnhancerClick", &S::OnCraftEnhancerClick)
        .Message("OnCraftClick", &S::OnCraftClick)
        .Message("OnSaveBrokenCardClick", &S::OnSaveBrokenCardClick)
        .Message("OnSaveBrokenCardForCashClick", &S::OnSaveBrokenCardForCashClick)
        .Message("OnBreakCardClick", &S::OnBreakCardClick)
        .Message("OnDisassembleCardClick", &S::OnDisassembleCardClick)
        .Message("ShowCard", &S::ShowCard)
        .Message("ShowCraftResult", &S::ShowCraftResult)
        .Message("CraftResultAnimationEnded", &S::CraftResultAnimationEnded)
        .Message("SetControlsEnabled", &S::SetControlsEnabled)
        .Message("ShowDisassemleButton", &S::ShowDisassemleButton);
}

// A tick is 100 ns, so 10,000 make a millisecond. 25,000,000 ticks on screen are 2500 ms and are
// reported as 2 seconds, since the division drops the rest.
int32_t CraftScreen::SecondsOnScreen() const {
    const int64_t now = korv::Clock::Device().UtcNowTicks() / 10000;
    return static_cast<int32_t>((now - _openScreenTimeInMs) / 1000);
}

SmoothValue* CraftScreen::ChanceBar(int32_t rarity) const {
    const engine::Ref<SmoothValue>* bar = _craftChancesSmoothValues.Find(rarity);
    return bar ? bar->get() : nullptr;
}

// ---- set-up ----

void CraftScreen::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* back = frame->LeftButton()) {
            // Earlier listeners are removed so that the button leads to this screen's OnBackClick
            // alone.
            back->onClick.RemoveAllListeners();
            // The callback holds a Ref and tests it when it fires, so a click or reply that finds
            // no screen does nothing. The other callbacks of this class follow the same pattern.
            const engine::Ref<CraftScreen> self(this);
            back->onClick.AddListener([self] {
                if (CraftScreen* screen = self.get()) screen->OnBackClick();
            });
        }
    _account = SessionAccount::Get();
    if (GameButtonUI* button = _craftButton.get()) button->SetHighlight(true);
    if (CardUI* preview = _craftedCardPreview.get()) preview->gameObject()->SetActive(false);
    if (SmoothValue* fail = _failSmoothValue.get()) {
        const engine::Ref<engine::Slider> slider = _failSlider;
        fail->Init([slider](float value) {
            if (engine::Slider* s = slider.get()) s->SetValue(value);
        });
    }
    for (int32_t level = 0; level < kOlderCraftLevels; ++level) {
        const CraftChanceData* row = CraftChancesDB::Get(level);
        // Turns a weight into a percentage of the row's total: with a total of 200 the multiplier
        // is 0.5, and a weight of 50 shows as 25. This must be filled before SetCraftLevel below
        // reads it.
        _craftChanceMult.Set(level, 100.0f / static_cast<float>(row->GetTotalWeight(false)));
    }
    if (engine::GameObject* labels = _chanceLabels.get())
        for (engine::Transform* child : labels->transform()->children()) {
            const std::string& name = child->gameObject()->name();
            // Only children named with a single digit are chance bars, and the digit is the
            // rarity: "3" serves rarity 3, while "10" or "Title" is passed over.
            if (name.size() != 1 || name[0] < '0' || name[0] > '9') continue;
            const int32_t rarity = name[0] - '0';
            SmoothValue* value = child->GetComponent<SmoothValue>();
            // The first child with a given digit wins; a later duplicate, or a child without a
            // SmoothValue, is ignored.
            if (_craftChancesSmoothValues.ContainsKey(rarity) || !value) continue;
            _craftChancesSmoothValues.Set(rarity, engine::Ref<SmoothValue>(value));
            const engine::Ref<engine::Slider> slider(child->gameObject()->GetComponentInChildren<engine::Slider>());
            value->Init([slider](float v) {
                if (engine::Slider* s = slider.get()) s->SetValue(v);
            });
        }
    for (size_t i = 0; i < _craftLevelButtons.size(); ++i)
        if (GameButtonUI* levelButton = _craftLevelButtons[i].get())
            if (auto* button = levelButton->gameObject()->GetComponent<engine::Button>()) {
                const engine::Ref<CraftScreen> self(this);
                const auto level = static_cast<int32_t>(i);
                // These listeners are added without removing earlier ones, so a second Prepare
                // would make each click arrive twice.
                button->onClick.AddListener([self, level] {
                    if (CraftScreen* screen = self.get()) screen->SetCraftLevel(level);
                });
            }
    // Selects the first level, which also fills the price, the chance bars and the affordability
    // flag. It does so only if _craftLevel does not already hold 0.
    SetCraftLevel(0);
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) {
        const engine::Ref<CraftScreen> self(this);
        // Keeps _isEnoughCash and the counters current when the balance changes elsewhere;
        // OnCraftClick relies on that flag and does not compute it again.
        logic->AddCashChangeListener([self] {
            if (CraftScreen* screen = self.get()) screen->CheckEnoughCash();
        });
    }
    OlderCraftShow(_successPanel, false);
    OlderCraftShow(_failPanel, false);
    if (BrokenCardMaker* maker = _brokenCardMaker.get()) maker->Prepare();
}

void CraftScreen::SetCraftLevel(int32_t level) {
    // Choosing the current level again is ignored, and so is a level outside the range, which
    // would have no multiplier.
    if (level == _craftLevel || level < 0 || level >= kOlderCraftLevels) return;
    _craftLevel = level;
    for (size_t i = 0; i < _craftLevelButtons.size(); ++i)
        if (GameButtonUI* button = _craftLevelButtons[i].get()) button->SetHighlight(static_cast<int32_t>(i) == level);
    const CraftChanceData* row = CraftChancesDB::Get(level);
    const std::vector<int32_t>& weights = row->ToSimpleArray();
    const float mult = _craftChanceMult.GetValueOrDefault(level, 0.0f);
    // Sets targets and leaves the movement to SmoothValue. A bar whose rarity lies beyond the
    // row's weights keeps its old target instead of reading past the array.
    for (const auto& [rarity, bar] : _craftChancesSmoothValues)
        if (SmoothValue* value = bar.get(); value && rarity < static_cast<int32_t>(weights.size()))
            value->SetTargetValue(mult * static_cast<float>(weights[rarity]));
    UpdateFailChance();
    OlderCraftText(_priceLabel, UtilitesCore::CashToString(OperationsCalculator::GetCraftCost(OlderCraftLevel(level), false)));
    CheckEnoughCash();
}

void CraftScreen::UpdateFailChance() {
    const CraftChanceData* row = CraftChancesDB::Get(_craftLevel);
    const float fail = _isEnhancedCraft ? 0.0f : static_cast<float>(row->failChance);
    const float total = static_cast<float>(row->GetTotalWeight(false));
    // Despite its name the bar shows the chance of success: a fail weight of 20 in a total of 100
    // gives 80, and an enhanced craft gives 100.
    if (SmoothValue* bar = _failSmoothValue.get()) bar->SetTargetValue((1.0f - fail / total) * 100.0f);
    CheckEnhanceButton();
}

void CraftScreen::CheckEnhanceButton() {
    // A level that cannot fail has no use for an enhancer, so its button is disabled.
    if (GameButtonUI* button = _enhancerButton.get())
        button->SetEnabled(_craftLevel >= 0 && CraftChancesDB::Get(_craftLevel)->failChance != 0, true);
}

void CraftScreen::CheckEnoughCash() {
    // May be called before an account or a level is there, for example on activation; then there
    // is no cost to compare.
    if (!_account || _craftLevel < 0) return;
    _isEnoughCash = _account->HasEnoughCash(OperationsCalculator::GetCraftCost(OlderCraftLevel(_craftLevel), false));
    const int32_t enhancers = _account->cash.at(kOlderCraftEnhancerSlot);
    OlderCraftText(_enhancerCountLabel, UtilitesCore::CashToString(enhancers, kOlderCraftEnhancerSlot));
    // With no enhancers left the option is switched off, which also redraws the success bar.
    // SetEnhancedCraft returns at once if it was already off.
    if (enhancers <= 0) SetEnhancedCraft(false);
    CheckEnhanceButton();
    OlderCraftText(_runesLabel,
                   korv::FormatArgs("{0}   {1}", {UtilitesCore::CashToString(enhancers, kOlderCraftEnhancerSlot),
                                                  UtilitesCore::CashToString(_account->cash.at(kOlderCraftEnergySlot),
                                                                             kOlderCraftEnergySlot)}));
}

// ---- the enhancer ----

void CraftScreen::OnCraftEnhancerClick() {
    const engine::Ref<CraftScreen> self(this);
    CreditsUtil::CheckEnoughCash(OperationsCalculator::GetCraftEnhancePrice(), [self](std::shared_ptr<AbstractResponse>) {
        CraftScreen* screen = self.get();
        if (!screen) return;
        // The refresh may clear the flag when no enhancers are left, so the toggle reads the flag
        // afterwards.
        screen->CheckEnoughCash();
        screen->SetEnhancedCraft(!screen->_isEnhancedCraft);
    });
}

void CraftScreen::SetEnhancedCraft(bool on) {
    // An unchanged value stops here, so CheckEnoughCash can call this at every refresh without
    // redrawing the bar.
    if (on == _isEnhancedCraft) return;
    _isEnhancedCraft = on;
    if (GameButtonUI* button = _enhancerButton.get()) button->SetHighlight(on);
    UpdateFailChance();
}

// ---- crafting ----

void CraftScreen::OnCraftClick() {
    if (!_account) return;
    if (!_isEnoughCash) {
        korv::client::LobbyUI::ShowPopup("popup_no_parts", true);
        return;
    }
    if (CardUI* preview = _craftedCardPreview.get()) preview->gameObject()->SetActive(false);
    if (CardUI* preview = _unfinishedCardPreview.get()) preview->gameObject()->SetActive(false);
    // A null card is how ShowCard knows that the answer is still outstanding. Were the last card
    // left here, the animation would reveal it again.
    _craftedCard = nullptr;
    _isBreakingCard = _isCraftSucceeded = _isWaitingForResponse = false;
    // A card id still in saveCard means that the player starts anew without having saved the
    // broken card, which is logged as a refusal.
    if (_account->saveCard.at(0) > 0) AnalyticsHelper::OnSaveCardDenied(SecondsOnScreen());
    const engine::Ref<CraftScreen> self(this);
    // Sent before the charge: a later CheckEnoughCash may switch the enhancer off, and the request
    // has to carry the choice the player made.
    ServerRequest::CraftCard(OlderCraftLevel(_craftLevel), _isEnhancedCraft,
                             [self](std::shared_ptr<AbstractResponse> response) {
                                 if (CraftScreen* screen = self.get()) screen->OnCraftResponse(response);
                             });
    _account->ChargeCash(OperationsCalculator::GetCraftCost(OlderCraftLevel(_craftLevel), _isEnhancedCraft),
                         CashOperationType::CraftCard, -1, true);
    OlderCraftShow(_disassembleButton, false);
    // Comes after both previews were hidden, because this call reads whether the unfinished
    // preview is active.
    SetCraftScreenState(CraftScreenState::Normal);
    StartCraftCardAnimation();
    OlderCraftShow(_successPanel, false);
    OlderCraftShow(_failPanel, false);
}

// Raises the controls blocker and speeds up the game. CraftResultAnimationEnded undoes both, as
// does the save offer in ShowCraftResult, so a new path out of the animation has to do the same.
void CraftScreen::StartCraftCardAnimation() {
    OlderCraftShow(_controlsBlocker, true);
    OlderCraftShow(_craftCardAnimation, true);
    if (::GameSpeed* speed = _gameSpeed.get()) speed->IncreaseSpeed();
}

// Previews and snapshot widgets receive the same card, so that the broken picture and the one on
// screen agree.
void CraftScreen::ShowCardOnWidgets() {
    for (const auto* widget : {&_craftedCardPreview, &_craftedCardForSnapshot, &_unfinishedCardPreview,
                               &_unfinishedCardForSnapshot})
        if (CardUI* card = widget->get()) card->SetCard(_craftedCard, true, true);
}

void CraftScreen::OnCraftResponse(const std::shared_ptr<AbstractResponse>& response) {
    // The cast yields null for a missing response or one of another type, and card id 0 counts as
    // no card as well.
    const auto* answer = dynamic_cast<const CraftCardResponse*>(response.get());
    _craftedCard = answer && answer->cardId != 0 ? CardsDB::Get(answer->cardId) : nullptr;
    _isCraftSucceeded = answer && answer->success;
    if (!_craftedCard || !_account) return;
    if (_isCraftSucceeded) {
        AccountUtils::AddAccountCard(*_account, _craftedCard->id, 1, CashOperationType::CraftCard);
        // Stored as a pair of card id and 0, the same form as saveCard.
        _account->lastCraftedCard = {_craftedCard->id, 0};
        OlderCraftCardEvent(*_craftedCard);
        _isBreakingCard = false;
    } else {
        // A failed card that may be saved is remembered as {id, 0} in the account, which lets
        // OnActivated offer it again later. One that may not be saved is marked for breaking.
        const bool savable = OperationsCalculator::IsBrokenCardCanBeSaved(_account, _craftedCard->id);
        _isBreakingCard = !savable;
        if (savable) {
            _account->saveCard = {_craftedCard->id, 0};
            AnalyticsHelper::OnCraftFailed(_craftLevel, SecondsOnScreen());
        }
    }
    ShowCardOnWidgets();
    UtilitesAccount::SaveAccount(false);
    CheckEnoughCash();
    // The animation has already asked for the card and found none, so the two reveal steps it
    // could not finish are run here, after the progress dialog is closed.
    if (_isWaitingForResponse) {
        _isWaitingForResponse = false;
        ProgressDialogUI::Hide();
        ShowCard();
        ShowCraftResult();
    }
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnCardCrafted(OlderCraftLevel(_craftLevel), _isEnhancedCraft, _isCraftSucceeded,
                                 _craftedCard->rarity, _craftedCard->id);
}

// ---- the reveal ----

void CraftScreen::ShowCard() {
    if (!_craftedCard) {
        // The animation got ahead of the server: note it, show progress, and let OnCraftResponse
        // resume the reveal.
        _isWaitingForResponse = true;
        ProgressDialogUI::ShowProgress("label_status_connecting", true);
        return;
    }
    if (CardUI* preview = _unfinishedCardPreview.get()) preview->gameObject()->SetActive(true);
}

void CraftScreen::ShowCraftResult() {
    // Without a card this leaves the craft animation running; OnCraftResponse calls again once the
    // card is there.
    if (!_craftedCard) return;
    OlderCraftShow(_craftCardAnimation, false);
    if (_isCraftSucceeded) {
        OlderCraftShow(_craftSuccessAnimation, true);
    } else if (!_isBreakingCard) {
        // Neither succeeded nor breaking means that the card can be saved. The finished preview
        // replaces the unfinished one and the controls are freed, since the player now has to
        // choose. OnActivated later reads this preview's active state.
        if (CardUI* preview = _craftedCardPreview.get()) preview->gameObject()->SetActive(true);
        if (CardUI* preview = _unfinishedCardPreview.get()) preview->gameObject()->SetActive(false);
        OlderCraftShow(_controlsBlocker, false);
        SetCraftScreenState(CraftScreenState::SaveCard);
        if (::GameSpeed* speed = _gameSpeed.get()) speed->ResetSpeed(false);
        // Returns early so that the switch to the Normal state below does not hide the offer.
        return;
    } else {
        OlderCraftShow(_craftFailAnimation, true);
        OlderCraftShow(_controlsBlocker, true);
    }
    SetCraftScreenState(CraftScreenState::Normal);
}

// Closes either result animation, frees the controls and restores the speed. Exactly one of the
// two panels is then requested, and the disassemble button follows success, as a broken card is
// not in the account.
void CraftScreen::CraftResultAnimationEnded() {
    OlderCraftShow(_craftSuccessAnimation, false);
    OlderCraftShow(_craftFailAnimation, false);
    OlderCraftShow(_controlsBlocker, false);
    ShowDisassemleButton(_isCraftSucceeded);
    SetCraftScreenState(CraftScreenState::Normal);
    if (::GameSpeed* speed = _gameSpeed.get()) speed->ResetSpeed(false);
    OlderCraftShow(_successPanel, _isCraftSucceeded);
    OlderCraftShow(_failPanel, !_isCraftSucceeded);
}

void CraftScreen::SetControlsEnabled(bool isEnabled) { OlderCraftShow(_controlsBlocker, !isEnabled); }

void CraftScreen::ShowDisassemleButton(bool value) { UIUtils::SetActive(_disassembleButton.get(), value); }

void CraftScreen::SetCraftScreenState(CraftScreenState state) {
    _state = state;
    BrokenCardMaker* maker = _brokenCardMaker.get();
    if (state == CraftScreenState::SaveCard && _craftedCard && _account) {
        int32_t chance = 0;
        // Besides the cost, the call supplies the chance and the store product. The second entry
        // of saveCard is the save level, which a failed attempt updates, so cost and chance are
        // worked out anew each time the offer appears.
        _saveCost = OperationsCalculator::GetBrokenCardSaveCost(*_account, _account->saveCard.at(0),
                                                                 _account->saveCard.at(1), chance, _saveCardProduct);
        OlderCraftText(_saveButtonLabel, UtilitesCore::CashToString(_saveCost));
        const engine::Product* product = InAppsManager::GetProductDetails(_saveCardProduct);
        if (ShopScreenItem* item = _saveBrokenCardForCash.get()) {
            // The offer for real money appears only when the store supplies details for the
            // product, since its price comes from them.
            item->gameObject()->SetActive(product != nullptr);
            if (product)
                item->SetPrice(korv::FormatArgs("{0}", {product->metadata.localizedPrice}),
                               product->metadata.localizedPriceString, product->metadata.isoCurrencyCode, 0);
        }
        // The purchase always shows 100, matching OnSaveBrokenCardForCashClick, which treats a
        // completed purchase as success. The other bar shows the computed chance.
        if (engine::Slider* bar = _saveForCashChance.get()) bar->SetValue(100);
        if (engine::Slider* bar = _saveForRunesChance.get()) bar->SetValue(static_cast<float>(chance));
        // Switched off and on again so that the effect is activated afresh even if it was already
        // showing.
        UIUtils::SetActive(_saveForRunesBarEffect.get(), false, true);
        UIUtils::SetActive(_saveForRunesBarEffect.get(), true, true);
        if (maker) maker->ShowBrokenCard(true, false);
    } else if (maker) {
        // Outside the save offer the maker is told whether the unfinished preview is up at this
        // moment, so previews must be switched before the state is set.
        const CardUI* unfinished = _unfinishedCardPreview.get();
        maker->ShowBrokenCard(false, unfinished && unfinished->gameObject()->activeSelf());
    }
    // The list is indexed by the numeric value of the state: the objects have to be in the order
    // of the enumeration, and one is active at a time.
    for (size_t i = 0; i < _stateParentObject.size(); ++i)
        UIUtils::SetActive(_stateParentObject[i].get(), static_cast<int32_t>(i) == static_cast<int32_t>(state));
}

// ---- saving the broken card ----

void CraftScreen::OnSaveBrokenCardClick() {
    const engine::Ref<CraftScreen> self(this);
    // Uses the cost stored when the offer was last shown, so the price paid is the one on the
    // label.
    CreditsUtil::CheckEnoughCash(_saveCost, [self](std::shared_ptr<AbstractResponse>) {
        if (CraftScreen* screen = self.get()) screen->TryToSaveBrokenCard();
    });
}

void CraftScreen::TryToSaveBrokenCard() {
    if (!_account) return;
    if (engine::Camera* camera = _brokenCardCamera.get()) camera->SetEnabled(true);
    // Marks the attempt as paid from the balance; the analytics and the server log of a successful
    // save read this flag.
    _saveCardPurchase = false;
    // Charged before the answer is known, as the price buys an attempt with a chance and not a
    // certain result.
    _account->ChargeCash(_saveCost, CashOperationType::SaveCard, -1, true);
    const engine::Ref<CraftScreen> self(this);
    ServerRequest::SaveBrokenCard([self](std::shared_ptr<AbstractResponse> response) {
        if (CraftScreen* screen = self.get()) screen->OnSaveBrokenCardResponse(response);
    });
    StartCraftCardAnimation();
}

void CraftScreen::OnSaveBrokenCardForCashClick() {
    const engine::Ref<CraftScreen> self(this);
    CreditsUtil::PurchaseCredits(_saveCardProduct, [self](std::shared_ptr<AbstractResponse> response) {
        CraftScreen* screen = self.get();
        // Any other response code, or none, leaves the offer as it stands.
        if (!screen || !response || response->code() != KorvaneServer::Operations::OperationCodes::PurchaseCash) return;
        screen->_saveCardPurchase = true;
        // A purchase always succeeds, so a successful answer is built locally and sent down the
        // same path as the server's. It runs before the animation starts, so the flags already say
        // success at the reveal.
        screen->OnSaveBrokenCardResponse(std::make_shared<SaveCardResponse>(true, 0));
        screen->StartCraftCardAnimation();
    });
}

void CraftScreen::OnSaveBrokenCardResponse(const std::shared_ptr<AbstractResponse>& response) {
    const auto* answer = dynamic_cast<const SaveCardResponse*>(response.get());
    if (!_account || !_craftedCard) return;
    // On failure the flags stay as they are, so ShowCraftResult leads back to the save offer, with
    // the new save level entering its cost and chance.
    if (!answer || !answer->success) {
        AnalyticsHelper::OnSaveCardFailed(SecondsOnScreen());
        if (answer) _account->saveCard.at(1) = answer->saveLevel;
        return;
    }
    AccountUtils::AddAccountCard(*_account, _craftedCard->id, 1, CashOperationType::SaveCard);
    AnalyticsHelper::OnSaveCardSuccess(_saveCardPurchase, SecondsOnScreen());
    OlderCraftCardEvent(*_craftedCard);
    ServerRequest::LogSaveBrokenCard(_craftedCard->id, static_cast<int32_t>(_craftedCard->rarity), _saveCardPurchase);
    // Emptied before the account is stored; otherwise the next activation would offer a card that
    // the player already has.
    _account->saveCard = {0, 0};
    UtilitesAccount::SaveAccount(false);
    // With these two flags the running animation ends in the success branch of ShowCraftResult.
    _isBreakingCard = false;
    _isCraftSucceeded = true;
}

void CraftScreen::OnBreakCardClick() {
    // Set first, because ShowCraftResult would otherwise take the save branch again.
    _isBreakingCard = true;
    SetCraftScreenState(CraftScreenState::Normal);
    ShowCraftResult();
}

// ---- disassembling the crafted card ----

void CraftScreen::OnDisassembleCardClick() {
    if (!_craftedCard) return;
    const std::string reward = UtilitesCore::CashToString(OperationsCalculator::GetDisassembleReward(_craftedCard->id, 1));
    const engine::Ref<CraftScreen> self(this);
    // The reward appears twice, in the question and on the confirm button. Nothing is changed
    // until that button calls OnDisassembleConfirmed.
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText("dialog_text_disassemble_card", {reward}), "",
                            nullptr, "+" + reward, MakeAction([self] {
                                if (CraftScreen* screen = self.get()) screen->OnDisassembleConfirmed();
                            }),
                            LocalizationUtils::GetText("button_cancel"), nullptr);
}

void CraftScreen::OnDisassembleConfirmed() {
    // Tested again, since the card or the account may have changed while the dialog was open.
    if (!_craftedCard || !_account) return;
    const int32_t cardId = _craftedCard->id;
    _account->AddCash(OperationsCalculator::GetDisassembleReward(cardId, 1));
    AccountUtils::RemoveAccountCards(*_account, cardId, 1, false);
    UtilitesAccount::SaveAccount(false);
    MessageBox::HideMessage();
    ServerRequest::DisassembleCard(cardId, 1, nullptr, false);
    ShowDisassemleButton(false);
    // Turns the success into a breaking card, so ShowCraftResult plays the fail animation for the
    // card just taken apart.
    _isCraftSucceeded = false;
    _isBreakingCard = true;
    ShowCraftResult();
}

// ---- activation ----

void CraftScreen::ClearCraftedCard() {
    _craftedCard = nullptr;
    _isCraftSucceeded = _isBreakingCard = false;
    if (CardUI* preview = _craftedCardPreview.get()) preview->gameObject()->SetActive(false);
    if (CardUI* preview = _unfinishedCardPreview.get()) preview->gameObject()->SetActive(false);
    OlderCraftShow(_successPanel, false);
    OlderCraftShow(_failPanel, false);
}

void CraftScreen::OnActivated() {
    SwitchableScreen::OnActivated();
    // Covers the case where no account was available yet when Prepare ran.
    if (!_account) _account = SessionAccount::Get();
    CheckEnoughCash();
    bool anyShards = false;
    // One card with a positive shard count is enough to show the button; entries with a count of 0
    // do not count.
    if (_account)
        for (const auto& [cardId, count] : _account->shards)
            if (count > 0) anyShards = true;
    OlderCraftShow(_shardsButton, anyShards);
    // Restores an unsaved broken card, also from an earlier visit. With both flags false,
    // ShowCraftResult takes the save branch and activates the finished preview.
    if (_account && _account->saveCard.at(0) > 0) {
        _craftedCard = CardsDB::Get(_account->saveCard.at(0));
        _isCraftSucceeded = _isBreakingCard = false;
        ShowCardOnWidgets();
        ShowCard();
        ShowCraftResult();
    }
    CraftScreenState state = CraftScreenState::Normal;
    bool disassemble = false;
    const CardUI* crafted = _craftedCardPreview.get();
    // Decides the final state from what is on show. A card restored above has its preview active
    // and both flags false, so it ends in SaveCard; without this the call below would put the
    // screen back to Normal and hide the offer.
    if (crafted && crafted->gameObject()->activeSelf() && _craftedCard && _account) {
        if (_isCraftSucceeded) {
            const auto* owned = _account->cardsOwned.Find(_craftedCard->id);
            // The card may have left the account since it was crafted, so the button to
            // disassemble it depends on the present count.
            if (owned && owned->count > 0) {
                ShowCardOnWidgets();
                disassemble = true;
            }
        } else if (_isBreakingCard) {
            // A broken card has nothing more to offer, so returning to the screen starts clean.
            ClearCraftedCard();
        } else {
            ShowCardOnWidgets();
            state = CraftScreenState::SaveCard;
        }
    }
    SetCraftScreenState(state);
    UIUtils::SetActive(_disassembleButton.get(), disassemble);
    if (::GameSpeed* speed = _gameSpeed.get()) speed->ResetSpeed(false);
    if (engine::AudioSource* sound = _brokenCardSound.get()) sound->volume = SettingsUI::IsSoundMuted() ? 0.0f : 0.75f;
    // Starts the time that SecondsOnScreen reports to analytics; each activation starts it again.
    _openScreenTimeInMs = korv::Clock::Device().UtcNowTicks() / 10000;
}

void CraftScreen::OnDeactivated() {
    const CardUI* crafted = _craftedCardPreview.get();
    // The images are hidden only while a card is on show; OnActivated sets them again through
    // ShowCardOnWidgets if the card is still relevant.
    if (crafted && crafted->gameObject()->activeSelf() && _craftedCard) {
        if (CardUI* card = _craftedCardPreview.get()) card->HideCardImage();
        if (CardUI* card = _craftedCardForSnapshot.get()) card->HideCardImage();
    }
    if (BrokenCardMaker* maker = _brokenCardMaker.get()) maker->OnDeactivated();
}

void CraftScreen::OnBackClick() {
    // Back is ignored while the fail animation plays, so the screen is not left before
    // CraftResultAnimationEnded has freed the controls and reset the speed.
    if (engine::GameObject* fail = _craftFailAnimation.get(); fail && fail->activeSelf()) return;
    SwitchableScreen::OnBackClick();
}

void CraftScreen::CloseScreen() {
    // Leads to the lobby's default screen, whichever screen was open before this one.
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->ActivateScreen(lobby->DefaultScreen());
}

}  // namespace KorvaneCommon::UI
