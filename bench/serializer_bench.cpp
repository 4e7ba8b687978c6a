// Serializer throughput: a protocol message round trip and a row-record round trip.
// The protocol round trip has msgpack-c's struct round trip of the same content
// as its peer, in named-field (map) and array form.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

#include <msgpack.hpp>

#include "bench/AllocationCount.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "protocol/net/Frame.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::ClassBuilder;
using korv::ClassInfo;
using korv::SendableMarker;

// Round trips of one fixed message are timed along several paths: object to value table and back,
// object to wire bytes and back with or without a table between, and the same content through
// msgpack-c. A separate benchmark saves and loads a wide row record through a memory stream. The
// korv types describe their fields in a static class info, while the peer types list theirs in
// macros. Both sides fill in the same values by separate code, so a change to the message has to
// be made on both for the figures to stay comparable.
struct BenchItem : korv::Serializable {
    int32_t id = 0;
    int32_t count = 0;
    std::string name;
    KORV_SERIALIZABLE(BenchItem)
};
// The info is built on the first call and kept for the life of the program, so the loops don't pay
// for it again. Fields are bound by member pointer, and each has its own number; a new member has
// to be added here to be part of the description.
const ClassInfo& BenchItem::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<BenchItem>("BenchItem", "Bench.BenchItem", SendableMarker::Own)
                                      .Field<&BenchItem::id>("id", 0)
                                      .Field<&BenchItem::count>("count", 1)
                                      .Field<&BenchItem::name>("name", 2)
                                      .Build();
    return info;
}

// A message of 20 fields: numbers, texts, an int array, a simple dictionary and nested objects.
struct BenchMessage : korv::Serializable {
    int32_t a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
    float f0 = 0, f1 = 0;
    bool b0 = false, b1 = false;
    std::string s0, s1, s2;
    std::vector<int32_t> ints;
    korv::Dictionary<int32_t, int32_t> counts;
    // Either may be null, which is why the class info registers them with Optional rather than
    // Field. Being unique_ptr members, they also make the message impossible to copy.
    std::unique_ptr<BenchItem> first, second;
    korv::List<BenchItem> items;
    KORV_SERIALIZABLE(BenchMessage)
};
// Numbers 0 to 19 follow the order of KORV_PEER_MESSAGE_FIELDS, so a field has the same position
// here as in the peer's array form; items, for example, is 19 in both.
const ClassInfo& BenchMessage::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<BenchMessage>("BenchMessage", "Bench.BenchMessage", SendableMarker::Own)
                                      .Field<&BenchMessage::a0>("a0", 0)
                                      .Field<&BenchMessage::a1>("a1", 1)
                                      .Field<&BenchMessage::a2>("a2", 2)
                                      .Field<&BenchMessage::a3>("a3", 3)
                                      .Field<&BenchMessage::a4>("a4", 4)
                                      .Field<&BenchMessage::a5>("a5", 5)
                                      .Field<&BenchMessage::a6>("a6", 6)
                                      .Field<&BenchMessage::a7>("a7", 7)
                                      .Field<&BenchMessage::f0>("f0", 8)
                                      .Field<&BenchMessage::f1>("f1", 9)
                                      .Field<&BenchMessage::b0>("b0", 10)
                                      .Field<&BenchMessage::b1>("b1", 11)
                                      .Field<&BenchMessage::s0>("s0", 12)
                                      .Field<&BenchMessage::s1>("s1", 13)
                                      .Field<&BenchMessage::s2>("s2", 14)
                                      .Field<&BenchMessage::ints>("ints", 15)
                                      .Field<&BenchMessage::counts>("counts", 16)
                                      .Optional<&BenchMessage::first>("first", 17)
                                      .Optional<&BenchMessage::second>("second", 18)
                                      .Field<&BenchMessage::items>("items", 19)
                                      .Build();
    return info;
}

// MakeItem(10) gives id 10, count 30 and name "item_10". PeerRoundTrip repeats this rule in a
// lambda for its own item type.
BenchItem MakeItem(int32_t i) {
    BenchItem item;
    item.id = i;
    item.count = i * 3;
    item.name = "item_" + std::to_string(i);
    return item;
}

// Shared with PeerRoundTrip so that both messages carry equally long int arrays; the last value is
// 49 * 7 = 343.
constexpr int kInts = 50;

