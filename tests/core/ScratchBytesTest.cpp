// Byte buffers lent per thread: each lease starts empty, nested leases hold
// buffers of their own, and a buffer handed back is lent again with its room.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/ScratchBytes.h"

namespace korvane_scratch_bytes_test {

TEST(ScratchBytesTest, ABufferHandedBackIsLentAgainEmptyWithItsRoom) {
    const uint8_t* grown = nullptr;
    size_t room = 0;
    {
        korv::ScratchBytes first;
        first->assign(4096, 7);
        grown = first->data();
        room = first->capacity();
    }
    korv::ScratchBytes again;
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->data(), grown);
    EXPECT_GE(again->capacity(), room);
}

TEST(ScratchBytesTest, NestedLeasesHoldBuffersOfTheirOwn) {
    korv::ScratchBytes outer;
    outer->assign(64, 1);
    {
        korv::ScratchBytes inner;
        EXPECT_TRUE(inner->empty());
        inner->assign(64, 2);
        EXPECT_NE(inner->data(), outer->data());
    }
    EXPECT_EQ(outer->size(), 64u);
    for (uint8_t b : *outer) EXPECT_EQ(b, 1);
}

TEST(ScratchBytesTest, ABufferGrownPastTheLargestKeptIsLetGo) {
    const uint8_t* huge = nullptr;
    {
        korv::ScratchBytes big;
        big->resize(korv::ScratchBytes::kLargestKept + 1);
        huge = big->data();
    }
    korv::ScratchBytes next;
    EXPECT_LE(next->capacity(), korv::ScratchBytes::kLargestKept);
    EXPECT_NE(next->data(), huge);
}

}  // namespace korvane_scratch_bytes_test
