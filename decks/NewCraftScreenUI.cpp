/*
 * Runs the card forge screen: the player picks runes, pays for a craft, and gets a new card or a
 * broken one that can be bought back. SwitchState moves the panels between CRAFT, PROCESS, SUCCESS
 * and FAIL, while _craftedCard, _isCraftSucceeded and _isBreakingCard carry the outcome between
 * answers, animations and clicks. A craft goes from OnCraftClick through OnCraftResponse and
 * StartCraftCardAnimation to EndCraftCardAnimation, which picks the final state. UseRunesButton
 * toggles fill _activeRunes, the set sent and charged with a craft.
 */
#include "decks/NewCraftScreenUI.h"

#include <optional>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Clock.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "core/UtilitesCore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"
#include "decks/SceneCraftEffectManager.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Store.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "progression/EventManagerUtils.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyLogic.h"
#include "shop/CreditsUtil.h"
#include "ui/MessageBox.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::GameData::CraftChanceData;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::CraftRunesSettingsDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;

namespace {

void ForgeScreenShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

void ForgeScreenText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.get()) l->SetText(text);
}

std::string ForgeScreenPercent(float value) { return korv::FormatArgs("{0}%", {value}); }

// A real-money answer counts only as the store's credited purchase.
bool IsForgePurchase(const std::shared_ptr<AbstractResponse>& response) {
    // A null answer fails the first test and so counts as no purchase, as does an answer with any
    // other code.
    return response && response->code() == OperationCodes::PurchaseCash;
}

void ForgeScreenOpenStore() {
    MessageBox::HideMessage();
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->OpenCreditsStore(std::string(NewCraftScreenUI::SOURCE));
}

void ForgeCardEvent(const CardData& card) {
    EventCountersService::Current().SaveData(
        EventManagerUtils::GetReceivingCardEvent(RewardRecievingType::Craft, static_cast<int32_t>(card.rarity)), 1);
}

}  // namespace

// ---- the rune toggle ----

void UseRunesButton::RegisterType() {
    engine::ComponentTypes::Register<UseRunesButton>("UseRunesButton")
        .Field("_runeId", &UseRunesButton::_runeId)
        .Field("_countLabel", &UseRunesButton::_countLabel)
        .Field("_checkObjects", &UseRunesButton::_checkObjects)
        .Message("OnClick", &UseRunesButton::OnClick);
}

void UseRunesButton::ShowChecks(bool show) {
    for (const auto& object : _checkObjects) ForgeScreenShow(object, show);
}

// Leaves the toggle off whatever it was before, so RefreshPrices has to switch a chosen rune on
// again after each Init. The price is kept because Toggle compares it with the account's runes.
void UseRunesButton::Init(int32_t price, Callback callback) {
    _price = price;
    ShowChecks(false);
    RefreshCounter();
    _isActive = false;
    _callback = std::move(callback);
}

void UseRunesButton::RefreshCounter() {
    const AccountData* account = SessionAccount::Get();
    const int32_t* count = account ? account->runes.Find(_runeId) : nullptr;
    ForgeScreenText(_countLabel, count ? std::to_string(*count) : "0");
}

// Toggle may refuse to switch on, so the callback reports _isActive as it stands afterwards. With
// 1 rune and a price of 3, Toggle(true) falls back to off, the callback gets false, and the screen
// removes the rune from its set.
void UseRunesButton::OnClick() {
    Toggle(!_isActive);
    if (_callback) _callback(_runeId, _isActive);
}

void UseRunesButton::Toggle(bool isActive) {
    // Asking for the present state does nothing, so RefreshPrices can call Toggle(false) straight
    // after Init without effect. Toggle never calls the callback itself; only OnClick does, so
    // restoring a choice does not run the screen's click handler.
    if (isActive == _isActive) return;
    _isActive = isActive;
    if (!isActive) {
        ShowChecks(false);
        return;
    }
    const AccountData* account = SessionAccount::Get();
    if (account && account->HasEnoughRunes(_runeId, _price)) {
        ShowChecks(true);
        return;
    }
    // The refused switch is undone before the message box opens. The check marks need no change,
    // since they were hidden while the toggle was off.
    _isActive = false;
    MessageBox::ShowMessage(false, LocalizationUtils::GetText("not_enough_runes_text"), "", nullptr,
                            LocalizationUtils::GetText("button_store"), MakeAction(&ForgeScreenOpenStore),
                            LocalizationUtils::GetText("button_cancel"), nullptr);
}

// ---- the screen ----

