// The server-facing half of the lobby controller: the start-up chain of
// requests, the queue of replies that wait for the main screen, and the
// per-screen special messages.

#include <algorithm>
#include <charconv>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/Time.h"
#include "shell/AdsHelper.h"
#include "ui/settings/RateDialog.h"
#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "lobby/LobbyScreens.h"
#include "lobby/RecordedScreens.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/VexitesShop.h"
#include "ui/DialogsManager.h"
#include "ui/MessageBox.h"
#include "ui/UIUtils.h"
#include "engine/GameObject.h"
#include "lobby/LobbyServicesUI.h"
#include "protocol/messages/AbstractResponse.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/CooldownManager.h"
#include "ui/CooldownUI.h"
#include "ui/SmallDialogs.h"

namespace korv::client {

namespace engine = korv::engine;
namespace ops = KorvaneServer::Operations;
using KorvaneCommon::SwitchableScreenTypes;
using KorvaneServer::ServerRequest;

namespace {

// Longest last frame, in seconds, after which a queued reply may still be handled. It equals 20
// frames a second.
constexpr float kFastFrameSeconds = 0.05f;

// The whole text as a decimal 64-bit number.
bool ParseInt64(const std::string& text, int64_t& out) {
    // from_chars stops at the first character it can't use, so the end position is compared too.
    // "12x" is refused although 12 was read, and a number beyond 64 bits comes back as an error.
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// A null component counts as not shown, and so does one whose own object is active under an
// inactive parent.
bool IsShownObject(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

// Gives null both for an empty reply and for one of another type, so a single test of the result
// covers both cases.
template <class Reply>
Reply* As(const LobbyUI::ResponsePtr& reply) {
    return dynamic_cast<Reply*>(reply.get());
}

}  // namespace

// Empty text gives 0 and unreadable text gives nullopt. Callers must keep the two apart, since
// BuildSpecialMessages keeps a message with 0 and drops one with nullopt.
std::optional<int64_t> ParseSpecialMessageEndTime(const std::string& text) {
    if (text.empty()) return 0;
    std::string normal = text;
    // The 'T' between date and time becomes a space before the text goes to the date parser.
    for (char& c : normal)
        if (c == 'T') c = ' ';
    try {
        const korv::DateTime date = KorvaneServer::DateTimeUtils::FromYYYMMDD_hhmmss_UTC(normal);
        return date.Milliseconds() / 1000;
    } catch (const korv::Exception&) {
        return std::nullopt;
    }
}

// ---- the start-up chain ----

#define LOBBY_NEXT(handler)                                          \
    [self = engine::Ref<LobbyUI>(this)](ResponsePtr next) {          \
        if (LobbyUI* lobby = self.get()) lobby->handler(std::move(next)); \
    }

// Replies are stored in order of arrival and handled later by ServeDeferredReplies. Handlers that
// need something from a reply at once must read it before passing it here.
void LobbyUI::OnAbstractResponse(ResponsePtr reply) { _responsesQueue.push_back(std::move(reply)); }

// Each link of the chain queues its own reply and then sends the next request, so the requests go
// out one after another. The callbacks hold a Ref instead of a bare this, and do nothing once the
// lobby is gone.
void LobbyUI::OnReceiveRewardedVideoResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::CheckPendingRewards(LOBBY_NEXT(OnReceivePendingRewardsResponse));
}

void LobbyUI::OnReceivePendingRewardsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::RequestUserCooldowns(LOBBY_NEXT(OnReceiveUserCooldownsResponse));
}

void LobbyUI::OnReceiveUserCooldownsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    // These two requests go out together. The chain continues only from the discounts reply, so it
    // does not wait for the rewards check.
    ServerRequest::CheckCompletedAlterRewards(LOBBY_NEXT(OnAlterRewardsChecked));
    ServerRequest::UpdateDiscounts(LOBBY_NEXT(OnUpdateDiscountsResponse));
}

