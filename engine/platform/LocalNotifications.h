#pragma once
// Local notifications, recorded: channels, and notifications scheduled on
// them with a title, a text, a fire time, a colour and a channel, each given
// an integer id (1, 2, ... per process); cancel one or all.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/Color.h"

namespace korv::engine {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    // Seconds from the moment it was scheduled.
    int64_t fireInSeconds = 0;
    Color color;
    std::string channel;
};

struct ScheduledNotification {
    int id;
    LocalNotification notification;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static const std::vector<NotificationChannel>& channels();
    // The notification's id; -1 (nothing scheduled) for a channel not registered.
    static int Schedule(const LocalNotification& notification);
    static bool Cancel(int id);
    static void CancelAll();
    static const std::vector<ScheduledNotification>& scheduled();
    static void ResetForTests();
};

}  // namespace korv::engine