void NewCraftScreenUI::RegisterType() {
    using S = NewCraftScreenUI;
    // The base type is registered first because the chain below names it as its base.
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("NewCraftScreenUI")
        .Base<SwitchableScreen>()
        .Field("_dimmer", &S::_dimmer)
        .Field("_cardContainer", &S::_cardContainer)
        .Field("_card", &S::_card)
        .Field("_failedCard", &S::_failedCard)
        .Field("_runesButtons", &S::_runesButtons)
        .Field("_partsLabel", &S::_partsLabel)
        .Field("_craftObject", &S::_craftObject)
        .Field("_failObject", &S::_failObject)
        .Field("_craftAnimator", &S::_craftAnimator)
        .Field("_disassembleAnimator", &S::_disassembleAnimator)
        .Field("_clickBlocker", &S::_clickBlocker)
        .Field("_shardsButton", &S::_shardsButton)
        .Field("_craftStatePanel", &S::_craftStatePanel)
        .Field("_skipAnimationToggle", &S::_skipAnimationToggle)
        .Field("_craftButton", &S::_craftButton)
        .Field("_successPanel", &S::_successPanel)
        .Field("_successLabel", &S::_successLabel)
        .Field("_doubleButton", &S::_doubleButton)
        .Field("_doubleButtonText", &S::_doubleButtonText)
        .Field("_doubleCardCounter", &S::_doubleCardCounter)
        .Field("_failPanel", &S::_failPanel)
        .Field("_failLabel", &S::_failLabel)
        .Field("_saveCardButton", &S::_saveCardButton)
        .Field("_saveCardLabel", &S::_saveCardLabel)
        .Field("_disassembleButton", &S::_disassembleButton)
        .Field("_uncommonChance", &S::_uncommonChance)
        .Field("_rareChance", &S::_rareChance)
        .Field("_epicChance", &S::_epicChance)
        .Field("_legendaryChance", &S::_legendaryChance)
        .Field("_uncommonChanceWithRune", &S::_uncommonChanceWithRune)
        .Field("_rareChanceWithRune", &S::_rareChanceWithRune)
        .Field("_epicChanceWithRune", &S::_epicChanceWithRune)
        .Field("_legendaryChanceWithRune", &S::_legendaryChanceWithRune)
        .Field("_sceneCraftEffectManager", &S::_sceneCraftEffectManager)
        .Message("OnCraftClick", &S::OnCraftClick)
        .Message("OnSaveBrokenCardForCashClick", &S::OnSaveBrokenCardForCashClick)
        .Message("OnDoubleCardForCashClick", &S::OnDoubleCardForCashClick)
        .Message("OnBreakCardClick", &S::OnBreakCardClick)
        .Message("OnContinueClick", &S::OnContinueClick)
        .Message("OnBackgroundClick", &S::OnBackgroundClick)
        .Message("OnDisassembleCardClick", &S::OnDisassembleCardClick)
        .Message("EndCraftCardAnimation", &S::EndCraftCardAnimation)
        .Message("EndBrokeCardAnimation", &S::EndBrokeCardAnimation);
}

bool NewCraftScreenUI::SkipAnimation() const {
    const engine::Toggle* toggle = _skipAnimationToggle.get();
    return toggle && toggle->isOn();
}

// Whole seconds since OnActivated stored the opening time, for the analytics calls. Both values
// are ticks divided by 10000, that is milliseconds, and the last division drops the remainder:
// 47900 ms counts as 47.
int32_t NewCraftScreenUI::SecondsOnScreen() const {
    const int64_t now = korv::Clock::Device().UtcNowTicks() / 10000;
    return static_cast<int32_t>((now - _openScreenTimeInMs) / 1000);
}

// Does nothing before a card is known. With activate false the widget keeps its present visibility
// and only receives the card.
void NewCraftScreenUI::ShowCardOn(CardUI* widget, bool activate) const {
    if (!widget || !_craftedCard) return;
    widget->SetCard(_craftedCard, true, true);
    if (activate) widget->gameObject()->SetActive(true);
}

void NewCraftScreenUI::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* back = frame->LeftButton()) {
            // Handlers left on the frame's back button would otherwise fire along with this one on
            // each click. Here, as in the other callbacks of the screen, a Ref is captured and
            // tested before use, so a call that finds no screen does nothing.
            back->onClick.RemoveAllListeners();
            const engine::Ref<NewCraftScreenUI> self(this);
            back->onClick.AddListener([self] {
                if (NewCraftScreenUI* screen = self.get()) screen->OnBackClick();
            });
        }
    _account = SessionAccount::Get();
    if (GameButtonUI* button = _craftButton.get()) button->SetHighlight(true);
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) {
        const engine::Ref<NewCraftScreenUI> self(this);
        // A change of cash redoes the price check, the craft button's text and the rune toggles,
        // because CheckEnoughCash ends in RefreshPrices.
        logic->AddCashChangeListener([self] {
            if (NewCraftScreenUI* screen = self.get()) screen->CheckEnoughCash();
        });
    }
    ForgeScreenShow(_successPanel, false);
    ForgeScreenShow(_craftStatePanel, true);
    if (engine::Toggle* toggle = _skipAnimationToggle.get()) {
        // The stored choice is set without notification, so loading it does not write the
        // preference back. A missing key reads as 0, which leaves the animations on.
        toggle->SetIsOnWithoutNotify(korv::Preferences::Current().GetInt(SKIP_ANIMATION_KEY, 0) == 1);
        const engine::Ref<NewCraftScreenUI> self(this);
        toggle->onValueChanged.AddListener([self](bool value) {
            if (NewCraftScreenUI* screen = self.get()) screen->OnSkipAnimationClick(value);
        });
    }
    _activeRunes.Clear();
}