// Also reached from the daily refresh and from AfterScreenActivated, so every discounts refresh
// requests suggestions, info events and special messages again.
void LobbyUI::OnUpdateDiscountsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    // Each discounts reply, whatever it holds, schedules the next refresh just after the coming
    // UTC midnight.
    StartCoroutine(DelayedUpdateDiscounts(SecondsToDiscountsRefresh(korv::Clock::Device().UtcNowTicks())));
    ServerRequest::RequestSuggestions(LOBBY_NEXT(OnReceiveSuggestionResponse));
}

void LobbyUI::OnReceiveSuggestionResponse(ResponsePtr reply) {
    // The delay is taken from the reply before the pointer is moved into the queue. A reply of
    // another type schedules no refresh, but the chain still goes on.
    if (const auto* suggestions = As<ops::ReceiveSuggestionResponse>(reply))
        StartCoroutine(DelayedUpdateSuggestions(SecondsToSuggestionsRefresh(*suggestions)));
    OnAbstractResponse(std::move(reply));
    ServerRequest::RequestInfoEvents(LOBBY_NEXT(OnReceiveInfoEventsResponse));
    // Special messages need no follow-up request, so their reply goes straight into the queue.
    ServerRequest::RequestSpecialMessages(LOBBY_NEXT(OnAbstractResponse));
}

void LobbyUI::OnReceiveInfoEventsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::UpdateLegendaryPlace();
}

// ---- delayed refreshes ----

float LobbyUI::SecondsToDiscountsRefresh(int64_t utcNowTicks) {
    const int64_t day = korv::DateTime::TICKS_PER_DAY;
    // Integer division drops the time of day, and adding one gives the next midnight. At 18:00 UTC
    // six hours remain, so the result is 21600 seconds plus the margin. At exactly midnight it is
    // a full day, not zero.
    const int64_t nextDay = (utcNowTicks / day + 1) * day;
    return static_cast<float>(static_cast<double>(nextDay - utcNowTicks) / korv::DateTime::TICKS_PER_SECOND) +
           REFRESH_MARGIN_SECONDS;
}

// The wait lasts until the first moment at which an offer expires or becomes due. Negative times
// are ignored. Offers with the pairs (120, -1) and (45, 300) give 45 seconds plus the margin, and
// a reply with no usable time falls back to the polling interval.
float LobbyUI::SecondsToSuggestionsRefresh(const ops::ReceiveSuggestionResponse& reply) {
    std::optional<int32_t> earliest;
    for (const KorvaneServer::GameData::SuggestionState& offer : reply.suggestions)
        for (int32_t seconds : {offer.expirationTimeSec, offer.impressDelaySec})
            if (seconds >= 0 && (!earliest || seconds < *earliest)) earliest = seconds;
    return static_cast<float>(earliest.value_or(SUGGESTIONS_POLL_SECONDS)) + REFRESH_MARGIN_SECONDS;
}

engine::Routine LobbyUI::DelayedUpdateDiscounts(float seconds) {
    // Waits in real time, so a changed or paused game time scale does not shift the refresh.
    co_await engine::WaitForSecondsRealtime{seconds};
    // When popups can't be shown the request is not sent but remembered in a flag, which
    // AfterScreenActivated turns into a request after a screen switch.
    if (!CanShowPopupMessage()) {
        _wantsToUpdateDiscounts = true;
        co_return;
    }
    ServerRequest::UpdateDiscounts(LOBBY_NEXT(OnUpdateDiscountsResponse));
}

engine::Routine LobbyUI::DelayedUpdateSuggestions(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (!CanShowPopupMessage()) {
        // Picked up by AfterScreenActivated, which serves this flag only when no discounts refresh
        // is waiting.
        _wantsToUpdateSuggestions = true;
        co_return;
    }
    ServerRequest::RequestSuggestions(LOBBY_NEXT(OnReceiveSuggestionResponse));
}

#undef LOBBY_NEXT

// ---- deferred replies ----

