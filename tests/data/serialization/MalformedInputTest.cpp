// Received tables that cannot be converted: each failure is logged with the
// field and the table, and the fill goes on with the next field.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "support/ScopedClassBinding.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using korv::ValueDictionary;
using korv::testing::ScopedClassBinding;
using namespace sertest;

constexpr int kCircleId = 1;
constexpr int kStrangerId = 2;
constexpr int kUnknownId = 99;
constexpr uint8_t kTailKey = 9;

class MalformedInput : public ::testing::Test {
protected:
    ScopedClassBinding circle_{kCircleId, Circle::StaticClassInfo()};
    ScopedClassBinding stranger_{kStrangerId, Stranger::StaticClassInfo()};
    CapturingLogSink log_;
};

ValueDictionary RepeatedKeyNames() {
    ValueDictionary d;
    d.entries = {{Value(1), Value("a")}, {Value(1), Value("b")}};
    return d;
}

TEST_F(MalformedInput, EachFailureIsLoggedAndTheFillGoesOn) {
    const Value bytes(std::vector<uint8_t>{1});
    struct Case {
        const char* what;
        uint8_t key;
        Value value;
        std::string field;
        std::string valueText;
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"a value of the wrong type", 0, Value("abc"), "number", "abc",
         "InvalidCastException: Unable to cast object of type 'String' to type 'Int32'."},
        {"a table where a number belongs", 0, Value(DataTable{}), "number", "System.Collections.Hashtable",
         "InvalidCastException: Unable to cast object of type 'Hashtable' to type 'Int32'."},
        {"a repeated key in a simple dictionary", 1, Value(RepeatedKeyNames()), "names",
         "System.Collections.Generic.Dictionary`2[System.Object,System.Object]",
         "ArgumentException: An item with the same key has already been added."},
        {"a repeated key in a dictionary array", 2, Value(ObjectArray{Value("a"), bytes, Value("a"), bytes}), "files",
         "System.Object[]", "ArgumentException: An item with the same key has already been added."},
        {"an unknown class id", 3, Value(DataTable{{0, Value(1)}, {255, Value(kUnknownId)}}), "shape",
         "System.Collections.Hashtable", "KeyNotFoundException: Serializer: no class is registered for class id 99"},
        {"a class id of a class not derived from the declared one", 3,
         Value(DataTable{{0, Value(1)}, {255, Value(kStrangerId)}}), "shape", "System.Collections.Hashtable",
         "InvalidCastException: Received class id 2 names class Tests.Stranger, which is not a Tests.Shape"},
        {"a class id that is not a number", 3, Value(DataTable{{0, Value(1)}, {255, Value("Circle")}}), "shape",
         "System.Collections.Hashtable",
         "InvalidCastException: Unable to cast object of type 'String' to type 'Int32'."},
        {"a number where an object belongs", 3, Value(5), "shape", "5",
         "InvalidCastException: Unable to cast object of type 'Int32' to type 'Shape'."},
        {"a typed array where a list belongs", 4, Value(std::vector<int32_t>{1, 2}), "list", "System.Int32[]",
         "InvalidCastException: Unable to cast object of type 'Int32[]' to type 'List'."},
        {"a nested object lacking a required field", 5, Value(DataTable{}), "inner", "System.Collections.Hashtable",
         "InvalidDataException: Recieved data does not contain required field: id(Code=0)"},
        {"a subclass id for an object held by value", 5, Value(DataTable{{0, Value(1)}, {255, Value(kCircleId)}}),
         "inner", "System.Collections.Hashtable",
         "InvalidCastException: Received class id names class Tests.Circle, but the field holds a Tests.Shape by "
         "value"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        DataTable data;
        data.Set(c.key, c.value);
        data.Set(kTailKey, Value(5));
        Inbox inbox;
        Serializer::FromData(data, inbox);

        EXPECT_EQ(inbox.tail, 5) << c.what;
        const std::vector<std::string> errors = log_.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        const std::string expected = "Unable to set deserialized value: class=Inbox, field=" + c.field +
                                     ", value=" + c.valueText + ". " + Serializer::DataToString(&data) + "\n" +
                                     c.failure;
        EXPECT_EQ(errors[0], expected) << c.what;
    }
}

TEST_F(MalformedInput, FailedFieldKeepsItsValue) {
    Inbox inbox;
    inbox.names.Add(4, "kept");
    Serializer::FromData(DataTable{{1, Value(RepeatedKeyNames())}, {kTailKey, Value(5)}}, inbox);
    EXPECT_EQ(inbox.names, (korv::Dictionary<int32_t, std::string>{{4, "kept"}}));
    EXPECT_EQ(inbox.tail, 5);
}

TEST_F(MalformedInput, FullMessageNamesClassFieldValueAndTable) {
    Inbox inbox;
    Serializer::FromData(DataTable{{0, Value("abc")}, {kTailKey, Value(5)}}, inbox);
    EXPECT_EQ(log_.Messages(LogLevel::Error),
              (std::vector<std::string>{"Unable to set deserialized value: class=Inbox, field=number, value=abc. "
                                        "Data(0: abc (String); 9: 5 (Int32); );\n"
                                        "InvalidCastException: Unable to cast object of type 'String' to type "
                                        "'Int32'."}));
}

TEST_F(MalformedInput, TrailingOddDictionaryElementIsIgnored) {
    const std::vector<uint8_t> bytes{1, 2};
    Inbox inbox;
    Serializer::FromData(DataTable{{2, Value(ObjectArray{Value("a"), Value(bytes), Value("b")})}}, inbox);
    EXPECT_EQ(inbox.files, (korv::Dictionary<std::string, std::vector<uint8_t>>{{"a", bytes}}));
    EXPECT_TRUE(log_.Messages(LogLevel::Error).empty());
}

// Nested objects are converted by recursion, which stops at 64 levels of
// nesting below the outermost object, as the network's values do.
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

Value ChainTable(int depth) {
    DataTable table;
    table.Add(0, Value(int32_t{depth}));
    for (int i = depth - 1; i >= 0; --i) {
        DataTable outer;
        outer.Add(0, Value(int32_t{i}));
        outer.Add(1, Value(std::move(table)));
        table = std::move(outer);
    }
    return Value(std::move(table));
}

int DepthOf(const Chain& chain) {
    int depth = 0;
    for (const Chain* at = chain.next.get(); at; at = at->next.get()) ++depth;
    return depth;
}

TEST_F(MalformedInput, ObjectsNestedDeeperThan64LevelsAreRefused) {
    EXPECT_NO_THROW(Serializer::ToData(ChainOf(64)));
    EXPECT_THROW(Serializer::ToData(ChainOf(65)), korv::InvalidDataException);

    Chain received;
    Serializer::FromData(ChainTable(64).As<DataTable>(), received);
    EXPECT_EQ(DepthOf(received), 64);
    EXPECT_FALSE(log_.Contains("nested deeper"));
    Chain tooDeep;
    Serializer::FromData(ChainTable(65).As<DataTable>(), tooDeep);
    EXPECT_LT(DepthOf(tooDeep), 65);
    EXPECT_TRUE(log_.Contains("objects nested deeper than 64 levels"));
}

}  // namespace