void NewCraftScreenUI::OnBackClick() { CloseScreen(); }

void NewCraftScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    if (!_account) _account = SessionAccount::Get();
    // Must come before CheckEnoughCash: that call refreshes the rune toggles from this set, and
    // clearing it later would leave a toggle on for a rune that is no longer chosen.
    _activeRunes.Clear();
    CheckEnoughCash();
    _openScreenTimeInMs = korv::Clock::Device().UtcNowTicks() / 10000;
    ForgeScreenShow(_craftObject, false);
    ForgeScreenShow(_failObject, false);
    ForgeScreenShow(_dimmer, false);
    ForgeScreenShow(_failPanel, false);
    ForgeScreenShow(_successPanel, false);
    if (SceneCraftEffectManager* forge = _sceneCraftEffectManager.get()) forge->ResetEffectsAndAnimations();
    ForgeScreenShow(_craftStatePanel, true);
    // Entries with a count of 0 may remain in the dictionary, so the button depends on a positive
    // count and not on the dictionary having entries.
    bool anyShards = false;
    if (_account)
        for (const auto& [cardId, count] : _account->shards)
            if (count > 0) anyShards = true;
    ForgeScreenShow(_shardsButton, anyShards);
    FillRarityChances();
    // A positive first entry is the id of a broken card still on offer from an earlier craft. If
    // the card table knows it, the screen opens in the fail state with the offer rebuilt;
    // otherwise the normal craft view stays.
    if (_account && _account->saveCard.at(0) > 0 && CardsDB::TryGet(_account->saveCard.at(0))) {
        _craftedCard = CardsDB::TryGet(_account->saveCard.at(0));
        SwitchState(CraftState::FAIL);
        // Has to be false before StartCraftCardAnimation, which reads it to choose between the
        // craft and the fail object, and later to pick the end state.
        _isCraftSucceeded = false;
        ShowBrokenCardState();
        ShowCardOn(_failedCard.get(), false);
        StartCraftCardAnimation();
    }
}

// Stores the affordability in _isEnoughCash, which OnCraftClick trusts instead of computing it
// again, so this must run after each change to the balance. Without an account the labels and the
// flag keep their last values.
void NewCraftScreenUI::CheckEnoughCash() {
    if (!_account) return;
    const std::vector<int32_t> price = OperationsCalculator::GetCraftCost();
    _isEnoughCash = _account->HasEnoughCash(price);
    ForgeScreenText(_partsLabel, korv::FormatArgs("§ {0}", {_account->cash.at(OperationsCalculator::INDEX_PARTS)}));
    if (GameButtonUI* button = _craftButton.get())
        button->SetText(korv::FormatArgs("§ {0}", {price.at(OperationsCalculator::INDEX_PARTS)}), false);
    RefreshPrices();
}

void NewCraftScreenUI::FillRarityChances() {
    const CraftChanceData* row = CraftChancesDB::GetDefault();
    const CraftChanceData* rune = CraftChancesDB::TryGet(GameParameters::additionalCraftChance);
    const float total = static_cast<float>(row->GetTotalWeight(false));
    // Turns a weight into a percentage of the given total: a weight of 20 in a total of 80 gives
    // 25.
    const auto share = [](int32_t weight, float of) { return static_cast<float>(weight) * 100.0f / of; };
    ForgeScreenText(_uncommonChance, ForgeScreenPercent(share(row->rarity1, total)));
    ForgeScreenText(_rareChance, ForgeScreenPercent(share(row->rarity2, total)));
    ForgeScreenText(_epicChance, ForgeScreenPercent(share(row->rarity3, total)));
    ForgeScreenText(_legendaryChance, ForgeScreenPercent(share(row->rarity4, total)));
    if (!rune) {
        for (const auto* label : {&_uncommonChanceWithRune, &_rareChanceWithRune, &_epicChanceWithRune,
                                  &_legendaryChanceWithRune})
            ForgeScreenText(*label, "0%");
        return;
    }
    // The rune's row adds its weights to the base row, and the sum is divided by the joint total.
    // With base weights 70, 20, 8, 2 (total 100) and rune weights 0, 10, 5, 5 (total 20), the
    // second rarity goes from 20% to 30 of 120, again 25%, while the first falls from 70% to about
    // 58%.
    const float withRune = total + static_cast<float>(rune->GetTotalWeight(false));
    ForgeScreenText(_uncommonChanceWithRune, ForgeScreenPercent(share(row->rarity1 + rune->rarity1, withRune)));
    ForgeScreenText(_rareChanceWithRune, ForgeScreenPercent(share(row->rarity2 + rune->rarity2, withRune)));
    ForgeScreenText(_epicChanceWithRune, ForgeScreenPercent(share(row->rarity3 + rune->rarity3, withRune)));
    ForgeScreenText(_legendaryChanceWithRune, ForgeScreenPercent(share(row->rarity4 + rune->rarity4, withRune)));
}