void LobbyUI::ServeDeferredReplies(float lastFrameSeconds) {
    // After a slow frame nothing more is added. A last frame of 0.016 seconds lets a reply
    // through, one of 0.06 does not.
    if (lastFrameSeconds > kFastFrameSeconds) return;
    // Replies wait until the default screen is the current one. The survival cooldown below is
    // held back by the same test.
    if (!_currentScreen.get() || _currentScreen != _defaultScreen) return;
    if (!_responsesQueue.empty()) {
        // The reply leaves the queue before it is handled, so a handler that queues further
        // replies finds the queue in order.
        ResponsePtr reply = std::move(_responsesQueue.front());
        _responsesQueue.pop_front();
        OnLateResponse(std::move(reply));
    }
    KorvaneCommon::UI::PlayDialog* survival = _survivalDialog.get();
    if (survival && survival->gameObject()->activeInHierarchy())
        if (KorvaneCommon::UI::CooldownUI* cooldown = _survivalCooldown.get()) cooldown->UpdateTime(false);
}

// Picks the handler by the reply's runtime type, and the first match wins. A new kind of reply
// needs a branch here, or it is only logged. The reply has already left the queue, so when a
// manager instance is missing it is dropped and not tried again.
void LobbyUI::OnLateResponse(ResponsePtr reply) {
    if (!reply) return;
    if (As<ops::UpdateDiscountsResponse>(reply)) {
        OnLateUpdateDiscountsResponse(std::move(reply));
    } else if (As<ops::ReceiveSuggestionResponse>(reply)) {
        OnLateReceiveSuggestionResponse(std::move(reply));
    } else if (As<ops::InfoEventsResponse>(reply)) {
        OnLateReceiveInfoEventsResponse(std::move(reply));
    } else if (const auto* videos = As<ops::RewardedVideoResponse>(reply)) {
        AdsHelper::Current().OnReceiveRewardedVideoResponse(*videos);
    } else if (auto* cooldowns = As<ops::GetCoolDownResponse>(reply)) {
        if (CooldownManager* manager = CooldownManager::Instance()) manager->OnReceiveCooldownResponse(*cooldowns);
    } else if (As<ops::GetPendingRewardsResponse>(reply)) {
        if (PendingRewardsManager* pending = PendingRewardsManager::Instance()) pending->OnCheckPendingRewardsResponse(reply);
    } else if (As<ops::LobbySpecialMessagesResponse>(reply)) {
        OnLateRecieveScreenSpecialMessagesResponse(std::move(reply));
    } else {
        Log::Debug("Lobby.OnResponse.Unknown response! " + korv::serialization::ObjectToString(reply.get(), 0));
    }
}

// The main screen's remove-ads button comes with the main screen's own part; the offers hear of the reply.
void LobbyUI::OnLateReceiveSuggestionResponse(ResponsePtr reply) {
    const auto* suggestions = As<ops::ReceiveSuggestionResponse>(reply);
    if (!suggestions) return;
    // The manager is also told whether an info dialog is wanted, through the flag that
    // ShowEventInfoDialog sets.
    if (SuggestionsManager* manager = _suggestionsManager.get())
        manager->OnLateReceiveSuggestionResponse(*suggestions, _wantsToShowInfo);
}

void LobbyUI::TryShowOffers() {
    if (SuggestionsManager* manager = _suggestionsManager.get()) manager->TryShowOffers();
}

void LobbyUI::OnLateRecieveScreenSpecialMessagesResponse(ResponsePtr reply) {
    const auto* messages = As<ops::LobbySpecialMessagesResponse>(reply);
    if (!messages) return;
    // The whole map is replaced, so a screen that the new reply does not mention loses its earlier
    // messages.
    _specialMessages = BuildSpecialMessages(*messages);
}

// Groups the messages by screen in the order of the reply. Within one screen the first message
// with a given argument wins: arguments "a", "b", "a" leave two messages.
LobbyUI::SpecialMessagesMap BuildSpecialMessages(const ops::LobbySpecialMessagesResponse& reply) {
    LobbyUI::SpecialMessagesMap lists;
    for (const ops::LobbySpecialMessagesResponse::LobbySpecialMessage& message : reply.specialMessages) {
        // Screen id 0 is treated as no screen, and such messages are left out.
        if (message.screenId == 0) continue;
        const auto type = static_cast<SwitchableScreenTypes>(message.screenId);
        // The list is created before the checks below, so a screen whose messages are all rejected
        // still appears in the map with an empty list.
        std::vector<LobbyUI::ScreenInfoMessage>& list = lists[type];
        bool sameArgument = false;
        for (const LobbyUI::ScreenInfoMessage& kept : list) sameArgument = sameArgument || kept.Argument == message.argument;
        if (sameArgument) continue;
        // A message with a bad end time is skipped without claiming its argument, so a later
        // message with the same argument can still be taken.
        const std::optional<int64_t> endTime = ParseSpecialMessageEndTime(message.endTime);
        if (!endTime) {
            Log::Warning("Lobby: special message " + std::to_string(message.id) + " skipped, its end time \"" +
                         message.endTime + "\" does not parse");
            continue;
        }
        list.push_back({message.id, *endTime, message.headerTextKey, message.messageTextKey, message.argument});
    }
    return lists;
}