// Both optional items are present and every container is filled, so no part of the message is
// skipped for being empty. The counts run from 0 -> 0 to 3 -> 30, and the items have ids 10 to 13.
// PeerRoundTrip must assign the same values.
BenchMessage MakeMessage() {
    BenchMessage m;
    m.a0 = 1, m.a1 = 2, m.a2 = 3, m.a3 = 4, m.a4 = 5, m.a5 = 6, m.a6 = 7, m.a7 = 8;
    m.f0 = 0.5f, m.f1 = 33.3f;
    m.b0 = true;
    m.s0 = "alpha", m.s1 = "a somewhat longer text field", m.s2 = "gamma";
    for (int i = 0; i < kInts; ++i) m.ints.push_back(i * 7);
    for (int i = 0; i < 4; ++i) m.counts.Add(i, i * 10);
    m.first = std::make_unique<BenchItem>(MakeItem(1));
    m.second = std::make_unique<BenchItem>(MakeItem(2));
    for (int i = 0; i < 4; ++i) m.items.push_back(MakeItem(10 + i));
    return m;
}

void BM_ProtocolRoundTrip(benchmark::State& state) {
    const BenchMessage m = MakeMessage();
    // Created after the message, so that building the message stays outside the counted span.
    const korv::bench::AllocationCounter allocations;
    for (auto _ : state) {
        // No bytes are made here: the table itself is handed back to the reader. Dereferencing it
        // requires ToData to have returned a value.
        std::optional<korv::DataTable> table = Serializer::ToData(m);
        BenchMessage back;
        Serializer::FromData(&*table, back);
        // Using a value from the decoded object keeps the compiler from treating the result as
        // unused.
        benchmark::DoNotOptimize(back.items.size());
    }
    korv::bench::ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtocolRoundTrip);

// The same message through its wire bytes, as the network carries it: object,
// request frame, object, through the frame codec's object path.
void BM_WireRoundTrip(benchmark::State& state) {
    const BenchMessage m = MakeMessage();
    const korv::bench::AllocationCounter allocations;
    size_t bytes = 0;
    for (auto _ : state) {
        const korv::Bytes wire = korv::net::EncodeRequest(1, korv::net::RequestFlags::Reliable, 0, m);
        // The message never changes, so keeping the last iteration's size is enough for the
        // counter.
        bytes = wire.size();
        BenchMessage back;
        // The decoder is given what follows the frame header, so kFrameHeaderBytes are skipped
        // first. The span only refers to the bytes in wire, which must stay alive during the call.
        korv::net::DecodeFrame(std::span(wire).subspan(korv::net::kFrameHeaderBytes), back);
        benchmark::DoNotOptimize(back.items.size());
    }
    korv::bench::ReportAllocations(state, allocations);
    // This size includes the frame header and whatever else the request frame adds, whereas the
    // peers' "bytes" counter covers the packed message alone.
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WireRoundTrip);

// The same bytes through the frame's value table: object, table, request frame,
// table, object.
void BM_WireRoundTripThroughTables(benchmark::State& state) {
    const BenchMessage m = MakeMessage();
    const korv::bench::AllocationCounter allocations;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<korv::DataTable> sent = Serializer::ToData(m);
        // The table is passed by pointer here, where BM_WireRoundTrip passes the object. Apart
        // from that and the table step on the way back, the two loops are alike, so their
        // difference shows what the tables cost.
        const korv::Bytes wire = korv::net::EncodeRequest(1, korv::net::RequestFlags::Reliable, 0, &*sent);
        bytes = wire.size();
        const korv::net::Frame frame = korv::net::DecodeFrame(std::span(wire).subspan(korv::net::kFrameHeaderBytes));
        BenchMessage back;
        // Reads from the table held inside frame, so the frame has to outlive this call.
        Serializer::FromData(&frame.table, back);
        benchmark::DoNotOptimize(back.items.size());
    }
    korv::bench::ReportAllocations(state, allocations);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WireRoundTripThroughTables);

// The peer: the same logical message as msgpack-c structs, packed into bytes,
// unpacked and converted back. Map form names every field; array form does not.
// (std::map is msgpack-c's own dictionary adaptor.)
#define KORV_PEER_ITEM_FIELDS id, count, name
// Each name must be a member declared by KORV_PEER_MESSAGE_BODY. A member left out here would
// still compile but would not be packed. In array form the order is the format: a0 is element 0
// and items is element 19.
#define KORV_PEER_MESSAGE_FIELDS \
    a0, a1, a2, a3, a4, a5, a6, a7, f0, f1, b0, b1, s0, s1, s2, ints, counts, first, second, items