void NewCraftScreenUI::RefreshPrices() {
    const engine::Ref<NewCraftScreenUI> self(this);
    for (const auto& ref : _runesButtons) {
        UseRunesButton* button = ref.get();
        if (!button) continue;
        const auto* settings = CraftRunesSettingsDB::GetRuneById(button->RuneID());
        if (!settings) {
            button->gameObject()->SetActive(false);
            _activeRunes.Clear();
            continue;
        }
        button->gameObject()->SetActive(true);
        // Init resets the toggle and the price and redraws the count, so it comes before the
        // choice is restored below.
        button->Init(settings->price, [self](int32_t runeId, bool isAdd) {
            if (NewCraftScreenUI* screen = self.get()) screen->OnRuneButtonClick(runeId, isAdd);
        });
        const int32_t runeId = button->RuneID();
        // A chosen rune stays chosen only while the account can pay its price. Testing that first
        // also keeps Toggle(true) from opening the message about missing runes during a mere
        // refresh.
        if (_activeRunes.Contains(runeId) && _account && _account->HasEnoughRunes(runeId, settings->price)) {
            button->Toggle(true);
        } else {
            button->Toggle(false);
            _activeRunes.Remove(runeId);
        }
    }
}

void NewCraftScreenUI::OnRuneButtonClick(int32_t runeId, bool isAdd) {
    if (!CraftRunesSettingsDB::GetRuneById(runeId)) return;
    if (isAdd)
        _activeRunes.Add(runeId);
    else
        _activeRunes.Remove(runeId);
}

korv::Dictionary<int32_t, int32_t> NewCraftScreenUI::GetRunePrices(const korv::HashSet<int32_t>& runes) const {
    korv::Dictionary<int32_t, int32_t> prices;
    // Runes without a settings row are left out, so the resulting charge covers only those with a
    // known price.
    for (int32_t runeId : runes)
        if (const auto* settings = CraftRunesSettingsDB::GetRuneById(runeId)) prices.Set(runeId, settings->price);
    return prices;
}

// Changes which panels show, but starts no animation and sends no request. Each state sets the
// craft, success and fail panels, so the three cannot overlap whatever state came before.
void NewCraftScreenUI::SwitchState(CraftState state) {
    _state = state;
    // Lifted for every state first; only PROCESS puts it back, to hold off clicks while a craft or
    // a transition is running.
    ForgeScreenShow(_clickBlocker, false);
    switch (state) {
        case CraftState::CRAFT:
            ForgeScreenShow(_craftStatePanel, true);
            ForgeScreenShow(_failPanel, false);
            ForgeScreenShow(_successPanel, false);
            // The counter belongs to the card just doubled, so it is hidden when a new craft can
            // begin; OnDoubleCardForCashClick shows it again.
            if (engine::Text* counter = _doubleCardCounter.get()) counter->gameObject()->SetActive(false);
            break;
        case CraftState::PROCESS:
            // PROCESS hides the dimmer and the card container, whereas CRAFT leaves both alone. A
            // path that returns to CRAFT without passing through here has to hide them itself if
            // they should go.
            UIUtils::SetActive(_dimmer.get(), false);
            UIUtils::SetActive(_cardContainer.get(), false);
            ForgeScreenShow(_craftStatePanel, false);
            ForgeScreenShow(_successPanel, false);
            ForgeScreenShow(_failPanel, false);
            ForgeScreenShow(_clickBlocker, true);
            break;
        case CraftState::SUCCESS:
            UIUtils::SetActive(_dimmer.get(), true, true);
            UIUtils::SetActive(_cardContainer.get(), true);
            UIUtils::SetActive(_successLabel.get(), true, true);
            ForgeScreenShow(_craftStatePanel, false);
            ForgeScreenShow(_successPanel, true);
            ForgeScreenShow(_failPanel, false);
            break;
        case CraftState::FAIL:
            UIUtils::SetActive(_dimmer.get(), true);
            UIUtils::SetActive(_cardContainer.get(), true);
            UIUtils::SetActive(_failLabel.get(), true, true);
            ForgeScreenShow(_craftStatePanel, false);
            ForgeScreenShow(_failPanel, true);
            ForgeScreenShow(_successPanel, false);
            break;
    }
}