// ---- discounts and sale events ----

LobbyUI::InfoEventData& LobbyUI::RefreshOrAddInfoEvent(const InfoEventData& data) {
    // A known key is updated in place, which keeps each key unique and the order unchanged. The
    // returned reference points into the vector and holds only until the list next changes.
    for (InfoEventData& entry : _lastInfoEvents) {
        if (entry.Key != data.Key) continue;
        entry.Caption = data.Caption;
        entry.Message = data.Message;
        entry.ImageUrl = data.ImageUrl;
        entry.LinkUrl = data.LinkUrl;
        entry.LinkText = data.LinkText;
        entry.DoLocalize = data.DoLocalize;
        return entry;
    }
    _lastInfoEvents.push_back(data);
    // Keys are compared as text, so "10" comes before "9", and numeric ids come before "antisale"
    // and "sale". This order decides which event is offered first and how the dialog pages through
    // them.
    std::stable_sort(_lastInfoEvents.begin(), _lastInfoEvents.end(),
                     [](const InfoEventData& a, const InfoEventData& b) { return a.Key < b.Key; });
    // Sorting moves the entries, so the new one has to be looked up again by its key.
    for (InfoEventData& entry : _lastInfoEvents)
        if (entry.Key == data.Key) return entry;
    return _lastInfoEvents.back();
}

void LobbyUI::RemoveInfoEvent(const std::string& key) {
    std::erase_if(_lastInfoEvents, [&key](const InfoEventData& entry) { return entry.Key == key; });
}

void LobbyUI::OnSaleEnds() { RemoveInfoEvent("sale"); }

void LobbyUI::OnAntisaleEnds() { RemoveInfoEvent("antisale"); }

// Builds the list entry shared by sales and price raises. They differ in the key, the texts and
// the member function that runs when the time is up.
LobbyUI::InfoEventData LobbyUI::SaleEntry(const std::string& key, int32_t endDay, const std::optional<std::string>& title,
                                          const std::optional<std::string>& content,
                                          const std::optional<std::string>& image, void (LobbyUI::*onEnd)()) {
    InfoEventData entry;
    entry.Key = key;
    entry.Caption = title.value_or("");
    entry.Message = content.value_or("");
    entry.ImageUrl = image.value_or("");
    // Turns a day number into seconds. The cast comes before the multiplication because the
    // product outgrows 32 bits from day 24856 on.
    entry.EndTime = static_cast<int64_t>(endDay) * 86400;
    const engine::Ref<LobbyUI> self(this);
    // The action may run long after this call, so it checks that the lobby still exists. It then
    // hides the event dialog and lets onEnd remove the entry from the list.
    entry.EndTimeAction = [self, onEnd] {
        LobbyUI* lobby = self.get();
        if (!lobby) return;
        if (KorvaneCommon::UI::NewEventMessageBox* box = lobby->_newEventInfoDialog.get()) UIUtils::SetActive(box->gameObject(), false);
        (lobby->*onEnd)();
    };
    entry.DoLocalize = true;
    entry.LinkText = "button_store";
    entry.LinkUrl = "OnShopScreenClick";
    return entry;
}

