/*
 * Schedules and cancels local notifications through the engine's LocalNotifications. Initialize
 * registers the two channels, and SetLocalNotifications then picks one of them by name. The id
 * makes a round trip as text: scheduling turns the service's integer into a string, and
 * DisableNotification parses that string back before it cancels.
 */
#include "shell/AndroidNotificationProvider.h"

#include "core/Exceptions.h"
#include "core/TextUtils.h"
#include "engine/platform/LocalNotifications.h"

namespace engine = korv::engine;

void AndroidNotificationProvider::Initialize(bool isPushNotificationsAllowed) {
    if (IsInitialized()) return;
    AbstractNotificationProvider::Initialize(isPushNotificationsAllowed);
    engine::LocalNotifications::RegisterChannel(
        {NOTIFICATION_CHANNEL_NAME, "Velmora Channel", "Standard notifications", engine::NotificationImportance::Default});
    engine::LocalNotifications::RegisterChannel({NOTIFICATION_NIGHT_CHANNEL_NAME, "Velmora Silent Channel",
                                                 "Silent notifications", engine::NotificationImportance::Low});
}

std::string AndroidNotificationProvider::SetLocalNotifications(const std::string& title, const std::string& pushText,
                                                               int64_t notificationTimeInSeconds, bool isSilent) {
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = pushText;
    notification.fireInSeconds = notificationTimeInSeconds;
    notification.color = _bgColor.ToColor();
    // Silence comes from the channel, registered with Low importance in Initialize; no other field
    // of the notification differs.
    notification.channel = isSilent ? NOTIFICATION_NIGHT_CHANNEL_NAME : NOTIFICATION_CHANNEL_NAME;
    const int id = engine::LocalNotifications::Schedule(notification);
    // -1: the service scheduled nothing, so there is no id to keep.
    return id < 0 ? std::string() : std::to_string(id);
}

void AndroidNotificationProvider::DisableNotification(const std::string& id) {
    int32_t value = 0;
    try {
        // Only FormatException is swallowed; an exception of another type from the parse would
        // reach the caller.
        value = korv::ParseInt32(id);
    } catch (const korv::FormatException&) {
        return;
    }
    engine::LocalNotifications::Cancel(value);
}

void AndroidNotificationProvider::DisableAllNotifications() { engine::LocalNotifications::CancelAll(); }
