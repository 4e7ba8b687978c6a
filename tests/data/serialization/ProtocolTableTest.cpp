// Protocol tables: wire forms of field types, required and optional fields,
// shared keys and objects with nothing to send.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using korv::ValueDictionary;
using namespace sertest;

WireMessage MakeWireMessage() {
    WireMessage m;
    m.list = {1, 2, 3};
    m.array = {4, 5};
    m.files.Add("b.bytes", {1, 2});
    m.files.Add("a.bytes", {});
    m.counts.Add(7, 70);
    m.counts.Add(3, 30);
    m.colors = {Color::Blue, Color::Green};
    m.color = Color::Green;
    m.text = "hi";
    return m;
}

TEST(ProtocolTable, FieldTypesTravelInTheirWireForms) {
    ValueDictionary counts;
    counts.entries = {{Value(7), Value(70)}, {Value(3), Value(30)}};
    struct Case {
        const char* what;
        uint8_t key;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"a list of ints is an object array", 0, Value(ObjectArray{Value(1), Value(2), Value(3)})},
        {"an int array is a typed array", 1, Value(std::vector<int32_t>{4, 5})},
        {"a string->bytes dictionary is [name0, bytes0, ...]", 2,
         Value(ObjectArray{Value("b.bytes"), Value(std::vector<uint8_t>{1, 2}), Value("a.bytes"),
                           Value(std::vector<uint8_t>{})})},
        {"an int->int dictionary travels as a simple dictionary", 3, Value(counts)},
        {"an enum array is an int array", 4, Value(std::vector<int32_t>{2, 1})},
        {"an enum is its int value", 5, Value(int32_t{1})},
        {"a string is itself", 6, Value("hi")},
    };
    std::optional<DataTable> table = Serializer::ToData(MakeWireMessage());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Count(), cases.size());
    for (const Case& c : cases) {
        const Value* actual = table->Find(c.key);
        ASSERT_NE(actual, nullptr) << c.what;
        EXPECT_EQ(*actual, c.expected) << c.what;
    }
}

TEST(ProtocolTable, FieldTypesComeBackAsDeclared) {
    const WireMessage sent = MakeWireMessage();
    std::optional<DataTable> table = Serializer::ToData(sent);
    ASSERT_TRUE(table);
    WireMessage received;
    Serializer::FromData(*table, received);
    EXPECT_EQ(received.list, sent.list);
    EXPECT_EQ(received.array, sent.array);
    EXPECT_EQ(received.files, sent.files);
    EXPECT_EQ(received.files.Keys(), (std::vector<std::string>{"b.bytes", "a.bytes"}));
    EXPECT_EQ(received.counts, sent.counts);
    EXPECT_EQ(received.counts.Keys(), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(received.colors, sent.colors);
    EXPECT_EQ(received.color, Color::Green);
    EXPECT_EQ(received.text, "hi");
}

TEST(ProtocolTable, ListOfBoolsComesBack) {
    const korv::List<bool> sent{true, false, true};
    const Value wire = korv::Codec<korv::List<bool>>::ToValue(sent);
    EXPECT_EQ(wire, Value(ObjectArray{Value(true), Value(false), Value(true)}));
    korv::List<bool> received;
    korv::Codec<korv::List<bool>>::FromValue(wire, received);
    EXPECT_EQ(received, sent);
}

TEST(ProtocolTable, NarrowerNumbersWidenIntoTheirField) {
    DataTable data{{0, Value(uint8_t{200})}};
    Shape shape;
    Serializer::FromData(data, shape);
    EXPECT_EQ(shape.id, 200);
}

TEST(ProtocolTable, OptionalFieldsResetAndRequiredFieldsThrow) {
    DataTable shapeTable{{0, Value(9)}};
    struct Case {
        const char* what;
        DataTable data;
        std::string error;  // empty: the fill succeeds
        int32_t count;
        int32_t required;
        std::string note;
        bool flag;
        int32_t shapeId;  // -1: no shape
    };
    const std::vector<Case> cases = {
        {"every field present",
         DataTable{{1, Value(5)}, {2, Value(3)}, {3, Value("sent")}, {4, Value(true)}, {5, Value(shapeTable)}}, "", 3,
         5, "sent", true, 9},
        {"optional fields missing reset to zero", DataTable{{1, Value(5)}}, "", 0, 5, "", false, -1},
        {"optional fields sent as null reset to zero",
         DataTable{{1, Value(5)}, {2, Value()}, {3, Value()}, {5, Value()}}, "", 0, 5, "", false, -1},
        {"a missing required field throws; earlier fields keep their new values", DataTable{{2, Value(3)}},
         "Recieved data does not contain required field: required(Code=1)", 3, -1, "draft", true, 4},
        {"a required field sent as null throws", DataTable{{1, Value()}, {2, Value(3)}},
         "Recieved data does not contain required field: required(Code=1)", 3, -1, "draft", true, 4},
    };
    for (const Case& c : cases) {
        Request r;
        r.required = -1;
        r.shape = std::make_unique<Shape>();
        r.shape->id = 4;
        if (c.error.empty()) {
            Serializer::FromData(c.data, r);
        } else {
            try {
                Serializer::FromData(c.data, r);
                ADD_FAILURE() << c.what << ": no exception";
            } catch (const korv::Exception& e) {
                EXPECT_EQ(std::string(e.what()), c.error) << c.what;
            }
        }
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_EQ(r.required, c.required) << c.what;
        EXPECT_EQ(r.note, c.note) << c.what;
        EXPECT_EQ(r.flag, c.flag) << c.what;
        EXPECT_EQ(r.shape ? r.shape->id : -1, c.shapeId) << c.what;
    }
}

TEST(ProtocolTable, NullTableFillsNothing) {
    Request r;
    r.required = 5;
    Serializer::FromData(nullptr, r);
    EXPECT_EQ(r.required, 5);
    EXPECT_EQ(r.count, 7);
}

TEST(ProtocolTable, TwoFieldsOnOneKeyTheLaterWins) {
    SharedKey source;
    source.first = 1;
    source.second = 2;
    std::optional<DataTable> table = Serializer::ToData(source);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (DataTable{{5, Value(2)}}));

    SharedKey target;
    Serializer::FromData(DataTable{{5, Value(9)}}, target);
    EXPECT_EQ(target.first, 9);
    EXPECT_EQ(target.second, 9);
}

