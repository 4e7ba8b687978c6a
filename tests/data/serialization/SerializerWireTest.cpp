// Objects straight to and from wire bytes give what the value-table path gives:
// the same bytes, the same objects, the same logs and the same errors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "support/ScopedClassBinding.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::BinaryReader;
using korv::Bytes;
using korv::DataTable;
using korv::ObjectArray;
using korv::Serializable;
using korv::Value;
using korv::ValueDictionary;
using korv::testing::ScopedClassBinding;
using namespace sertest;

constexpr int kCircleId = 1;
constexpr int kStrangerId = 2;

// What one path made of its input: the bytes or the object's table, the error, the logs.
struct Outcome {
    Bytes bytes;
    std::optional<DataTable> object;
    std::string error;
    std::vector<std::string> logs;
    bool operator==(const Outcome&) const = default;
};

std::string Describe(const std::exception& e) { return std::string(korv::ExceptionTypeName(e)) + ": " + e.what(); }

Outcome Observe(CapturingLogSink& log, const std::function<void(Outcome&)>& step) {
    log.Clear();
    Outcome outcome;
    try {
        step(outcome);
    } catch (const std::exception& e) {
        outcome.error = Describe(e);
    }
    outcome.logs = log.Messages(LogLevel::Error);
    return outcome;
}

class SerializerWire : public ::testing::Test {
protected:
    Outcome WriteThroughTables(const Serializable& source) {
        return Observe(log_, [&](Outcome& o) {
            const std::optional<DataTable> table = Serializer::ToData(source);
            if (table) korv::wire::WriteTable(o.bytes, *table);
            else korv::wire::WriteVarint(o.bytes, 0);
        });
    }
    Outcome WriteDirect(const Serializable& source) {
        return Observe(log_, [&](Outcome& o) { Serializer::WriteWireTable(o.bytes, source); });
    }

    // The wire bytes of a table (count and entries) into a fresh T both ways.
    template <class T>
    void ExpectSameFill(const Bytes& table, const std::string& what) {
        const Outcome viaTables = Observe(log_, [&](Outcome& o) {
            BinaryReader reader{std::span<const uint8_t>(table)};
            const DataTable data = korv::wire::ReadTable(reader);
            T target;
            try {
                Serializer::FromData(data, target);
            } catch (...) {
                o.object = Serializer::ToData(target);
                throw;
            }
            o.object = Serializer::ToData(target);
        });
        const Outcome direct = Observe(log_, [&](Outcome& o) {
            BinaryReader check{std::span<const uint8_t>(table)};
            korv::wire::ElementBudget budget;
            korv::wire::SkipTableAt(check, 1, budget);
            ASSERT_EQ(check.Remaining(), 0u) << what;
            T target;
            try {
                Serializer::FromCheckedWireTable(table, target);
            } catch (...) {
                o.object = Serializer::ToData(target);
                throw;
            }
            o.object = Serializer::ToData(target);
        });
        // The same read, the table entries taken from the index the check filled.
        const Outcome indexed = Observe(log_, [&](Outcome& o) {
            BinaryReader check{std::span<const uint8_t>(table)};
            korv::wire::ElementBudget budget;
            korv::wire::TableIndex index;
            korv::wire::SkipTableAt(check, budget, index);
            ASSERT_TRUE(index.Describes(table)) << what;
            T target;
            try {
                korv::serialization::FromCheckedWireTable(table, target, index);
            } catch (...) {
                o.object = Serializer::ToData(target);
                throw;
            }
            o.object = Serializer::ToData(target);
        });
        EXPECT_EQ(direct.error, viaTables.error) << what;
        EXPECT_EQ(direct.logs, viaTables.logs) << what;
        EXPECT_EQ(direct.object, viaTables.object) << what;
        EXPECT_EQ(indexed, direct) << what;
    }

    ScopedClassBinding circle_{kCircleId, Circle::StaticClassInfo()};
    // Square is bound to no id: a square cannot travel.
    ScopedClassBinding stranger_{kStrangerId, Stranger::StaticClassInfo()};
    CapturingLogSink log_;
};

WireMessage FullWireMessage() {
    WireMessage m;
    m.list = {1, 2, 3};
    m.array = {-1, 0, 1 << 30};
    m.files.Add("a.txt", {1, 2, 3});
    m.files.Add("b.bin", {});
    for (int32_t i = 0; i < 20; ++i) m.counts.Add(i * 3, -i);
    m.colors = {Color::Blue, Color::Red};
    m.color = Color::Green;
    m.text = "a text longer than a short string's room";
    return m;
}

ShapeHolder Shapes() {
    ShapeHolder holder;
    auto circle = std::make_unique<Circle>();
    circle->id = 1;
    circle->radius = 9;
    holder.shape = std::move(circle);
    holder.shapes.push_back(std::make_unique<Circle>());
    holder.shapes.push_back(nullptr);
    holder.shapes.push_back(std::make_unique<Shape>());
    return holder;
}

Chain ChainOf(int depth) {
    Chain top;
    Chain* at = &top;
    for (int i = 0; i < depth; ++i) {
        at->next = std::make_unique<Chain>();
        at = at->next.get();
        at->link = i + 1;
    }
    return top;
}