// ---- crafting ----

void NewCraftScreenUI::OnCraftClick() {
    if (!_account) return;
    if (!_isEnoughCash) {
        MessageBox::ShowMessage(false, LocalizationUtils::GetText("popup_no_parts"), "", nullptr,
                                LocalizationUtils::GetText("button_store"), MakeAction(&ForgeScreenOpenStore),
                                LocalizationUtils::GetText("button_cancel"), nullptr);
        return;
    }
    // The previous result is dropped before the request, so an animation step that runs ahead of
    // the answer does not take the last craft's outcome for this one.
    _craftedCard = nullptr;
    _isWaitingForResponse = _isBreakingCard = _isCraftSucceeded = false;
    UIUtils::SetActive(_cardContainer.get(), false);
    UIUtils::SetActive(_dimmer.get(), false);
    SwitchState(CraftState::PROCESS);
    // An id still held here means that the last broken card was not bought back, which is reported
    // as a declined offer before the new craft.
    if (_account->saveCard.at(0) > 0) AnalyticsHelper::OnSaveCardDenied(SecondsOnScreen());
    const engine::Ref<NewCraftScreenUI> self(this);
    ServerRequest::CraftCard(_activeRunes, [self](std::shared_ptr<AbstractResponse> response) {
        if (NewCraftScreenUI* screen = self.get()) screen->OnCraftResponse(response);
    });
    // With animations on, the forge effect starts alongside the request and its callback leads to
    // StartCraftCardAnimation. With animations skipped nothing is played here, and OnCraftResponse
    // starts the presentation instead.
    if (!SkipAnimation())
        if (SceneCraftEffectManager* forge = _sceneCraftEffectManager.get())
            forge->PlayCraftWithCallback([self] {
                if (NewCraftScreenUI* screen = self.get()) screen->StartCraftCardAnimation();
            });
    _account->ChargeCash(OperationsCalculator::GetCraftCost(), CashOperationType::CraftCard, -1, true);
    // The rune prices are read from _activeRunes before CheckEnoughCash runs, since its refresh
    // removes runes the account can no longer pay for. With one rune left at a price of 1, the
    // charge takes it and the refresh then turns its toggle off.
    _account->ChargeRunes(GetRunePrices(_activeRunes));
    CheckEnoughCash();
    UIUtils::SetActive(_successPanel.get(), false);
    UIUtils::SetActive(_failPanel.get(), false);
}

// Turns the server's answer into the screen's state, books a won card in the account and prepares
// the paid offer that fits the result. It shows nothing final itself: the end state is set in
// EndCraftCardAnimation.
void NewCraftScreenUI::OnCraftResponse(const std::shared_ptr<AbstractResponse>& response) {
    const auto* answer = dynamic_cast<const KorvaneServer::Operations::CraftCardResponse*>(response.get());
    // Both offers are cleared first, so a product from an earlier craft cannot carry over. A value
    // of 0 means no offer throughout the screen.
    _doubleCardProduct = 0;
    _saveCardProduct = 0;
    _craftedCard = answer && answer->cardId != 0 ? CardsDB::Get(answer->cardId) : nullptr;
    _isCraftSucceeded = answer && answer->success;
    // Reached when there is no answer, when it is of another type, or when its card id is 0: a
    // dynamic_cast that fails yields null, and so does one of a null pointer. Only the click
    // blocker is lifted; no card is booked and no animation starts from here.
    if (!_craftedCard) {
        ForgeScreenShow(_clickBlocker, false);
        return;
    }
    if (_isCraftSucceeded) {
        AccountUtils::AddAccountCard(*_account, _craftedCard->id, 1, CashOperationType::CraftCard);
        // The pair is the card's id and the number of doublings bought for it, starting at 0. It
        // must be set before SetupDoubleCardBuyButton, which checks the second value against the
        // limit.
        _account->lastCraftedCard = {_craftedCard->id, 0};
        _doubleCardProduct = OperationsCalculator::IsBrokenCardCanBeSaved(_account, _craftedCard->id)
                                 ? OperationsCalculator::GetDoubleCardInapp(*_account)
                                 : 0;
        SetupDoubleCardBuyButton();
        ForgeCardEvent(*_craftedCard);
        ShowCardOn(_card.get(), true);
    }
    _isBreakingCard = false;
    if (!_isCraftSucceeded) {
        if (OperationsCalculator::IsBrokenCardCanBeSaved(_account, _craftedCard->id))
            ShowBrokenCardState();
        else
            ForgeScreenShow(_saveCardButton, false);
        ShowCardOn(_failedCard.get(), false);
    }
    // With animations on, the outcome goes to the forge effect, which was started at the click.
    // Without them, or without a forge, the card is presented at once.
    SceneCraftEffectManager* forge = _sceneCraftEffectManager.get();
    if (SkipAnimation() || !forge)
        StartCraftCardAnimation();
    else
        forge->OnCraftDataReceived(_craftedCard, _isCraftSucceeded);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnCardCrafted(AccountUtils::CraftLevel::Level1, !_activeRunes.empty(), _isCraftSucceeded,
                                 _craftedCard->rarity, _craftedCard->id);
}