TEST(ProtocolTable, AllNullObjectGivesNoTable) {
    EXPECT_FALSE(Serializer::ToData(Sparse{}).has_value());
    EXPECT_TRUE(Serializer::SerializeValue(Sparse{}).IsNull());
}

TEST(ProtocolTable, NestedAllNullOwnMarkedObjectTravelsAsNull) {
    SparseHolder holder;
    holder.sparse = std::make_unique<Sparse>();
    holder.number = 3;
    std::optional<DataTable> table = Serializer::ToData(holder);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (DataTable{{0, Value()}, {1, Value(3)}}));

    SparseHolder received;
    received.sparse = std::make_unique<Sparse>();
    Serializer::FromData(*table, received);
    EXPECT_EQ(received.sparse, nullptr);
    EXPECT_EQ(received.number, 3);
}

TEST(ProtocolTable, NullFieldsAreLeftOut) {
    SparseHolder holder;
    holder.number = 3;
    std::optional<DataTable> table = Serializer::ToData(holder);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (DataTable{{1, Value(3)}}));
}

TEST(ProtocolTable, FieldsAreTheClassOwnThenTheBase) {
    Circle circle;
    std::vector<std::string> names;
    for (const korv::FieldInfo& f : Serializer::GetFields(&circle)) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"radius", "id"}));
    try {
        Serializer::GetFields(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const korv::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "Source is null");
    }
}

}  // namespace