// Updates the shared discount state first, whatever the screen shows. The info entry is added or
// refreshed only if there is a title and both special buttons and popups are allowed.
void LobbyUI::OnLateUpdateDiscountsResponse(ResponsePtr reply) {
    const auto* discounts = As<ops::UpdateDiscountsResponse>(reply);
    if (!discounts) return;
    const bool specialButtons = MainLobbyScreen::CanShowSpecialButtons();
    const bool popups = CanShowPopupMessage();
    const int32_t today = GameUtilsCore::CurrentServerDay();
    if (const auto& sale = discounts->discountsData) {
        ServerRequest::currentDiscountsEndDay = sale->currentDiscountsEndDay;
        // Cleared before the date check, so a sale that has already ended leaves no old discounts
        // behind.
        ServerRequest::currentDiscounts.reset();
        // The end day itself is no longer part of the sale. With end day 200 it runs through day
        // 199, and on day 200 its entry is removed.
        if (today < sale->currentDiscountsEndDay) {
            if (sale->currentDiscounts) ServerRequest::currentDiscounts.emplace(*sale->currentDiscounts);
            if (sale->titleTextId && !sale->titleTextId->empty() && specialButtons && popups)
                RefreshOrAddInfoEvent(SaleEntry("sale", sale->currentDiscountsEndDay, sale->titleTextId,
                                                sale->contentTextId, sale->imageUrl, &LobbyUI::OnSaleEnds));
        } else {
            OnSaleEnds();
        }
    } else {
        OnSaleEnds();
        ServerRequest::currentDiscountsEndDay = 0;
        ServerRequest::currentDiscounts.reset();
    }
    if (discounts->antiDiscountsData && !discounts->antiDiscountsData->empty()) {
        const auto& raises = *discounts->antiDiscountsData;
        ServerRequest::currentAntiDiscounts.clear();
        // Points into the reply, which stays alive for the whole call. It can't be null after the
        // loop, because the list was checked not to be empty.
        const ops::UpdateDiscountsResponse::AntiDiscountsData* latest = nullptr;
        for (const auto& raise : raises) {
            // Only raises that are still running are kept, while the latest end day is sought
            // among all of them. With today 11 and end days 10, 12 and 12, the last two are kept
            // and the first 12 supplies the texts.
            if (raise.currentDiscountsEndDay > today) ServerRequest::currentAntiDiscounts.push_back(raise);
            if (!latest || raise.currentDiscountsEndDay > latest->currentDiscountsEndDay) latest = &raise;
        }
        ServerRequest::currentAntiDiscountsEndDay = latest->currentDiscountsEndDay;
        if (latest->titleTextId && !latest->titleTextId->empty() && specialButtons && popups)
            RefreshOrAddInfoEvent(SaleEntry("antisale", latest->currentDiscountsEndDay, latest->titleTextId,
                                            latest->contentTextId, latest->imageUrl, &LobbyUI::OnAntisaleEnds));
    } else {
        OnAntisaleEnds();
        ServerRequest::currentAntiDiscounts.clear();
        ServerRequest::currentAntiDiscountsEndDay = 0;
    }
    // Told last, so the shop finds the new discounts and price raises already in place.
    if (NewShopScreen* shop = _newShopScreen.get()) shop->OnUpdateDiscountsResponse();
}

// ---- info events ----

void LobbyUI::RemoveShopAndVeteranEntries() {
    std::erase_if(_lastInfoEvents, [](const InfoEventData& e) { return e.IsVexiteEvent || e.IsVeteranEvent; });
}