// Objects of every field form, and the ones only the value-table path handles.
std::vector<std::pair<std::string, std::function<std::unique_ptr<Serializable>()>>> Objects() {
    return {
        {"containers", [] { return std::make_unique<WireMessage>(FullWireMessage()); }},
        {"empty containers", [] { return std::make_unique<WireMessage>(); }},
        {"nested, by pointer and by value", [] { return std::make_unique<Inbox>(FullInbox()); }},
        {"subclasses with their class ids", [] { return std::make_unique<ShapeHolder>(Shapes()); }},
        {"a request", [] {
             auto r = std::make_unique<Request>();
             r->shape = std::make_unique<Circle>();
             return r;
         }},
        {"nothing to send", [] { return std::make_unique<Sparse>(); }},
        {"a nested object with nothing to send", [] {
             auto h = std::make_unique<SparseHolder>();
             h->sparse = std::make_unique<Sparse>();
             return h;
         }},
        {"two fields on one key", [] {
             auto s = std::make_unique<SharedKey>();
             s->first = 1;
             s->second = 2;
             return s;
         }},
        {"an unmarked nested class", [] {
             auto h = std::make_unique<UnmarkedHolder>();
             h->plain = std::make_unique<Unmarked>();
             return h;
         }},
        {"a field on the class-id key", [] {
             auto h = std::make_unique<ShapeHolder>();
             h->shape = std::make_unique<ReservedKeyShape>();
             return h;
         }},
        {"a subclass without an id", [] {
             auto h = std::make_unique<ShapeHolder>();
             h->shape = std::make_unique<Square>();
             return h;
         }},
        {"64 levels", [] { return std::make_unique<Chain>(ChainOf(64)); }},
        {"65 levels", [] { return std::make_unique<Chain>(ChainOf(65)); }},
    };
}

TEST_F(SerializerWire, WritesTheBytesOfTheTable) {
    for (const auto& [what, make] : Objects()) {
        const std::unique_ptr<Serializable> object = make();
        EXPECT_EQ(WriteDirect(*object), WriteThroughTables(*object)) << what;
    }
}

// Marked classes with distinct keys are written straight, without the value
// tables (the path that would hide a fault of the direct one behind its own result).
TEST_F(SerializerWire, MarkedObjectsAreWrittenStraight) {
    const std::vector<std::function<std::unique_ptr<Serializable>()>> objects = {
        [] { return std::make_unique<WireMessage>(FullWireMessage()); },
        [] { return std::make_unique<Inbox>(FullInbox()); },
        [] { return std::make_unique<ShapeHolder>(Shapes()); },
        [] { return std::make_unique<Sparse>(); },
        [] { return std::make_unique<Chain>(ChainOf(3)); },
    };
    for (const auto& make : objects) {
        const std::unique_ptr<Serializable> object = make();
        Bytes direct;
        korv::serialization::WriteObjectWire(direct, *object, 0);
        EXPECT_EQ(direct, korv::wire::EncodeValue(Serializer::SerializeValue(*object))) << object->GetClassInfo().name;
    }
}

TEST_F(SerializerWire, ReadsWhatTheTablePathReads) {
    for (const auto& [what, make] : Objects()) {
        const std::unique_ptr<Serializable> object = make();
        const Outcome written = WriteThroughTables(*object);
        if (!written.error.empty()) continue;
        const auto& info = object->GetClassInfo();
        if (&info == &WireMessage::StaticClassInfo()) ExpectSameFill<WireMessage>(written.bytes, what);
        else if (&info == &Inbox::StaticClassInfo()) ExpectSameFill<Inbox>(written.bytes, what);
        else if (&info == &ShapeHolder::StaticClassInfo()) ExpectSameFill<ShapeHolder>(written.bytes, what);
        else if (&info == &Request::StaticClassInfo()) ExpectSameFill<Request>(written.bytes, what);
        else if (&info == &SparseHolder::StaticClassInfo()) ExpectSameFill<SparseHolder>(written.bytes, what);
        else if (&info == &SharedKey::StaticClassInfo()) ExpectSameFill<SharedKey>(written.bytes, what);
        else if (&info == &Chain::StaticClassInfo()) ExpectSameFill<Chain>(written.bytes, what);
    }
}

Bytes TableBytes(const DataTable& table) {
    Bytes out;
    korv::wire::WriteTable(out, table);
    return out;
}

