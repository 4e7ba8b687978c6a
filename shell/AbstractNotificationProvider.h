#pragma once
// The base of a platform's local-notification service: schedules one
// notification at a time on the device and cancels them by id or all at once.

#include <cstdint>
#include <string>

class AbstractNotificationProvider {
public:
    virtual ~AbstractNotificationProvider() = default;

    bool IsInitialized() const { return isInitialized_; }
    bool IsNotificationsAllowed() const { return isNotificationsAllowed_; }

    // Marks the provider initialised and keeps whether notifications are allowed.
    virtual void Initialize(bool isPushNotificationsAllowed) {
        isInitialized_ = true;
        isNotificationsAllowed_ = isPushNotificationsAllowed;
    }
    // Schedules one notification the given seconds from now; returns its id as text.
    virtual std::string SetLocalNotifications(const std::string& title, const std::string& pushText,
                                              int64_t notificationTimeInSeconds, bool isSilent) = 0;
    virtual void DisableNotification(const std::string& id) = 0;
    virtual void DisableAllNotifications() = 0;

private:
    bool isInitialized_ = false;
    bool isNotificationsAllowed_ = false;
};