// Merges the server's events into the list, drops those no longer sent, and then opens at most one
// dialog. If none opens, the tournament and hero path announcements get their turn.
void LobbyUI::OnLateReceiveInfoEventsResponse(ResponsePtr reply) {
    const auto* events = As<ops::InfoEventsResponse>(reply);
    if (!events) return;
    std::vector<std::string> keys;
    for (const ops::InfoEventsResponse::InfoEvent& event : events->infoEvents) {
        InfoEventData entry;
        entry.Key = std::to_string(event.id);
        entry.Caption = event.titleTextId;
        entry.Message = event.contentTextId;
        entry.ImageUrl = event.imageUrl;
        entry.LinkUrl = event.linkUrl;
        entry.LinkText = event.linkTextId;
        entry.DoLocalize = true;
        entry.IsVexiteEvent = VexitesShop::IsVexitesInfoEvent(event.titleTextId);
        entry.IsVeteranEvent = VeteranInfoEventsManager::IsVeteranInfoEvent(event.titleTextId);
        // Remembers every key of this reply for the clean-up that follows.
        keys.push_back(RefreshOrAddInfoEvent(entry).Key);
    }
    std::erase_if(_lastInfoEvents, [&keys](const InfoEventData& e) {
        // The two sale entries come from the discounts reply and never appear among these events,
        // so they must be spared here.
        return e.Key != "sale" && e.Key != "antisale" && std::find(keys.begin(), keys.end(), e.Key) == keys.end();
    });
    const bool dialogShown = IsShownObject(_eventInfoDialog.get()) || IsShownObject(_newEventInfoDialog.get());
    // With a dialog up or already wanted, the list is still refreshed but no second dialog is
    // opened.
    if (_wantsToShowInfo || dialogShown) {
        RemoveShopAndVeteranEntries();
        return;
    }
    if (!CanShowPopupMessage()) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    const int32_t today = GameUtilsCore::CurrentServerDay();
    const auto dayKey = [](const std::string& key) { return "info_event_dialog_day_" + key; };
    bool shown = false;
    // Runs over a copy, so the loop does not depend on the live list while dialogs are being
    // opened.
    for (const InfoEventData& entry : std::vector<InfoEventData>(_lastInfoEvents)) {
        if (entry.Key == "sale" || entry.Key == "antisale") {
            // Sale and price raise share one stored day, so only one of the two opens by itself on
            // a given day.
            if (preferences.GetInt("sale_dialog_day", -1) == today && preferences.HasKey("sale_dialog_day")) continue;
            QueueEventInfoDialog(entry);
            preferences.SetInt("sale_dialog_day", today);
            preferences.Save();
        } else if (entry.IsVeteranEvent) {
            if (!VeteranInfoEventsManager::NeedToShowVeteranInfoEvent(entry.Caption)) continue;
            ShowEventInfoDialog(entry.Caption, entry.Message, entry.ImageUrl, entry.LinkUrl, entry.LinkText, true, true);
        } else {
            if (entry.IsVexiteEvent && !VexitesShop::NeedToShowInfoEvent(entry.Caption)) continue;
            // The default of -1 stands for an event that has not been shown yet.
            if (preferences.GetInt(dayKey(entry.Key), -1) == today) continue;
            if (entry.IsVexiteEvent)
                ShowEventInfoDialog(entry.Caption, entry.Message, entry.ImageUrl, entry.LinkUrl, entry.LinkText, true,
                                    true);
            else
                ShowEventInfoDialog(entry, false, true);
            // Must be the same key that ShowEventInfoDialog writes, or the once-a-day rule splits
            // into two separate records.
            preferences.SetInt(dayKey(entry.Key), today);
            preferences.Save();
        }
        shown = true;
        // The first entry that qualifies ends the search, and the others wait for a later reply.
        break;
    }
    RemoveShopAndVeteranEntries();
    if (shown) return;
    AnnounceTournament();
    AnnounceHeroPath();
}

void LobbyUI::QueueEventInfoDialog(const InfoEventData& entry) {
    KorvaneCommon::UI::NewEventMessageBox* box = _newEventInfoDialog.get();
    KorvaneCommon::DialogsManager* dialogs = KorvaneCommon::DialogsManager::Instance();
    if (!box || !dialogs) return;
    const engine::Ref<LobbyUI> self(this);
    // The dialog manager decides when the callback runs. It therefore carries its own copy of the
    // entry and a Ref that is checked before use.
    dialogs->TryShowDialog(box, [self, entry] {
        if (LobbyUI* lobby = self.get()) lobby->ShowEventInfoDialog(entry, false, true);
    });
}