void NewCraftScreenUI::ShowBrokenCardState() {
    if (!_craftedCard || !_account) return;
    ForgeScreenShow(_saveCardButton, true);
    // Remembering the id in the account is what lets OnActivated restore the offer when the screen
    // is opened again.
    _account->saveCard = {_craftedCard->id, 0};
    int32_t chance = 0;
    // The last two arguments receive results: the product is kept for the purchase, while the
    // chance is not used here.
    OperationsCalculator::GetBrokenCardSaveCost(*_account, _craftedCard->id, 0, chance, _saveCardProduct);
    AnalyticsHelper::OnCraftFailed(GameParameters::craftLevel, SecondsOnScreen());
    // The store's details decide whether the button can be shown, because its label needs the
    // localized price. Without them the button is hidden, overriding the line above that showed
    // it.
    if (const engine::Product* product = InAppsManager::GetProductDetails(_saveCardProduct)) {
        ForgeScreenText(_saveCardLabel,
                        LocalizationUtils::LocalizeText("save_card_label", {product->metadata.localizedPriceString}));
        ForgeScreenShow(_saveCardButton, true);
    } else {
        ForgeScreenText(_saveCardLabel, "-");
        ForgeScreenShow(_saveCardButton, false);
    }
}

// ---- the presentation ----

void NewCraftScreenUI::StartCraftCardAnimation() {
    // Exactly one of the two result objects is shown. _isCraftSucceeded must therefore be final
    // before this is called, as it also selects the animator and, afterwards, the end state.
    ForgeScreenShow(_craftObject, _isCraftSucceeded);
    ForgeScreenShow(_failObject, !_isCraftSucceeded);
    UIUtils::SetActive(_cardContainer.get(), true);
    engine::Animator* animator = _isCraftSucceeded ? _craftAnimator.get() : _disassembleAnimator.get();
    // With nothing played, no animation can report its end, so the finishing step is called
    // directly. Without this the screen would stay in PROCESS.
    if (!animator || SkipAnimation()) {
        EndCraftCardAnimation();
        return;
    }
    animator->Play(CRAFT_ANIMATION_STATE);
}

void NewCraftScreenUI::EndCraftCardAnimation() {
    // Three outcomes are told apart in this order: a won card ends in SUCCESS, a card being
    // disassembled goes on to its breaking animation, and what remains is a failed craft, which
    // ends in FAIL.
    if (_isCraftSucceeded) {
        // When skipping, the craft state was never played on this animator, so it is sent straight
        // to the idle state of a finished card.
        if (SkipAnimation())
            if (engine::Animator* animator = _craftAnimator.get()) animator->Play(CRAFTED_IDLE_STATE);
        // Shown for a doubling product only while the store knows it (and doublings are left).
        if (_doubleCardProduct != 0)
            SetupDoubleCardBuyButton();
        else
            ForgeScreenShow(_doubleButton, false);
        ForgeScreenShow(_failObject, false);
        SwitchState(CraftState::SUCCESS);
    } else if (_isBreakingCard) {
        StartBrokeAnimation(false);
    } else {
        if (engine::Animator* animator = _disassembleAnimator.get()) animator->Play(BROKEN_ANIMATION_STATE);
        SwitchState(CraftState::FAIL);
    }
    if (!SkipAnimation())
        if (SceneCraftEffectManager* forge = _sceneCraftEffectManager.get()) forge->CloseDoors(nullptr);
}

// The flag says which object holds the card and so which animator plays: the craft one for a won
// card, the other for a failed one. Both are asked for the same state name.
void NewCraftScreenUI::StartBrokeAnimation(bool isSuccessCard) {
    UIUtils::SetActive(_dimmer.get(), false);
    // Skipping goes straight back to CRAFT without playing anything or closing the forge doors.
    if (SkipAnimation()) {
        SwitchState(CraftState::CRAFT);
        return;
    }
    if (engine::Animator* animator = isSuccessCard ? _craftAnimator.get() : _disassembleAnimator.get())
        animator->Play(DISASSEMBLE_ANIMATION_STATE);
    else
        EndBrokeCardAnimation();
    if (SceneCraftEffectManager* forge = _sceneCraftEffectManager.get()) forge->CloseDoors(nullptr);
}

void NewCraftScreenUI::EndBrokeCardAnimation() { SwitchState(CraftState::CRAFT); }

