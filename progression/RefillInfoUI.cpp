/*
 * Draws the two balances with their refill countdowns and opens the purchase offer. Each widget
 * joins its manager's listener list in Awake and leaves it in OnDestroy; in between, the manager
 * calls back when the account is known and when an answer arrives. Drawing takes the number from
 * the call, while the maximum, the fill time and the "is it full" test come from the signed-in
 * account. The account must therefore be updated before the listeners are told. Without an account
 * nothing is drawn.
 */
#include "progression/RefillInfoUI.h"

#include <optional>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "shop/CreditsUtil.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

namespace {

// Indexes into the account's cash; the same numbers name the currency to
// CreditsUtil::OfferToBuyCash.
constexpr int ENERGY_SLOT = 2;
constexpr int TOKENS_SLOT = 3;

// The countdown to the next refill, in whole seconds (rounded down).
void ShowRefillCountdown(UITimer& timer, int64_t nextFillTime) {
    const int64_t now = GameUtilsCore::CurrentServerTime();
    UIUtils::SetActive(timer.gameObject(), true);
    // The server clock counts milliseconds. With now at 10000 and the fill at 75900, the
    // difference 65900 gives 65 seconds. The subtraction stays in 64 bits and only the small
    // result is narrowed. Callers pass a time that is still ahead, so the result is not negative.
    timer.Show(now / 1000, static_cast<int32_t>((nextFillTime - now) / 1000), {}, std::nullopt, "", false);
}

// A null component is skipped, so callers can pass optional widgets without a test of their own.
void SetShown(engine::Component* component, bool shown) {
    if (component) UIUtils::SetActive(component->gameObject(), shown);
}

}  // namespace

// ---- energy ----

void EnergyInfoUI::RegisterType() {
    engine::ComponentTypes::Register<EnergyInfoUI>("EnergyInfoUI")
        .Field("_energyLabel", &EnergyInfoUI::_energyLabel)
        .Field("_energyNoTimerLabel", &EnergyInfoUI::_energyNoTimerLabel)
        .Field("_timer", &EnergyInfoUI::_timer)
        .Field("_shopButton", &EnergyInfoUI::_shopButton);
}

void EnergyInfoUI::Awake() {
    // If the manager is already initialized, AddListener calls OnEnergyInitialized at once, so the
    // label can be drawn before this method returns.
    if (AccountEnergyManager* manager = AccountEnergyManager::Instance()) manager->AddListener(this);
    if (!_shopButton) return;
    // The handler captures a Ref and tests it on every click instead of holding a bare this
    // pointer.
    const engine::Ref<EnergyInfoUI> self(this);
    _shopButton->onClick.AddListener([self] {
        if (EnergyInfoUI* s = self.get()) s->OnShopButtonClick();
    });
}

void EnergyInfoUI::OnDestroy() {
    // The manager stores plain listener pointers. Leaving the list here keeps its next answer from
    // calling a destroyed widget.
    if (AccountEnergyManager::IsExists()) AccountEnergyManager::Instance()->RemoveListener(this);
    if (_shopButton) _shopButton->onClick.RemoveAllListeners();
}

void EnergyInfoUI::OnEnergyInitialized() {
    if (const AccountData* account = ServerRequest::account()) OnEnergyChanged(account->cash.at(ENERGY_SLOT));
}

// Two independent choices are made here: the timer follows the pending refill alone, while the
// button and the main label also need the shop to be unlocked.
void EnergyInfoUI::OnEnergyChanged(int32_t currentEnergy) {
    const AccountData* account = ServerRequest::account();
    if (!account) return;
    const std::string text = korv::Format("¬ {0}/{1}", currentEnergy, account->GetMaxEnergy());
    const bool shopAllowed = account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
                             account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge);
    // Both halves are needed. A balance of 10/10 with a fill time still ahead counts as not
    // pending, and so does 3/10 once the fill time has passed.
    const bool refillPending = GameUtilsCore::CurrentServerTime() < account->nextFillEnergyTime &&
                               account->cash.at(ENERGY_SLOT) < account->GetMaxEnergy();
    engine::Text* label = _energyLabel.get();
    engine::Text* noTimerLabel = _energyNoTimerLabel.get();
    if (refillPending) {
        if (UITimer* timer = _timer.get()) ShowRefillCountdown(*timer, account->nextFillEnergyTime);
        SetShown(_shopButton.get(), shopAllowed);
    } else {
        SetShown(_timer.get(), false);
        SetShown(_shopButton.get(), false);
    }
    // With a second label present, 3/10 with a refill pending but the shop locked shows the timer,
    // yet writes the text to the second label. Without a second label the main one takes the text
    // in every case.
    const bool onMainLabel = noTimerLabel == nullptr || (refillPending && shopAllowed);
    if (onMainLabel) {
        if (label) label->SetText(text);
        // The non-pending case gets here only when there is no second label; the main label's
        // visibility is then left alone.
        if (refillPending) SetShown(label, true);
        SetShown(noTimerLabel, false);
        return;
    }
    SetShown(label, false);
    // No null test is needed: a missing second label has already taken the branch above.
    noTimerLabel->SetText(text);
    SetShown(noTimerLabel, true);
}

