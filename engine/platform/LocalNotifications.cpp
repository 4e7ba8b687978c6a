/*
 * Keeps notification channels and scheduled notifications in one process-wide record, without
 * passing them on to the platform. A channel has to be registered before Schedule accepts a
 * notification for it.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>

namespace korv::engine {

namespace {

struct NotificationState {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int lastId = 0;
};
NotificationState& S() {
    static NotificationState state;
    return state;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& c : S().channels)
        if (c.id == channel.id) {
            // Replaced in place: the channel keeps its position, and notifications name it by id,
            // so they now refer to the new settings.
            c = channel;
            return;
        }
    S().channels.push_back(channel);
}

const std::vector<NotificationChannel>& LocalNotifications::channels() { return S().channels; }

int LocalNotifications::Schedule(const LocalNotification& notification) {
    bool known = std::any_of(S().channels.begin(), S().channels.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channel; });
    if (!known) return -1;
    // Counted up only after the channel check, so a refusal uses no number; cancelling does not
    // give numbers back.
    int id = ++S().lastId;
    S().scheduled.push_back({id, notification});
    return id;
}

bool LocalNotifications::Cancel(int id) {
    return std::erase_if(S().scheduled, [id](const ScheduledNotification& n) { return n.id == id; }) > 0;
}

void LocalNotifications::CancelAll() { S().scheduled.clear(); }
const std::vector<ScheduledNotification>& LocalNotifications::scheduled() { return S().scheduled; }
// Also sets the counter back, so the next id is 1.
void LocalNotifications::ResetForTests() { S() = NotificationState(); }

}  // namespace korv::engine