void NewCraftScreenUI::SetupDoubleCardBuyButton() {
    const engine::Product* product = nullptr;
    // The limit is inclusive: with a limit of 2 the button is offered at 0, 1 and 2 doublings and
    // hidden at 3. The product also has to be known to the store, or there is no price to show.
    if (_doubleCardProduct != 0 && _account && _account->lastCraftedCard.at(1) <= GameParameters::maxCardToDouble)
        product = InAppsManager::GetProductDetails(_doubleCardProduct);
    if (product) {
        ForgeScreenText(_doubleButtonText, LocalizationUtils::LocalizeText("duplicate_card_label",
                                                                           {product->metadata.localizedPriceString}));
        ForgeScreenShow(_doubleButton, true);
    } else {
        ForgeScreenShow(_doubleButton, false);
    }
}

// ---- the broken card: break or save ----

void NewCraftScreenUI::OnBreakCardClick() {
    const engine::Ref<NewCraftScreenUI> self(this);
    // Kept as one callable because it runs either at once or after the player confirms. It reads
    // the screen's flags when it runs, not when the click was made.
    const auto breakCard = [self] {
        NewCraftScreenUI* screen = self.get();
        if (!screen) return;
        if (screen->SkipAnimation()) ForgeScreenShow(screen->_failObject, false);
        screen->StartBrokeAnimation(screen->_isCraftSucceeded);
    };
    // Confirmation is asked only while there is something to lose, that is a remembered broken
    // card with a product to buy it back. Otherwise the card is broken up straight away.
    if (!_account || _account->saveCard.at(0) == 0 || _saveCardProduct == 0) {
        breakCard();
        return;
    }
    MessageBox::ShowMessage(false, LocalizationUtils::GetText("break_card_confirm_text"), "", nullptr, "OK",
                            MakeAction(breakCard), LocalizationUtils::GetText("button_cancel"), nullptr);
}

// Buys the broken card back. The callback does nothing unless the purchase was credited; then it
// books the card, clears the remembered id and replays the presentation as a success.
void NewCraftScreenUI::OnSaveBrokenCardForCashClick() {
    const engine::Ref<NewCraftScreenUI> self(this);
    CreditsUtil::PurchaseCredits(_saveCardProduct, [self](std::shared_ptr<AbstractResponse> response) {
        NewCraftScreenUI* screen = self.get();
        if (!screen || !IsForgePurchase(response) || !screen->_craftedCard || !screen->_account) return;
        const CardData& card = *screen->_craftedCard;
        AccountUtils::AddAccountCard(*screen->_account, card.id, 1, CashOperationType::SaveCard);
        AnalyticsHelper::OnSaveCardSuccess(true, screen->SecondsOnScreen());
        ForgeCardEvent(card);
        ServerRequest::LogSaveBrokenCard(card.id, static_cast<int32_t>(card.rarity), true);
        // The id is cleared before the account is saved, so the saved state no longer offers a
        // card that has been bought.
        screen->_account->saveCard = {0, 0};
        UtilitesAccount::SaveAccount(false);
        screen->ShowCardOn(screen->_card.get(), false);
        // Set before StartCraftCardAnimation so that the card now appears in the craft object and
        // ends in SUCCESS. After a failed craft _doubleCardProduct is 0, so the doubling button
        // stays hidden there.
        screen->_isCraftSucceeded = true;
        screen->StartCraftCardAnimation();
        screen->_saveCardProduct = 0;
        ForgeScreenShow(screen->_failPanel, false);
    });
}

// ---- doubling ----

void NewCraftScreenUI::OnDoubleCardForCashClick() {
    // Repeats the conditions of the button, including the inclusive limit, because the count can
    // have changed since the button was drawn.
    if (!_account || _account->lastCraftedCard.at(0) == 0 ||
        _account->lastCraftedCard.at(1) > GameParameters::maxCardToDouble || _doubleCardProduct == 0)
        return;
    const engine::Ref<NewCraftScreenUI> self(this);
    CreditsUtil::PurchaseCredits(_doubleCardProduct, [self](std::shared_ptr<AbstractResponse> response) {
        NewCraftScreenUI* screen = self.get();
        if (!screen || !IsForgePurchase(response) || !screen->_account) return;
        AccountData& account = *screen->_account;
        const int32_t cardId = account.lastCraftedCard.at(0);
        AccountUtils::AddAccountCard(account, cardId, 1, CashOperationType::SaveCard);
        // Counted before the next product is looked up and the button refreshed, since the refresh
        // tests this number against the limit.
        account.lastCraftedCard.at(1) += 1;
        const int32_t doubled = account.lastCraftedCard.at(1);
        screen->_doubleCardProduct = OperationsCalculator::GetDoubleCardInapp(account);
        if (engine::Text* counter = screen->_doubleCardCounter.get()) {
            counter->gameObject()->SetActive(true);
            // The label counts copies, not purchases: after the first doubling the count is 1 and
            // the label reads x2.
            counter->SetText(korv::FormatArgs("x{0}", {doubled + 1}));
        }
        screen->SetupDoubleCardBuyButton();
        AnalyticsHelper::OnDoubleCardSuccess(cardId, doubled, screen->SecondsOnScreen());
        if (const CardData* card = CardsDB::TryGet(cardId)) ForgeCardEvent(*card);
        UtilitesAccount::SaveAccount(false);
    });
}

