/*
 * Schedules local reminders when the application loses focus and cancels them when it regains it.
 * The provider is created on first need, and the ids it returns are kept per tag so that one kind
 * can be dropped alone. The survival reminder takes its end time from an installed source or from
 * the cooldown manager, and is muted at night.
 */
#include "shell/Notifications.h"

#include "core/DateTimeUtils.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/World.h"
#include "shell/AndroidNotificationProvider.h"
#include "shell/CooldownManager.h"

void Notifications::SetSurvivalCooldownSource(SurvivalCooldownSource source) { survivalCooldown_ = std::move(source); }

void Notifications::Initialize() {
    // Makes repeated calls harmless, which the other methods rely on when they call this first.
    if (_notificationProvider) return;
    _notificationProvider = std::make_unique<AndroidNotificationProvider>();
    _notificationProvider->Initialize(true);
}

void Notifications::DropAllLocalNotifications() {
    Initialize();
    _notificationProvider->DisableAllNotifications();
}

void Notifications::OnApplicationFocus(bool hasFocus) {
    Initialize();
    if (hasFocus) {
        DropAllLocalNotifications();
    } else if (_notificationProvider->IsInitialized() && _notificationProvider->IsNotificationsAllowed()) {
        SetAllLocalNotifications();
    }
}

void Notifications::SetAllLocalNotifications() {
    // The time is a delay, so the daily reminder counts from the moment the player leaves.
    SetLocalNotification(NotificationTags::NOTI_24_HOURS, NOTIFICATION_TIME_24H, "Velmora",
                         LocalizationUtils::LocalizeText("notification_text_daily_reward"), true);
    SetLocalNotificationByTimeInMs(GameUtilsCore::CurrentServerTime(), GetSurvivalCooldownTime(),
                                   NotificationTags::NOTI_SURVIVAL_COOLDOWN, "notification_text_survival_cooldown",
                                   "Velmora: Survival");
}

void Notifications::DropLocalNotification(NotificationTags tag) {
    const korv::HashSet<std::string>* ids = _notificationIds.Find(tag);
    // Without a provider there is nothing to cancel, so none is created here.
    if (!ids || !_notificationProvider) return;
    for (const std::string& id : *ids) _notificationProvider->DisableNotification(id);
}

int64_t Notifications::GetSurvivalCooldownTime() const {
    // An installed source wins and needs no world. Without a source, world or manager the time is
    // 0, which is not later than a positive server time, so no reminder is set.
    if (survivalCooldown_) return survivalCooldown_();
    if (!korv::engine::World::CurrentOrNull()) return 0;
    CooldownManager* cooldowns = CooldownManager::Instance();
    return cooldowns ? cooldowns->GetSurvivalModeCooldownTime() : 0;
}

void Notifications::SetLocalNotificationByTimeInMs(int64_t serverTime, int64_t notiTime, NotificationTags tag,
                                                   const std::string& messageId, const std::string& titleId) {
    // A cooldown that has ended, or ends right now, gets no reminder.
    if (notiTime <= serverTime) return;
    // Whole seconds; the integer division drops the rest.
    const int64_t delay = (notiTime - serverTime) / MILLISECONDS;
    const int64_t dayMillis = KorvaneServer::DateTimeUtils::MILLISECONDS_IN_DAY;
    // Remaining time plus the local clock gives the local moment of firing, and the remainder
    // gives its time of day: at 22:00 with 5 hours left, 27 hours leave 3:00. Only the difference
    // of the two server times is used, so the device clock may disagree with the server's.
    const int64_t timeOfDay = (notiTime - serverTime + GameUtilsCore::CurrentTimeLocal()) % dayMillis;
    // The quiet period runs over midnight, hence "or": before the morning hour or from the evening
    // hour on. The evening hour itself is silent, the morning hour is not.
    const bool silent = timeOfDay < NIGHT_ENDS_HOUR * SECONDS_IN_HOUR * MILLISECONDS ||
                        timeOfDay >= NIGHT_STARTS_HOUR * SECONDS_IN_HOUR * MILLISECONDS;
    SetLocalNotification(tag, delay, LocalizationUtils::LocalizeText(titleId),
                         LocalizationUtils::LocalizeText(messageId), silent);
}

void Notifications::SetLocalNotification(NotificationTags tag, int64_t alarmTime, const std::string& title,
                                         const std::string& message, bool isSilent) {
    Initialize();
    korv::HashSet<std::string>& ids = _notificationIds[tag];
    const std::string id = _notificationProvider->SetLocalNotifications(title, message, alarmTime, isSilent);
    // An empty id can't be cancelled later, so it isn't kept.
    if (!id.empty()) ids.Add(id);
    Log::Debug(korv::Format("Set notifictaion: {0} at {1}", message, alarmTime));
}

std::vector<std::string> Notifications::NotificationIds(NotificationTags tag) const {
    std::vector<std::string> result;
    // Find adds no entry for an unknown tag, which keeps this method const; the result is then
    // empty.
    if (const korv::HashSet<std::string>* ids = _notificationIds.Find(tag))
        for (const std::string& id : *ids) result.push_back(id);
    return result;
}

void Notifications::ResetForTests() {
    _notificationProvider.reset();
    survivalCooldown_ = nullptr;
}
