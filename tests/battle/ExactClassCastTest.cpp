// The battle client's checked cast: an object of the asked class itself, of a
// class derived from it, of another class, and none.

#include <gtest/gtest.h>

#include "battle/ExactClassCast.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/SpawnEvent.h"

namespace korvane_exact_class_cast_test {

namespace Events = KorvaneServer::Events;
using korv::client::ExactClassCast;

TEST(ExactClassCastTest, GivesWhatTheCheckedCastGivesForEveryKindOfObject) {
    Events::CardUsedEvent used;
    Events::SpawnEvent spawn;
    Events::AbstractEvent* usedAsEvent = &used;
    Events::AbstractEvent* spawnAsEvent = &spawn;
    Events::AbstractEvent* none = nullptr;
    // The class itself, a base of the object's class, another class, and no object.
    EXPECT_EQ(ExactClassCast<Events::CardUsedEvent>(usedAsEvent), &used);
    EXPECT_EQ(ExactClassCast<Events::AbstractGameEvent>(usedAsEvent), static_cast<Events::AbstractGameEvent*>(&used));
    EXPECT_EQ(ExactClassCast<Events::CardUsedEvent>(spawnAsEvent), nullptr);
    EXPECT_EQ(ExactClassCast<Events::CardUsedEvent>(none), nullptr);
    // Each as korv::ClassCast answers.
    for (Events::AbstractEvent* object : {usedAsEvent, spawnAsEvent, none}) {
        EXPECT_EQ(ExactClassCast<Events::CardUsedEvent>(object), korv::ClassCast<Events::CardUsedEvent>(object));
        EXPECT_EQ(ExactClassCast<Events::SpawnEvent>(object), korv::ClassCast<Events::SpawnEvent>(object));
        EXPECT_EQ(ExactClassCast<Events::AbstractGameEvent>(object), korv::ClassCast<Events::AbstractGameEvent>(object));
    }
    // A constant object, as a constant.
    const Events::AbstractEvent* constant = spawnAsEvent;
    EXPECT_EQ(ExactClassCast<const Events::SpawnEvent>(constant), &spawn);
    EXPECT_EQ(ExactClassCast<const Events::CardUsedEvent>(constant), nullptr);
}

}  // namespace korvane_exact_class_cast_test