// ---- disassembling the crafted card ----

void NewCraftScreenUI::OnDisassembleCardClick() {
    if (!_craftedCard) return;
    // Worked out by the same call that OnDisassembleConfirmed uses for the payment, with the same
    // card and an amount of 1, so text and payment follow one rule.
    const std::string reward = UtilitesCore::CashToString(OperationsCalculator::GetDisassembleReward(_craftedCard->id, 1));
    const engine::Ref<NewCraftScreenUI> self(this);
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText("dialog_text_disassemble_card", {reward}), "",
                            nullptr, "+" + reward, MakeAction([self] {
                                if (NewCraftScreenUI* screen = self.get()) screen->OnDisassembleConfirmed();
                            }),
                            LocalizationUtils::GetText("button_cancel"), nullptr);
}

void NewCraftScreenUI::OnDisassembleConfirmed() {
    if (!_craftedCard || !_account) return;
    UIUtils::SetActive(_dimmer.get(), false);
    // The id is copied once so that payment, removal and request all concern the same card.
    // _craftedCard itself stays set, because OnDisassembleAnswer still needs its rarity.
    const int32_t cardId = _craftedCard->id;
    _account->AddCash(OperationsCalculator::GetDisassembleReward(cardId, 1));
    AccountUtils::RemoveAccountCards(*_account, cardId, 1, false);
    UtilitesAccount::SaveAccount(false);
    MessageBox::HideMessage();
    const engine::Ref<NewCraftScreenUI> self(this);
    ServerRequest::DisassembleCard(cardId, 1, [self](std::shared_ptr<AbstractResponse>) {
        if (NewCraftScreenUI* screen = self.get()) screen->OnDisassembleAnswer();
    }, false);
    ForgeScreenShow(_successPanel, false);
    ForgeScreenShow(_craftStatePanel, false);
    // With these two flags an EndCraftCardAnimation that arrives now takes the breaking branch
    // instead of showing SUCCESS again.
    _isBreakingCard = true;
    _isCraftSucceeded = false;
    if (SkipAnimation()) ForgeScreenShow(_craftObject, false);
}

void NewCraftScreenUI::OnDisassembleAnswer() {
    const int32_t rarity = _craftedCard ? static_cast<int32_t>(_craftedCard->rarity) : -1;
    // Picks the counter by offset, so the events for rarities 0 to 4 must follow one another in
    // the enum in that order. Rarity 2 gives the first event plus 2; a missing card gives -1 and
    // falls back to the first event.
    const int32_t event = static_cast<int32_t>(PiggyEventTypeEnum::DisassembledCommonCards) +
                          (rarity >= 0 && rarity <= 4 ? rarity : 0);
    EventCountersService::Current().SaveData(static_cast<PiggyEventTypeEnum>(event), 1);
    // Passes true although _isCraftSucceeded is already false: the card being broken was a won
    // one, so it sits on the craft animator.
    StartBrokeAnimation(true);
}

// ---- closing the result ----

void NewCraftScreenUI::OnContinueClick() {
    // PROCESS comes first even when CRAFT follows at once, because it hides the dimmer and the
    // card container, which CRAFT does not touch.
    SwitchState(CraftState::PROCESS);
    if (SkipAnimation()) {
        SwitchState(CraftState::CRAFT);
        return;
    }
    const engine::Ref<NewCraftScreenUI> self(this);
    const auto toCraft = [self] {
        if (NewCraftScreenUI* screen = self.get()) screen->SwitchState(CraftState::CRAFT);
    };
    // With a forge, the return to CRAFT is handed over as the callback of its closing doors, and
    // the click blocker stays up until then. Without one, the same step runs directly.
    if (SceneCraftEffectManager* forge = _sceneCraftEffectManager.get())
        forge->CloseDoors(toCraft);
    else
        toCraft();
}

void NewCraftScreenUI::OnBackgroundClick() {
    // A tap beside the card does what the result's own button would do: it accepts a won card, or
    // starts breaking a failed one, with its confirmation where that applies.
    if (_isCraftSucceeded)
        OnContinueClick();
    else
        OnBreakCardClick();
}

void NewCraftScreenUI::OnSkipAnimationClick(bool value) {
    // Stored as 1 or 0 because Prepare compares the value with 1, and saved at once so the choice
    // is there at the next opening.
    korv::Preferences::Current().SetInt(SKIP_ANIMATION_KEY, value ? 1 : 0);
    korv::Preferences::Current().Save();
}

}  // namespace KorvaneCommon::UI