void LobbyUI::ShowEventInfoDialog(const InfoEventData& data, bool immediately, bool hideSideButtons) {
    // While this flag is set, new info events open no dialog and the rating prompt is held back.
    _wantsToShowInfo = true;
    // Stays -1 when the entry is no longer in the list, and then neither paging direction is
    // offered.
    _currentInfoEventIndex = -1;
    for (size_t i = 0; i < _lastInfoEvents.size(); ++i)
        if (_lastInfoEvents[i].Key == data.Key) _currentInfoEventIndex = static_cast<int32_t>(i);
    const int32_t last = static_cast<int32_t>(_lastInfoEvents.size()) - 1;
    // Paging back needs an index above 0, paging forward one below the last. With three entries,
    // index 0 offers only the next one and index 1 offers both.
    if (KorvaneCommon::UI::NewEventMessageBox* box = _newEventInfoDialog.get())
        box->Show(data.DoLocalize, data.Caption, data.Message, data.ImageUrl, data.LinkUrl, data.LinkText, immediately,
                  _currentInfoEventIndex > 0, _currentInfoEventIndex != -1 && _currentInfoEventIndex < last,
                  hideSideButtons, data.EndTime, data.EndTimeAction);
    // An entry without a key can't be remembered, so its showing is not recorded.
    if (data.Key.empty()) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    const int32_t today = GameUtilsCore::CurrentServerDay();
    const std::string key = "info_event_dialog_day_" + data.Key;
    // Preferences are written only when the stored day changes, so paging back and forth does not
    // save each time.
    if (preferences.GetInt(key, -1) != today) {
        preferences.SetInt(key, today);
        preferences.Save();
    }
}

// The index must be within the list, which the three callers check. The entry is copied so that it
// stays valid if the list changes while it is shown.
void LobbyUI::ShowInfoEventAt(size_t index) {
    const InfoEventData entry = _lastInfoEvents[index];
    ShowEventInfoDialog(entry, true, _lastInfoEvents.size() < 2);
}

void LobbyUI::ShowNextInfoEvent() {
    // An index of -1 leads to 0, so going forward from an unlisted entry opens the first one in
    // the list.
    const size_t next = static_cast<size_t>(_currentInfoEventIndex + 1);
    if (_currentInfoEventIndex >= -1 && next < _lastInfoEvents.size()) ShowInfoEventAt(next);
}

void LobbyUI::ShowPrevInfoEvent() {
    if (_currentInfoEventIndex > 0 && static_cast<size_t>(_currentInfoEventIndex - 1) < _lastInfoEvents.size())
        ShowInfoEventAt(static_cast<size_t>(_currentInfoEventIndex - 1));
}

void LobbyUI::ShowLastInfoEvent() {
    // Opens index 0, the entry with the lowest key, and does nothing when the list is empty.
    if (!_lastInfoEvents.empty()) ShowInfoEventAt(0);
}

// ---- after a screen switch ----

void LobbyUI::AfterScreenActivated() {
    const engine::Ref<LobbyUI> self(this);
    // At most one request is sent per switch. Discounts go first because their reply handler
    // requests suggestions anyway, and a waiting suggestions flag stays set for a later switch.
    if (_wantsToUpdateDiscounts) {
        _wantsToUpdateDiscounts = false;
        ServerRequest::UpdateDiscounts([self](ResponsePtr reply) {
            if (LobbyUI* lobby = self.get()) lobby->OnUpdateDiscountsResponse(std::move(reply));
        });
    } else if (_wantsToUpdateSuggestions) {
        _wantsToUpdateSuggestions = false;
        ServerRequest::RequestSuggestions([self](ResponsePtr reply) {
            if (LobbyUI* lobby = self.get()) lobby->OnReceiveSuggestionResponse(std::move(reply));
        });
    }
    std::string trigger;
    int32_t productId = -1, missionId = -1;
    if (CheckCanShowRateUsApp(trigger, productId, missionId))
        if (KorvaneCommon::UI::RateDialog* rate = _rateDialog.get()) rate->Toggle(true, trigger, missionId, productId);
}

// From 1 upwards the count must be a positive multiple: frequency 3 matches 3, 6 and 9. Any lower
// frequency matches only the first time, when the count is 1.
bool LobbyUI::MatchesFrequency(int32_t count, int32_t frequency) {
    if (frequency >= 1) return count >= 1 && count % frequency == 0;
    return count == 1;
}

