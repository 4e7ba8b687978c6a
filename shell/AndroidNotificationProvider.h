#pragma once
// Local notifications on the device's notification service, on two channels:
// the standard one and a silent one for the night.

#include "engine/maths/Color.h"
#include "shell/AbstractNotificationProvider.h"

class AndroidNotificationProvider : public AbstractNotificationProvider {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_NAME = "velmora_notifications";
    static constexpr const char* NOTIFICATION_NIGHT_CHANNEL_NAME = "velmora_night_notifications";
    // The accent colour of every notification.
    static constexpr korv::engine::Color32 _bgColor{255, 68, 68, 255};

    // Once: the base initialisation and the registration of the two channels.
    void Initialize(bool isPushNotificationsAllowed) override;
    // On the night channel when silent, else on the standard one; the service's id as decimal text.
    std::string SetLocalNotifications(const std::string& title, const std::string& pushText,
                                      int64_t notificationTimeInSeconds, bool isSilent) override;
    // An id that is no integer is ignored.
    void DisableNotification(const std::string& id) override;
    void DisableAllNotifications() override;
};
