/*
 * Runs the refill cycle for both balances on one shared template. Awake installs the manager and
 * starts a coroutine that waits for the account; then the listeners are told and the check is
 * armed. FixedUpdate sends a request when an armed check falls due, and sending disarms it. The
 * answer changes the balance, stores the next fill time and arms the check again. The derived
 * classes supply the fill time, the request and the listener call.
 */
#include "progression/RefillManagers.h"

#include <algorithm>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "engine/ComponentType.h"
#include "protocol/messages/responses/EnergyFillResponse.h"
#include "protocol/messages/responses/PvpTokensFillResponse.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneCommon {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::AbstractResponse;

template <class T, class Listener>
void RefillManager<T, Listener>::Awake() {
    // Installing comes first, so the manager can be reached through Current() by the time
    // listeners hear that it is initialized.
    Install(true);
    Init();
}

template <class T, class Listener>
void RefillManager<T, Listener>::OnDestroy() {
    Install(false);
    SceneSingleton<T>::OnDestroy();
}

template <class T, class Listener>
void RefillManager<T, Listener>::Init() {
    // A second call before the account arrives replaces the waiting coroutine. Two of them running
    // would tell the listeners twice.
    if (_isInitialized) return;
    if (_waitInitCoroutine) this->StopCoroutine(_waitInitCoroutine);
    _waitInitCoroutine = this->StartCoroutine(WaitForAccount());
}

template <class T, class Listener>
engine::Routine RefillManager<T, Listener>::WaitForAccount() {
    while (!ServerRequest::account()) co_await engine::WaitForNextFrame{};
    _waitInitCoroutine = {};
    // Set before the listeners are told. A listener added from inside one of those calls is not in
    // the copy being walked, so AddListener must see the flag and tell it directly.
    _isInitialized = true;
    OnInitialized();
}

template <class T, class Listener>
void RefillManager<T, Listener>::OnInitialized() {
    for (Listener* listener : Listeners()) TellInitialized(*listener);
    // A fill time of 0 leaves the check disarmed, so FixedUpdate sends nothing.
    if (const AccountData* account = ServerRequest::account()) Arm(NextFillTime(*account));
}

template <class T, class Listener>
void RefillManager<T, Listener>::AddListener(Listener* listener) {
    // Null and repeated listeners are dropped, so each listener gets one call per event.
    if (!listener || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    _listeners.push_back(listener);
    if (_isInitialized) TellInitialized(*listener);
}

template <class T, class Listener>
void RefillManager<T, Listener>::RemoveListener(Listener* listener) {
    std::erase(_listeners, listener);
}

// The due time is read from the account at every step, since Arm keeps only whether it was
// non-zero. With a fill time of 5000, a clock of 4999 sends nothing and 5000 sends the check.
template <class T, class Listener>
void RefillManager<T, Listener>::FixedUpdate() {
    if (!_isInitialized || !_needToCheck) return;
    const AccountData* account = ServerRequest::account();
    if (account && GameUtilsCore::CurrentServerTime() >= NextFillTime(*account)) SendCheck();
}

// The template's bodies live in this source file, so each manager needs its instantiation here for
// other sources to link against it.
template class RefillManager<AccountEnergyManager, IEnergyListener>;
template class RefillManager<AccountPvpTokensManager, IPvpTokenListener>;

// ---- energy ----

void AccountEnergyManager::RegisterType() {
    engine::ComponentTypes::Register<AccountEnergyManager>("AccountEnergyManager");
}

int64_t AccountEnergyManager::NextFillTime(const AccountData& account) const { return account.nextFillEnergyTime; }

// Clears the current manager only if it is still this one. A manager destroyed after its successor
// was installed must not remove the successor.
void AccountEnergyManager::Install(bool installed) {
    if (installed)
        ::AccountEnergyManager::SetCurrent(this);
    else if (::AccountEnergyManager::Current() == this)
        ::AccountEnergyManager::SetCurrent(nullptr);
}

void AccountEnergyManager::CheckEnergyRequest() {
    // Disarming before the send keeps the next fixed step from sending again while the answer is
    // under way. It also means that an answer delivered inside the call keeps the check it arms.
    Disarm();
    const engine::Ref<AccountEnergyManager> self(this);
    ServerRequest::CheckEnergy([self](std::shared_ptr<AbstractResponse> response) {
        if (AccountEnergyManager* s = self.get()) s->OnServerResponse(std::move(response));
    });
}

// Listeners hear of every answer, whatever its delta; the delta passes the maximum.
void AccountEnergyManager::OnServerResponse(std::shared_ptr<AbstractResponse> response) {
    const auto* fill = dynamic_cast<const KorvaneServer::Operations::EnergyFillResponse*>(response.get());
    AccountData* account = ServerRequest::account();
    // The cast yields null for a null response and for one of another type; the balance and the
    // fill time then stay untouched and no listener is told.
    if (!fill || !account) return;
    // Balance and fill time are both stored before the listeners run, because the energy widget
    // reads them back from the account while it draws.
    account->ChangeEnergy(fill->energyDelta, false);
    account->nextFillEnergyTime = fill->nextCheckTime;
    Arm(fill->nextCheckTime);
    const int32_t energy = account->cash.at(2);
    for (IEnergyListener* listener : Listeners()) listener->OnEnergyChanged(energy);
}

// ---- PvP tokens ----

void AccountPvpTokensManager::RegisterType() {
    engine::ComponentTypes::Register<AccountPvpTokensManager>("AccountPvpTokensManager");
}

int64_t AccountPvpTokensManager::NextFillTime(const AccountData& account) const { return account.nextFillTokensTime; }

void AccountPvpTokensManager::Install(bool installed) {
    if (installed)
        ::AccountPvpTokensManager::SetCurrent(this);
    else if (::AccountPvpTokensManager::Current() == this)
        ::AccountPvpTokensManager::SetCurrent(nullptr);
}

// Follows the same order as the energy request: disarm, then send.
void AccountPvpTokensManager::CheckTokensRequest() {
    Disarm();
    const engine::Ref<AccountPvpTokensManager> self(this);
    ServerRequest::CheckTokens([self](std::shared_ptr<AbstractResponse> response) {
        if (AccountPvpTokensManager* s = self.get()) s->OnServerResponse(std::move(response));
    });
}

// Listeners hear only of a change; the next check is armed all the same.
void AccountPvpTokensManager::OnServerResponse(std::shared_ptr<AbstractResponse> response) {
    const auto* fill = dynamic_cast<const KorvaneServer::Operations::PvpTokensFillResponse*>(response.get());
    AccountData* account = ServerRequest::account();
    if (!fill || !account) return;
    account->ChangePvpTokens(fill->tokensDelta, false);
    account->nextFillTokensTime = fill->nextCheckTime;
    Arm(fill->nextCheckTime);
    // Stands after Arm on purpose: returning earlier on a zero delta would leave the check
    // disarmed and end the cycle.
    if (fill->tokensDelta == 0) return;
    const int32_t tokens = account->cash.at(3);
    for (IPvpTokenListener* listener : Listeners()) listener->OnTokensChanged(tokens);
}

}  // namespace KorvaneCommon