// Checks the general conditions first and then the separate triggers. Several triggers can fire in
// one call, and the last one names the reason, while a product or mission id set earlier is kept.
// A successful check also writes preferences, so it should not be called merely to ask.
bool LobbyUI::CheckCanShowRateUsApp(std::string& trigger, int32_t& productId, int32_t& missionId) {
    trigger.clear();
    productId = -1;
    missionId = -1;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    // This early return and those below leave the mission, PVP and purchase flags set, so a later
    // call can still act on them.
    if (GameParameters::useCustomRateDialog == 0 || _wantsToShowInfo || !account || account->appRate != 0) return false;
    const double runMinutes = engine::Time::realtimeSinceStartup() / 60.0;
    if (runMinutes < GameParameters::startRateCooldown || !account->IsChallengeCompleted(GameParameters::rateUsReqChallengeId))
        return false;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt("UserEnterCounter", 0) < GameParameters::rateUsMinUserEnters) return false;
    // Stored as text because a time in milliseconds does not fit an integer preference. Text that
    // is not a number does not block the dialog.
    const std::string forcedBegin = preferences.GetString("RateForcedCooldownBegin", "0");
    int64_t forcedBeginMillis = 0;
    if (ParseInt64(forcedBegin, forcedBeginMillis)) {
        // The saturating subtraction keeps an extreme stored value from overflowing. A difference
        // of 5400000 milliseconds gives 90 minutes, which is still refused if the cooldown is 120.
        const int64_t minutesSince = korv::SubtractSaturated(GameUtilsCore::CurrentTime(), forcedBeginMillis) / 60000;
        if (minutesSince < GameParameters::rateUsForcedCooldown) return false;
    }
    bool fired = false;
    const float now = engine::Time::realtimeSinceStartup();
    if (::LobbyUI::IsReturnFromMission || ::LobbyUI::IsAfterPVP) {
        trigger = "GameplayTimer";
        const float lastLobby = preferences.GetFloat("LastLobbyTime", now);
        if ((now - lastLobby) / 60.0f > static_cast<float>(GameParameters::rateGameplayTime)) fired = true;
    }
    // A frequency of -1 switches this trigger off; the purchase and PVP triggers follow the same
    // rule.
    if (::LobbyUI::IsReturnFromMission && GameParameters::showRateAfterMissionFreq != -1) {
        const int32_t n = preferences.GetInt("TotalMissionsCompleted", 0);
        // The count must also differ from the one that last fired, so coming back to the lobby
        // with the same total does not ask twice.
        if (MatchesFrequency(n, GameParameters::showRateAfterMissionFreq) && n != preferences.GetInt("LastPVEWinCheck", 0)) {
            trigger = "Mission";
            fired = true;
            missionId = ::LobbyUI::_lastMissionId;
            preferences.SetInt("LastPVEWinCheck", n);
            preferences.Save();
        }
    }
    if (_isBuyForRealCompleted && GameParameters::showRateAfterBuyFreq != -1) {
        if (MatchesFrequency(preferences.GetInt("BuyForRealCounter", 0), GameParameters::showRateAfterBuyFreq)) {
            trigger = "Shop";
            fired = true;
            productId = ::LobbyUI::_lastBoughtProductId;
        }
    }
    if ((::LobbyUI::IsAfterPVP || ::LobbyUI::IsReturnFromMission) && GameParameters::showRateAfterPVPWins != -1) {
        const int32_t wins = preferences.GetInt("PlayerPVPWins", 0);
        // Wins have their own last-fired count, so missions and PVP don't suppress each other.
        if (MatchesFrequency(wins, GameParameters::showRateAfterPVPWins) && wins != preferences.GetInt("LastPVPWinCheck", 0)) {
            trigger = "PVP";
            fired = true;
            preferences.SetInt("LastPVPWinCheck", wins);
            preferences.Save();
        }
    }
    ::LobbyUI::IsAfterPVP = false;
    ::LobbyUI::IsReturnFromMission = false;
    // The flags are used up once the triggers have been evaluated, whether or not one fired, so
    // the same return or purchase is not counted again.
    _isBuyForRealCompleted = false;
    preferences.SetFloat("LastLobbyTime", now);
    preferences.Save();
    return fired;
}

}  // namespace korv::client