// Only declared, since the two specializations are the only forms. A macro can't choose by a
// template argument, so each form needs its own struct with its own MSGPACK_DEFINE line.
template <bool Map>
struct PeerItem;
template <>
struct PeerItem<true> {
    int32_t id = 0, count = 0;
    std::string name;
    // Packs a map whose keys are the field names, so the texts "id", "count" and "name" are
    // written again for every item.
    MSGPACK_DEFINE_MAP(KORV_PEER_ITEM_FIELDS)
};
template <>
struct PeerItem<false> {
    int32_t id = 0, count = 0;
    std::string name;
    // Packs the three values as an array, matched by position when read back.
    MSGPACK_DEFINE(KORV_PEER_ITEM_FIELDS)
};

// Takes the item type as a parameter so that a message can nest items of its own form.
// std::optional stands where BenchMessage has unique_ptr; msgpack-c packs an empty one as nil.
#define KORV_PEER_MESSAGE_BODY(Item)                          \
    int32_t a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0; \
    float f0 = 0, f1 = 0;                                     \
    bool b0 = false, b1 = false;                              \
    std::string s0, s1, s2;                                   \
    std::vector<int32_t> ints;                                \
    std::map<int32_t, int32_t> counts;                        \
    std::optional<Item> first, second;                        \
    std::vector<Item> items;

// Map form at both levels: the message and its nested items all carry their field names.
struct PeerMapMessage {
    KORV_PEER_MESSAGE_BODY(PeerItem<true>)
    MSGPACK_DEFINE_MAP(KORV_PEER_MESSAGE_FIELDS)
};
// Array form at both levels, so no field name is written anywhere in the message.
struct PeerArrayMessage {
    KORV_PEER_MESSAGE_BODY(PeerItem<false>)
    MSGPACK_DEFINE(KORV_PEER_MESSAGE_FIELDS)
};

// Item must be the item type that Message was declared with, because the results of the lambda are
// assigned straight to its members. The body is written once for both forms, so they differ only
// in how they are packed.
template <class Message, class Item>
void PeerRoundTrip(benchmark::State& state) {
    auto item = [](int32_t i) {
        Item made;
        made.id = i;
        made.count = i * 3;
        made.name = "item_" + std::to_string(i);
        return made;
    };
    Message m;
    // From here to the items, the values repeat those of MakeMessage.
    m.a0 = 1, m.a1 = 2, m.a2 = 3, m.a3 = 4, m.a4 = 5, m.a5 = 6, m.a6 = 7, m.a7 = 8;
    m.f0 = 0.5f, m.f1 = 33.3f;
    m.b0 = true;
    m.s0 = "alpha", m.s1 = "a somewhat longer text field", m.s2 = "gamma";
    for (int i = 0; i < kInts; ++i) m.ints.push_back(i * 7);
    for (int i = 0; i < 4; ++i) m.counts.emplace(i, i * 10);
    m.first = item(1);
    m.second = item(2);
    for (int i = 0; i < 4; ++i) m.items.push_back(item(10 + i));

    const korv::bench::AllocationCounter allocations;
    size_t size = 0;
    for (auto _ : state) {
        // A new buffer in each iteration, so its allocation and growth are part of the measured
        // cost, just as the wire benchmarks make new bytes each time.
        msgpack::sbuffer bytes;
        msgpack::pack(bytes, m);
        size = bytes.size();
        // The handle owns the memory behind the unpacked object, so it must live until convert has
        // filled the message. convert throws a type error if the unpacked data doesn't fit the
        // message's types.
        msgpack::object_handle unpacked = msgpack::unpack(bytes.data(), bytes.size());
        Message back;
        unpacked.get().convert(back);
        benchmark::DoNotOptimize(back.items.size());
    }
    korv::bench::ReportAllocations(state, allocations);
    state.counters["bytes"] = static_cast<double>(size);
    state.SetItemsProcessed(state.iterations());
}

void BM_MsgpackMapRoundTrip(benchmark::State& state) { PeerRoundTrip<PeerMapMessage, PeerItem<true>>(state); }
BENCHMARK(BM_MsgpackMapRoundTrip);

void BM_MsgpackArrayRoundTrip(benchmark::State& state) { PeerRoundTrip<PeerArrayMessage, PeerItem<false>>(state); }
BENCHMARK(BM_MsgpackArrayRoundTrip);