// Received tables in forms the fields do not give: widened numbers, nulls,
// values that cannot be converted, class ids, a missing required field.
TEST_F(SerializerWire, ReadsOtherFormsAsTheTablePathDoes) {
    const Value bytes(std::vector<uint8_t>{1});
    const std::vector<std::pair<std::string, DataTable>> inboxes = {
        {"a byte into an int", {{0, Value(uint8_t{7})}, {9, Value(int16_t{-3})}}},
        {"a long into an int", {{0, Value(int64_t{7})}}},
        {"a string into an int", {{0, Value("abc")}, {9, Value(5)}}},
        {"nulls", {{0, Value()}, {1, Value()}, {3, Value()}, {5, Value()}}},
        {"an unknown class id", {{3, Value(DataTable{{0, Value(1)}, {255, Value(99)}})}}},
        {"a class id not of the declared class", {{3, Value(DataTable{{0, Value(1)}, {255, Value(kStrangerId)}})}}},
        {"a class id that is not a number", {{3, Value(DataTable{{0, Value(1)}, {255, Value("Circle")}})}}},
        {"a subclass by its id", {{3, Value(DataTable{{0, Value(1)}, {1, Value(2.0f)}, {255, Value(kCircleId)}})}}},
        {"a subclass id for an object held by value", {{5, Value(DataTable{{0, Value(1)}, {255, Value(kCircleId)}})}}},
        {"a nested object lacking a required field", {{5, Value(DataTable{})}, {9, Value(1)}}},
        {"a number where an object belongs", {{3, Value(5)}}},
        {"a typed array where a list belongs", {{4, Value(std::vector<int32_t>{1, 2})}}},
        {"a list of strings", {{4, Value(ObjectArray{Value("x")})}}},
        {"a repeated key in a dictionary array", {{2, Value(ObjectArray{Value("a"), bytes, Value("a"), bytes})}}},
        {"an odd dictionary array", {{2, Value(ObjectArray{Value("a"), bytes, Value("b")})}}},
        {"a dictionary of other kinds", {{1, Value(ValueDictionary{{{Value(int16_t{1}), Value("a")}}})}}},
        {"entries out of field order", {{9, Value(1)}, {5, Value(DataTable{{0, Value(2)}})}, {0, Value(3)}}},
        {"keys no field has", {{200, Value(1)}, {7, Value(ObjectArray{Value(DataTable{})})}}},
    };
    for (const auto& [what, table] : inboxes) ExpectSameFill<Inbox>(TableBytes(table), what);

    const std::vector<std::pair<std::string, DataTable>> requests = {
        {"a missing required field", {{2, Value(1)}, {3, Value("x")}}},
        {"a null required field", {{1, Value()}, {4, Value(false)}}},
        {"a required field and nothing else", {{1, Value(3)}}},
    };
    for (const auto& [what, table] : requests) ExpectSameFill<Request>(TableBytes(table), what);

    const std::vector<std::pair<std::string, DataTable>> messages = {
        {"a bool array where ints belong", {{1, Value(std::vector<bool>{true})}}},
        {"ints where enums belong", {{4, Value(std::vector<int32_t>{2, 7})}, {5, Value(uint8_t{2})}}},
        {"a byte array where ints belong", {{1, Value(std::vector<uint8_t>{1})}, {0, Value(ObjectArray{Value(1)})}}},
        {"a list of bytes", {{0, Value(ObjectArray{Value(uint8_t{1}), Value(int16_t{2})})}}},
        {"counts of other kinds", {{3, Value(ValueDictionary{{{Value(uint8_t{1}), Value(int16_t{2})}}})}}},
        {"counts as an array", {{3, Value(ObjectArray{Value(1), Value(2)})}}},
    };
    for (const auto& [what, table] : messages) ExpectSameFill<WireMessage>(TableBytes(table), what);

    const Value shape(DataTable{{0, Value(4)}});
    const std::vector<std::pair<std::string, DataTable>> elements = {
        {"a null among objects with a required field", {{0, Value(ObjectArray{shape, Value()})}}},
        {"a null among objects without one", {{1, Value(ObjectArray{Value(), Value(DataTable{{0, Value(2)}})})}}},
        {"a null dictionary value", {{2, Value(ObjectArray{Value(1), shape, Value(2), Value()})}}},
    };
    for (const auto& [what, table] : elements) ExpectSameFill<HeldByValue>(TableBytes(table), what);
}

// A received table without a nullable field, or with a null in it, leaves the
// field null whether it was set before or not, as the value-table path does.
TEST_F(SerializerWire, AnAbsentOrNullOptionalFieldLeavesTheFieldNull) {
    const std::vector<std::pair<std::string, DataTable>> tables = {
        {"the field absent", {{1, Value(ObjectArray{})}}},
        {"the field null", {{0, Value()}, {1, Value(ObjectArray{})}}},
    };
    for (const auto& [what, table] : tables) {
        const Bytes bytes = TableBytes(table);
        for (const bool setBefore : {false, true}) {
            ShapeHolder viaTables;
            ShapeHolder direct;
            if (setBefore) {
                viaTables.shape = std::make_unique<Shape>();
                direct.shape = std::make_unique<Shape>();
            }
            Serializer::FromData(table, viaTables);
            BinaryReader check{std::span<const uint8_t>(bytes)};
            korv::wire::ElementBudget budget;
            korv::wire::TableIndex index;
            korv::wire::SkipTableAt(check, budget, index);
            korv::serialization::FromCheckedWireTable(bytes, direct, index);
            EXPECT_FALSE(viaTables.shape) << what << (setBefore ? ", set before" : "");
            EXPECT_FALSE(direct.shape) << what << (setBefore ? ", set before" : "");
            EXPECT_TRUE(direct.shapes.empty()) << what;
        }
    }
}

}  // namespace
