// The lobby controller's handling of bought offers, the shop counter, the
// piggybank dialog, the alternative reward choices and the hero path's news.

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CurrentTournamentData.h"
#include "account/Piggybank.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "hud/AltRewardPanels.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyUI.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/RecordedScreens.h"
#include "protocol/common/DateTimeUtils.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/UpdateShopCounterResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/DialogsManager.h"
#include "ui/MessageBox.h"
#include "progression/HeroPathDialog.h"
#include "progression/PiggybankDialog.h"
#include "progression/RewardsScreenUI.h"

namespace korv::client {

namespace engine = korv::engine;
namespace ops = KorvaneServer::Operations;
using KorvaneServer::ServerRequest;
using KorvaneCommon::UI::SwitchableScreen;

namespace {

// A missing screen gives an empty name, so names can be compared without a null check, provided
// the comparison rules out empty names first.
std::string ObjectNameOf(const engine::Component* component) {
    return component ? component->gameObject()->name() : std::string();
}

}  // namespace

// ---- alternative rewards ----

void LobbyUI::OnAlterRewardsChecked(ResponsePtr reply) {
    // The cast gives null for an empty reply as well as for one of another type. Both are treated
    // like a check without a reward and lead on to the request for the choices.
    const auto* checked = dynamic_cast<const ops::CheckAlterRewardResponse*>(reply.get());
    if (checked && checked->reward) {
        // The reply is read-only while GrantReward takes a pointer it may write through, so a copy
        // is granted, and the same copy is then shown.
        GameUtilsAccount::CashAndCardsReward reward = *checked->reward;
        if (KorvaneServer::GameData::AccountData* account = SessionAccount::Get())
            KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
        if (KorvaneCommon::UI::RewardsScreenUI* rewards = KorvaneCommon::UI::RewardsScreenUI::Instance())
            rewards->Show(reward, "label_alt_reward_recieved", false);
        // A reward already received ends the exchange; the list of choices is not requested as
        // well.
        return;
    }
    // The reply may come after the lobby has gone, so the callback holds a reference and does
    // nothing when it is empty.
    const engine::Ref<LobbyUI> self(this);
    ServerRequest::GetAlterRewards(false, [self](ResponsePtr next) {
        if (LobbyUI* lobby = self.get()) lobby->OnRecieveAltRewards(std::move(next));
    });
}

void LobbyUI::OnRecieveAltRewards(ResponsePtr reply) {
    // Cleared before the reply is examined, so choices from an earlier reply cannot linger. If the
    // reply is of the wrong kind, the list stays empty and the panel call below returns without
    // showing anything.
    _pendingAltRewards.Clear();
    if (const auto* offered = dynamic_cast<const ops::GetAlterRewardsResponse*>(reply.get()))
        for (const auto& [challengeId, options] : offered->AltRewards) {
            // The lookup creates the entry even for a challenge with no options.
            // ShowAltRewardsPanel later discards it, as it does any challenge with fewer than two.
            std::vector<AltRewardOption>& kept = _pendingAltRewards[challengeId];
            for (const ops::GetAlterRewardsResponse::AlterRewardInfo& option : options)
                kept.push_back({option.id, option.rewardItemId, option.challengeId});
        }
    ShowAltRewardsPanel();
}

// Shows one challenge at a time. With challenges holding 1, 3 and 2 options, in that order, the
// first is discarded, the second is shown with its first two options, and closing the panel brings
// up the third.
void LobbyUI::ShowAltRewardsPanel() {
    std::optional<int32_t> chosen;
    // Challenges passed over are only noted during the loop and removed after it, because removing
    // entries while walking the dictionary would upset the iteration.
    std::vector<int32_t> passed;
    for (const auto& [challengeId, options] : _pendingAltRewards) {
        if (options.size() >= 2) {
            chosen = challengeId;
            break;
        }
        passed.push_back(challengeId);
    }
    for (int32_t challengeId : passed) _pendingAltRewards.Remove(challengeId);
    if (!chosen) return;
    // Copied, not referenced, because the next line removes the entry that owns the options.
    const std::vector<AltRewardOption> options = _pendingAltRewards[*chosen];
    // Removed before the panel opens, so the call made on closing cannot pick the same challenge
    // again. This is what brings the chain of panels to an end.
    _pendingAltRewards.Remove(*chosen);
    KorvaneCommon::UI::AltRewardChoosePanelUI* panel = _altRewardChoosePanel.get();
    if (!panel) return;
    const engine::Ref<LobbyUI> self(this);
    panel->Show(options[0].rewardItemId, options[1].rewardItemId, options[0].id, options[1].id, [self] {
        if (LobbyUI* lobby = self.get()) lobby->ShowAltRewardsPanel();
    });
}

// ---- bought offers and the shop counter ----

void LobbyUI::OnFreeOfferBought(const std::string& offerStrId, const GameUtilsAccount::CashAndCardsReward&, int32_t) {
    // The suggestions are requested again, while the shop and the suggestions manager are told of
    // the purchase without waiting for that reply.
    const engine::Ref<LobbyUI> self(this);
    ServerRequest::RequestSuggestions([self](ResponsePtr reply) {
        if (LobbyUI* lobby = self.get()) lobby->OnReceiveSuggestionResponse(std::move(reply));
    });
    if (NewShopScreen* shop = _newShopScreen.get()) shop->OnFreeOfferRecieved(offerStrId);
    if (SuggestionsManager* suggestions = _suggestionsManager.get()) suggestions->OnSuggestionBuy(offerStrId);
    OpenStore(std::nullopt, std::nullopt);
}

void LobbyUI::OnSpecialOfferBought(int32_t product, const GameUtilsAccount::CashAndCardsReward& reward,
                                   int32_t chapterToUnlock, bool showRewardScreen, const std::string& offerName) {
    // Read first, because the steps below can change the screen, and the way back depends on where
    // the purchase was made.
    const std::string boughtOn = GetCurrentScreenName();
    const engine::Ref<LobbyUI> self(this);
    ServerRequest::RequestSuggestions([self](ResponsePtr reply) {
        if (LobbyUI* lobby = self.get()) lobby->OnReceiveSuggestionResponse(std::move(reply));
    });
    if (chapterToUnlock != 0) ServerRequest::UnlockAddon(nullptr, {}, 0);
    NewShopScreen* shop = _newShopScreen.get();
    if (shop) shop->OnSuggestionBought(product);
    korv::Preferences& preferences = korv::Preferences::Current();
    // A missing counter reads as 0, so the first purchase stores 1. At the largest value it stays
    // put instead of overflowing to a negative number.
    preferences.SetInt("BuyForRealCounter", korv::IncrementSaturated(preferences.GetInt("BuyForRealCounter", 0)));
    preferences.Save();
    _isBuyForRealCompleted = true;
    ::LobbyUI::_lastBoughtProductId = product;
    if (SuggestionsManager* suggestions = _suggestionsManager.get()) suggestions->OnSuggestionBuy(product);
    if (showRewardScreen) {
        const std::string offersScreen = shop ? ObjectNameOf(shop->offersScreen.get()) : std::string();
        // The way back to the shop is offered only for purchases made on the starter pack, special
        // offer or offers screen. The test for an empty name comes first, since a missing screen
        // also has an empty name and would otherwise match.
        const bool backToShop = !boughtOn.empty() && (boughtOn == ObjectNameOf(_screenStarterPack.get()) ||
                                                      boughtOn == ObjectNameOf(_screenSpecialOffer.get()) ||
                                                      boughtOn == offersScreen);
        // Left empty when the purchase was made elsewhere, so closing the reward screen then does
        // not open the store.
        std::function<void()> close;
        if (backToShop)
            close = [self] {
                if (LobbyUI* lobby = self.get()) lobby->OpenStore(std::nullopt, std::nullopt);
            };
        OpenRewardsScreen(reward, std::move(close));
    }
    if (!offerName.empty()) AnalyticsHelper::OnSpecialOfferBought(offerName);
}

void LobbyUI::UpdateShopCounter(int32_t rewardForBuyId) {
    const engine::Ref<LobbyUI> self(this);
    // Nothing is counted locally at this point; the account changes only when OnShopCounterUpdated
    // receives the server's value.
    ServerRequest::UpdateShopCounter(rewardForBuyId, [self](ResponsePtr reply) {
        if (LobbyUI* lobby = self.get()) lobby->OnShopCounterUpdated(std::move(reply));
    });
}

// Ends in the store either way: directly when there is no reward or no usable reply, otherwise
// after the reward screen is closed.
void LobbyUI::OnShopCounterUpdated(ResponsePtr reply) {
    const auto* counted = dynamic_cast<const ops::UpdateShopCounterResponse*>(reply.get());
    KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    // The server's value replaces the stored one instead of being added to it, so handling the
    // same reply twice leaves the same count.
    if (counted && account) account->shopCounters[counted->buyCounterId] = counted->value;
    if (!counted || !counted->reward) {
        OpenStore(std::nullopt, std::nullopt);
        return;
    }
    GameUtilsAccount::CashAndCardsReward reward = *counted->reward;
    if (account) {
        KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
        // Saved after the grant, so that the stored account already includes the reward.
        UtilitesAccount::SaveAccount(false);
    }
    const engine::Ref<LobbyUI> self(this);
    OpenRewardsScreen(reward, [self] {
        if (LobbyUI* lobby = self.get()) lobby->OpenStore(std::nullopt, std::nullopt);
    });
}

// ---- the piggybank dialog ----

void LobbyUI::ActivatePiggybankDialog(KorvaneServer::GameData::Piggybank* piggybank, bool delayed) {
    StartCoroutine(ActivatePiggybankDialogRoutine(piggybank, delayed));
}

engine::Routine LobbyUI::ActivatePiggybankDialogRoutine(KorvaneServer::GameData::Piggybank* piggybank, bool delayed) {
    // At 0 the dialog opens straight away with the given piggybank, and the delay flag has no
    // effect.
    if (GameParameters::usingCoroutineInPiggybankDialogActivation == 0) {
        if (PiggybankDialog* dialog = _piggybankDialog.get()) dialog->Activate(piggybank);
        co_return;
    }
    // Waits until the main lobby is on display and the dialog is free, so a second request does
    // not replace a piggybank still being shown. A missing main screen counts as a reason to wait;
    // a missing dialog does not.
    const auto mustWait = [this] {
        const SwitchableScreen* main = _mainLobbyScreen.get();
        const PiggybankDialog* dialog = _piggybankDialog.get();
        return !main || !main->gameObject()->activeInHierarchy() ||
               (dialog && dialog->gameObject()->activeInHierarchy());
    };
    // The piggybank is found again by its id after the wait: its button, and the account's
    // record it was built from, may have moved or gone in the meantime.
    const int32_t piggyId = piggybank ? piggybank->AccountPiggyData->piggyId : 0;
    while (mustWait()) co_await engine::WaitForEndOfFrame{};
    // The extra second begins only once the wait is over, so it is counted from the moment the
    // lobby became free.
    if (delayed) co_await engine::WaitForSeconds{1.0f};
    std::optional<KorvaneServer::GameData::Piggybank> current;
    // The old pointer is used here only to tell whether a piggybank was given at all, not to read
    // from it.
    if (KorvaneServer::GameData::AccountData* account = piggybank ? ServerRequest::account() : nullptr)
        for (auto& record : account->accountPiggybanks)
            if (record.piggyId == piggyId) current.emplace(record, *account);
    // If the account has no record with that id any more, the dialog is activated with null.
    if (PiggybankDialog* dialog = _piggybankDialog.get()) dialog->Activate(current ? &*current : nullptr);
}

// ---- the hero path's news ----

// Once a day of the device's clock: the first current tournament not yet announced at its status.
void LobbyUI::AnnounceTournament() {
    const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments = MainLobbyScreen::CurrentTournaments;
    if (tournaments.empty()) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    const int32_t today = KorvaneCommon::Utils::DateTimeUtils::CurrentDay();
    // The day is stored only when an announcement is picked, so a day with nothing new does not
    // block a later call.
    if (preferences.GetInt("LastShownTournamentDay", 0) == today) return;
    for (const KorvaneServer::GameData::CurrentTournamentData& tournament : tournaments) {
        const std::string key = "TournamentAnnounce_" + std::to_string(tournament.Id);
        const int32_t status = static_cast<int32_t>(tournament.Status);
        // Statuses are compared as numbers and must grow as a tournament advances. A stored 1 and
        // a current 2 lead to an announcement; a stored 2 and a current 2 do not. A missing entry
        // reads as 0, so status 0 is passed over.
        if (preferences.GetInt(key, 0) >= status) continue;
        preferences.SetInt(key, status);
        preferences.SetInt("LastShownTournamentDay", today);
        preferences.Save();
        KorvaneCommon::UI::NewEventMessageBox* box = _newEventInfoDialog.get();
        KorvaneCommon::DialogsManager* dialogs = KorvaneCommon::DialogsManager::Instance();
        if (!box || !dialogs) return;
        const engine::Ref<KorvaneCommon::UI::NewEventMessageBox> target(box);
        // The tournament is captured by value, since the shared list may have changed by the time
        // the dialog shows it.
        dialogs->TryShowDialog(box, [target, tournament] {
            if (KorvaneCommon::UI::NewEventMessageBox* shown = target.get()) shown->ShowTournamentAnounce(tournament);
        });
        // One announcement per day: with two new tournaments, the first is announced today and the
        // second on a later day.
        return;
    }
}

void LobbyUI::AnnounceHeroPath() {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return;
    const auto& tournaments = account->PersonalTournaments();
    if (!tournaments || tournaments->empty()) return;
    // Only the first personal tournament is announced; the list is known to have at least one
    // entry here.
    const KorvaneServer::GameData::PersonalTournamentState& first = tournaments->front();
    korv::Preferences& preferences = korv::Preferences::Current();
    // The key holds an integer: the id is kept as its 32-bit form, on both sides of the comparison.
    const int32_t shownId = static_cast<int32_t>(first.Id);
    if (preferences.GetInt("LastShownPersonalTournament", 0) == shownId) return;
    const auto* row = KorvaneServer::GameData::PersonalTournamentsDB::TryGet(first.TournamentDataId);
    // Returns before the id is stored, so a tournament without a table row is tried again on the
    // next call.
    if (!row) return;
    preferences.SetInt("LastShownPersonalTournament", shownId);
    preferences.Save();
    InfoEventData entry;
    entry.Caption = "label_hero_path";
    // The keys are put together from the row: a localization key of "x" gives
    // "hero_path_info_message_x", so each new row needs matching texts and an image.
    entry.Message = "hero_path_info_message_" + row->localizationKey;
    entry.ImageUrl = "hero_path/" + row->imageKey + "_info";
    entry.DoLocalize = true;
    entry.LinkText = "button_open_booster";
    // Not a web address but a name in the lobby's Operations table, which leads to OpenHeroPath.
    entry.LinkUrl = "OpenHeroPath";
    // The tournament keeps its end in milliseconds and the entry takes whole seconds: 90500
    // becomes 90.
    entry.EndTime = first.EndTime / 1000;
    QueueEventInfoDialog(entry);
}

void LobbyUI::StartHeroPath() {
    // The field has the general screen type, so the main lobby component is fetched from the same
    // object.
    MainLobbyScreen* main = _mainLobbyScreen ? _mainLobbyScreen->gameObject()->GetComponent<MainLobbyScreen>() : nullptr;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!main || !account) return;
    const auto& tournaments = account->PersonalTournaments();
    // The account's own list is used until a grace period after the first tournament's end: with
    // an end of 1000000 and 60 seconds of grace, until just before 1060000. The seconds are
    // widened to 64 bits before being multiplied, so the product cannot overflow 32 bits.
    if (tournaments && !tournaments->empty() &&
        korv::Clock::ServerTimeMillis() <
            tournaments->front().EndTime + static_cast<int64_t>(GameParameters::personalTournamentsEndTimeSec) * 1000) {
        main->OnGetPersonalTournaments(tournaments);
        return;
    }
    const engine::Ref<MainLobbyScreen> screen(main);
    ServerRequest::GetPersonalTournaments([screen](std::shared_ptr<KorvaneServer::Operations::GetPersonalTournamentsResponse> answer) {
        MainLobbyScreen* s = screen.get();
        if (!s) return;
        // A missing answer is passed on as null, so the main screen is told of the outcome even
        // when the request brought nothing.
        s->OnGetPersonalTournaments(answer ? answer->PersonalTournamentStates : nullptr);
    });
}

void LobbyUI::OpenHeroPath() {
    // Checked before the instance is fetched, because the pointer is used below without a test of
    // its own. The dialog is then set up before it is shown.
    if (!HeroPathDialog::IsExists()) return;
    HeroPathDialog* dialog = HeroPathDialog::Instance();
    dialog->Setup();
    dialog->Show();
}

}  // namespace korv::client