// A design row of 30 columns.
struct BenchRow : korv::Serializable {
    // Ten numbers, six texts, four flags, four int arrays, four floats, a date and an enum make up
    // the 30 columns.
    int32_t i0 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0;
    std::string s0, s1, s2, s3, s4, s5;
    bool b0 = false, b1 = false, b2 = false, b3 = false;
    std::vector<int32_t> v0, v1, v2, v3;
    float f0 = 0, f1 = 0, f2 = 0, f3 = 0;
    korv::DateTime when;
    SendableMarker kind = SendableMarker::None;
    KORV_SERIALIZABLE(BenchRow)
};
// Unlike the message classes, every field here has the number 0, so the numbers can't tell the
// columns apart; the names do. Each name is given twice, the second time as an extra argument that
// the message classes leave out. No marker is passed to the builder either.
const ClassInfo& BenchRow::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<BenchRow>("BenchRow", "Bench.BenchRow")
                                      .Field<&BenchRow::i0>("i0", 0, "i0")
                                      .Field<&BenchRow::i1>("i1", 0, "i1")
                                      .Field<&BenchRow::i2>("i2", 0, "i2")
                                      .Field<&BenchRow::i3>("i3", 0, "i3")
                                      .Field<&BenchRow::i4>("i4", 0, "i4")
                                      .Field<&BenchRow::i5>("i5", 0, "i5")
                                      .Field<&BenchRow::i6>("i6", 0, "i6")
                                      .Field<&BenchRow::i7>("i7", 0, "i7")
                                      .Field<&BenchRow::i8>("i8", 0, "i8")
                                      .Field<&BenchRow::i9>("i9", 0, "i9")
                                      .Field<&BenchRow::s0>("s0", 0, "s0")
                                      .Field<&BenchRow::s1>("s1", 0, "s1")
                                      .Field<&BenchRow::s2>("s2", 0, "s2")
                                      .Field<&BenchRow::s3>("s3", 0, "s3")
                                      .Field<&BenchRow::s4>("s4", 0, "s4")
                                      .Field<&BenchRow::s5>("s5", 0, "s5")
                                      .Field<&BenchRow::b0>("b0", 0, "b0")
                                      .Field<&BenchRow::b1>("b1", 0, "b1")
                                      .Field<&BenchRow::b2>("b2", 0, "b2")
                                      .Field<&BenchRow::b3>("b3", 0, "b3")
                                      .Field<&BenchRow::v0>("v0", 0, "v0")
                                      .Field<&BenchRow::v1>("v1", 0, "v1")
                                      .Field<&BenchRow::v2>("v2", 0, "v2")
                                      .Field<&BenchRow::v3>("v3", 0, "v3")
                                      .Field<&BenchRow::f0>("f0", 0, "f0")
                                      .Field<&BenchRow::f1>("f1", 0, "f1")
                                      .Field<&BenchRow::f2>("f2", 0, "f2")
                                      .Field<&BenchRow::f3>("f3", 0, "f3")
                                      .Field<&BenchRow::when>("when", 0, "when")
                                      .Field<&BenchRow::kind>("kind", 0, "kind")
                                      .Build();
    return info;
}

void BM_RowRecordRoundTrip(benchmark::State& state) {
    // Only some columns are set. The rest keep their defaults, such as zero for i1 and empty for
    // s2 and v1, so the row mixes filled and empty columns.
    BenchRow row;
    row.i0 = 1, row.i5 = 500, row.i9 = -9;
    row.s0 = "unit_name", row.s1 = "localized_title_key", row.s5 = "icon";
    row.b1 = true;
    row.v0 = {1, 2, 3, 4}, row.v2 = {10, 20};
    row.f0 = 0.25f, row.f3 = 1.5f;
    row.when = korv::DateTime::FromParts(2024, 5, 17, 8, 30, 0);
    row.kind = SendableMarker::Own;

    korv::MemoryStream stream;
    for (auto _ : state) {
        // Starting from an empty stream keeps each iteration's record from being added to the one
        // before.
        stream = korv::MemoryStream();
        {
            // The inner scope ends the writer's life before the stream is rewound and read.
            korv::BinaryWriter writer(stream);
            Serializer::Save(row, writer);
        }
        // Writing leaves the position behind the record; without this step, loading would start at
        // the end of the data.
        stream.SetPosition(0);
        BenchRow back;
        {
            korv::BinaryReader reader(stream);
            Serializer::Load(back, reader);
        }
        // Should come back as 500, the value set in row before the loop.
        benchmark::DoNotOptimize(back.i5);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RowRecordRoundTrip);

}  // namespace