namespace {

// A null where an object held by value is due reads as an empty table: a class
// with a required field refuses it (the field is logged and left as it was), a
// class without one gives its default object, as the writer sends it.
TEST(ProtocolTable, ANullElementOfObjectsHeldByValueReadsAsAnEmptyTable) {
    CapturingLogSink log;
    const Value shape(DataTable{{0, Value(4)}});
    HeldByValue received;
    Serializer::FromData(DataTable{{0, Value(ObjectArray{shape, Value()})},
                                   {1, Value(ObjectArray{Value(), Value(DataTable{{0, Value(2)}})})},
                                   {2, Value(ObjectArray{Value(1), Value()})}},
                         received);
    EXPECT_TRUE(received.shapes.empty());
    EXPECT_TRUE(received.shapesById.empty());
    ASSERT_EQ(received.signals.size(), 2u);
    EXPECT_FALSE(received.signals[0].turn.has_value());
    EXPECT_EQ(received.signals[1].turn, 2);
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    const char* const fields[] = {"field=shapes,", "field=shapesById,"};  // in field order
    for (size_t n = 0; n < errors.size(); ++n) {
        EXPECT_NE(errors[n].find(std::string("Unable to set deserialized value: class=HeldByValue, ") + fields[n]),
                  std::string::npos)
            << errors[n];
        EXPECT_NE(errors[n].find("Recieved data does not contain required field: id(Code=0)"), std::string::npos)
            << errors[n];
    }
    // What was read is written back and read again as it is.
    const std::optional<DataTable> written = Serializer::ToData(received);
    ASSERT_TRUE(written.has_value());
    HeldByValue again;
    Serializer::FromData(*written, again);
    EXPECT_EQ(Serializer::ToData(again), written);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

// A value nested a million levels deep (built level by level, so that building
// does not recurse either) is destroyed without exhausting the stack. Under the
// sanitizers, whose bookkeeping makes every level many times dearer, 200,000
// levels still hold far more frames than any thread's stack.
TEST(ProtocolTable, DeeplyNestedValuesAreDestroyedWithoutRecursion) {
#ifdef KORVANE_SANITIZED_BUILD
    constexpr int kDepth = 200000;
#else
    constexpr int kDepth = 1000000;
#endif
    for (int shape = 0; shape < 3; ++shape) {
        korv::Value value(int32_t{7});
        for (int level = 0; level < kDepth; ++level) {
            if (shape == 0 || (shape == 2 && level % 2 == 0)) {
                korv::ObjectArray array;
                array.push_back(std::move(value));
                array.push_back(korv::Value(level));
                value = korv::Value(std::move(array));
            } else {
                korv::DataTable table;
                table.Set(1, korv::Value(level));
                table.Set(0, std::move(value));
                value = korv::Value(std::move(table));
            }
        }
        const korv::Value* inner = &value;
        for (int level = 0; level < 3; ++level)
            inner = inner->As<korv::ObjectArray>() ? &inner->As<korv::ObjectArray>()->front()
                                                   : inner->As<korv::DataTable>()->Find(0);
        EXPECT_FALSE(inner->IsNull()) << shape;
    }
}

// A copy of a value nested far beyond what travels is made level by level too:
// the same levels and leaf, held apart from the original.
TEST(ProtocolTable, DeeplyNestedValuesAreCopiedWithoutRecursion) {
    constexpr int kDepth = 200000;
    // Each level holds the level below first: in an array, under key 0 of a
    // table, as the value of a dictionary's only entry.
    const auto below = [](const Value& v) -> const Value& {
        if (auto* array = v.As<ObjectArray>()) return array->front();
        if (auto* table = v.As<DataTable>()) return *table->Find(0);
        return v.As<ValueDictionary>()->entries.front().second;
    };
    for (int shape = 0; shape < 3; ++shape) {
        SCOPED_TRACE(shape);
        Value value(int32_t{7});
        for (int level = 0; level < kDepth; ++level) {
            if (shape == 0) {
                ObjectArray array;  // an initializer list would copy the level below
                array.push_back(std::move(value));
                array.push_back(Value(level));
                value = Value(std::move(array));
            } else if (shape == 1) {
                DataTable table;
                table.Set(0, std::move(value));
                table.Set(1, Value(level));
                value = Value(std::move(table));
            } else {
                ValueDictionary dictionary;
                dictionary.entries.emplace_back(Value(level), std::move(value));
                value = Value(std::move(dictionary));
            }
        }
        const Value copy = value;
        Value assigned;
        assigned = copy;
        const Value* a = &value;
        const Value* b = &assigned;
        int levels = 0;
        for (; !a->As<int32_t>(); ++levels) {
            ASSERT_NE(a, b);
            ASSERT_EQ(a->GetKind(), b->GetKind());
            a = &below(*a);
            b = &below(*b);
        }
        EXPECT_EQ(levels, kDepth);
        ASSERT_NE(b->As<int32_t>(), nullptr);
        EXPECT_EQ(*b->As<int32_t>(), 7);
    }
}

// A table copied keeps its free slots: both reuse the same one for a new key.
TEST(ProtocolTable, ACopiedTableEnumeratesAndReusesSlotsAsTheOriginal) {
    DataTable table;
    for (uint8_t key : {0, 1, 2}) table.Add(key, Value(ObjectArray{Value(DataTable{{key, Value(1)}})}));
    table.Remove(1);
    Value original(table);
    Value copy = original;
    for (Value* v : {&original, &copy}) v->As<DataTable>()->Add(9, Value(9));
    std::vector<uint8_t> keys, copiedKeys;
    for (const auto& [key, value] : *original.As<DataTable>()) keys.push_back(key);
    for (const auto& [key, value] : *copy.As<DataTable>()) copiedKeys.push_back(key);
    EXPECT_EQ(keys, (std::vector<uint8_t>{0, 9, 2}));
    EXPECT_EQ(copiedKeys, keys);
    EXPECT_EQ(copy, original);
}

}  // namespace