void EnergyInfoUI::OnShopButtonClick() {
    const AccountData* account = ServerRequest::account();
    if (!account || account->cash.at(ENERGY_SLOT) >= account->GetMaxEnergy()) return;
    const engine::Ref<EnergyInfoUI> self(this);
    CreditsUtil::OfferToBuyCash(
        ENERGY_SLOT, 1,
        [self](CreditsUtil::Response) {
            // The response value is ignored. Whatever the outcome, the widget is redrawn from the
            // account's current balance.
            if (EnergyInfoUI* s = self.get()) s->OnBuyEnergyResponse();
        },
        {});
}

void EnergyInfoUI::OnBuyEnergyResponse() {
    // Redraws at once from the local account, then asks the server; its answer comes back through
    // the manager and draws the widget a second time.
    if (const AccountData* account = ServerRequest::account()) OnEnergyChanged(account->cash.at(ENERGY_SLOT));
    if (AccountEnergyManager* manager = AccountEnergyManager::Instance()) manager->CheckEnergyRequest();
}

// ---- PvP tokens ----

void PvpTokensInfoUI::RegisterType() {
    engine::ComponentTypes::Register<PvpTokensInfoUI>("PvpTokensInfoUI")
        .Field("_tokensLabel", &PvpTokensInfoUI::_tokensLabel)
        .Field("_timer", &PvpTokensInfoUI::_timer)
        .Field("_shopButton", &PvpTokensInfoUI::_shopButton);
}

void PvpTokensInfoUI::Awake() {
    if (AccountPvpTokensManager::IsExists()) AccountPvpTokensManager::Instance()->AddListener(this);
    if (!_shopButton) return;
    const engine::Ref<PvpTokensInfoUI> self(this);
    _shopButton->onClick.AddListener([self] {
        if (PvpTokensInfoUI* s = self.get()) s->OnShopButtonClick();
    });
}

void PvpTokensInfoUI::OnDestroy() {
    if (AccountPvpTokensManager::IsExists()) AccountPvpTokensManager::Instance()->RemoveListener(this);
    if (_shopButton) _shopButton->onClick.RemoveAllListeners();
}

void PvpTokensInfoUI::OnTokensInitialized() {
    if (const AccountData* account = ServerRequest::account()) OnTokensChanged(account->cash.at(TOKENS_SLOT));
}

// Unlike the energy widget, this one has a single label and leaves the shop button's visibility
// alone.
void PvpTokensInfoUI::OnTokensChanged(int32_t currentTokens) {
    const AccountData* account = ServerRequest::account();
    if (!account) return;
    if (_tokensLabel)
        _tokensLabel->SetText(std::string("‰") + korv::Format(" {0}/{1}", currentTokens, account->GetMaxTokens()));
    const bool refillPending = GameUtilsCore::CurrentServerTime() < account->nextFillTokensTime &&
                               account->cash.at(TOKENS_SLOT) < account->GetMaxTokens();
    if (refillPending && _timer)
        ShowRefillCountdown(*_timer, account->nextFillTokensTime);
    else
        SetShown(_timer.get(), false);
}

void PvpTokensInfoUI::OnShopButtonClick() {
    const AccountData* account = ServerRequest::account();
    // A full balance gets no offer: at 5/5 the click does nothing.
    if (!account || account->cash.at(TOKENS_SLOT) >= account->GetMaxTokens()) return;
    CreditsUtil::OfferToBuyCash(TOKENS_SLOT, 1, {}, {});
}

}  // namespace KorvaneCommon::UI
