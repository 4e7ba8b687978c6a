#pragma once
// The application's local reminders: whenever the application loses focus, a
// daily-reward reminder 24 hours later and a reminder for the end of the
// survival cooldown; every gain of focus (and every sign-in) cancels them all.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "shell/AbstractNotificationProvider.h"
#include "shell/SingletonCrossScene.h"

class Notifications : public SingletonCrossScene<Notifications> {
public:
    static constexpr const char* SINGLETON_NAME = "Notifications";

    static constexpr int64_t NOTIFICATION_TIME_24H = 86400;
    static constexpr int64_t MILLISECONDS = 1000;
    static constexpr int64_t SECONDS_IN_HOUR = 3600;
    static constexpr int64_t NIGHT_ENDS_HOUR = 8;
    static constexpr int64_t NIGHT_STARTS_HOUR = 22;

    enum class NotificationTags { NOTI_24_HOURS = 0, NOTI_MATES_RESTED = 1, NOTI_SURVIVAL_COOLDOWN = 2, NOTI_FRIDAY_GIFT_BOX = 3 };

    // Tells the end of the survival cooldown in server-clock milliseconds, 0 when none runs.
    using SurvivalCooldownSource = std::function<int64_t()>;
    // Installs another source in place of the cooldown manager's survival timer
    // (which is read when none is installed); for tests of the reminders alone.
    static void SetSurvivalCooldownSource(SurvivalCooldownSource source);

    // Once: makes the device's provider and initialises it with notifications allowed.
    static void Initialize();
    // Initialises when needed and cancels every scheduled notification of the application.
    static void DropAllLocalNotifications();
    // The provider in use; null before Initialize.
    static AbstractNotificationProvider* provider() { return _notificationProvider.get(); }

    void SetAllLocalNotifications();
    // Cancels every id kept under the tag.
    void DropLocalNotification(NotificationTags tag);
    int64_t GetSurvivalCooldownTime() const;
    // A reminder at notiTime (server clock), silent when it falls in the local night; nothing
    // when notiTime is not after serverTime.
    void SetLocalNotificationByTimeInMs(int64_t serverTime, int64_t notiTime, NotificationTags tag,
                                        const std::string& messageId, const std::string& titleId);
    // Schedules alarmTime seconds from now and keeps the id under the tag.
    void SetLocalNotification(NotificationTags tag, int64_t alarmTime, const std::string& title,
                              const std::string& message, bool isSilent);

    // The ids kept under a tag, in the order they were scheduled.
    std::vector<std::string> NotificationIds(NotificationTags tag) const;

    // Forgets the provider and the cooldown source.
    static void ResetForTests();

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    static inline std::unique_ptr<AbstractNotificationProvider> _notificationProvider;
    static inline SurvivalCooldownSource survivalCooldown_;
    korv::Dictionary<NotificationTags, korv::HashSet<std::string>> _notificationIds;
};
