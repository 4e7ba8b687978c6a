#pragma once
// Builds and parses parameter files (int32 count, then key-value pairs) for the
// parameter tests.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"

template <class V>
using ParameterEntries = std::vector<std::pair<std::string, V>>;

template <class V>
korv::Bytes ParameterFile(const ParameterEntries<V>& entries) {
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    writer.Write(static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        writer.Write(key);
        writer.Write(value);
    }
    return stream.ToArray();
}

// The pairs of a written file; fails the test when bytes follow the last pair.
template <class V>
ParameterEntries<V> ReadParameterFile(const korv::Bytes& bytes) {
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    ParameterEntries<V> entries(static_cast<size_t>(reader.ReadInt32()));
    for (auto& [key, value] : entries) {
        key = reader.ReadString();
        if constexpr (std::is_same_v<V, int32_t>) value = reader.ReadInt32();
        else value = reader.ReadString();
    }
    EXPECT_TRUE(reader.AtEnd()) << "bytes after the last pair";
    return entries;
}

// A stream that hands out at most one byte per read, so that readers take their
// streaming path rather than decoding in place.
class TrickleStream : public korv::Stream {
public:
    explicit TrickleStream(korv::Bytes bytes) : bytes_(std::move(bytes)) {}
    size_t Read(uint8_t* buffer, size_t count) override {
        if (count == 0 || position_ >= bytes_.size()) return 0;
        *buffer = bytes_[position_++];
        return 1;
    }

private:
    korv::Bytes bytes_;
    size_t position_ = 0;
};
