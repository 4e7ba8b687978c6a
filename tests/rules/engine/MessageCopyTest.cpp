// The engine's copy of a message is what its wire form reads back to, also for
// a message the keyed copy refuses: it takes the bytes' way, logs as that way
// logs and still comes back.

#include <gtest/gtest.h>

#include <memory>

#include "core/Log.h"
#include "data/serialization/SerializerTestClasses.h"
#include "rules/engine/MessageCopy.h"

namespace korvane_message_copy_test {

TEST(MessageCopyTest, AnObjectHoldingAClassWithoutTheMarkerLogsAndStillComesBack) {
    sertest::UnmarkedHolder holder;
    holder.plain = std::make_unique<sertest::Unmarked>();
    holder.plain->value = 5;
    CapturingLogSink log;
    const std::unique_ptr<sertest::UnmarkedHolder> copy = KorvaneServer::CopyMessage(holder);
    EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->plain, nullptr);
    EXPECT_NE(copy->plain.get(), holder.plain.get());
    EXPECT_EQ(copy->plain->value, 5);
}

TEST(MessageCopyTest, AMarkedObjectComesBackWithoutALog) {
    sertest::Inbox inbox = sertest::FullInbox();
    inbox.shape = std::make_unique<sertest::Shape>();  // of the declared class: no class id to bind
    inbox.shape->id = 4;
    CapturingLogSink log;
    const std::unique_ptr<sertest::Inbox> copy = KorvaneServer::CopyMessage(inbox);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->number, 12);
    EXPECT_EQ(copy->inner.id, 8);
    ASSERT_NE(copy->shape, nullptr);
    EXPECT_EQ(copy->shape->id, 4);
}

}  // namespace korvane_message_copy_test
