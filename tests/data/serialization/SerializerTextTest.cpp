// Debug texts: values, tables and objects.

#include <gtest/gtest.h>

#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "support/ScopedClassBinding.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using namespace sertest;

TEST(SerializerText, ValueTypeNamesAndTexts) {
    struct Case {
        Value value;
        const char* typeName;
        const char* text;
    };
    const std::vector<Case> cases = {
        {Value(int32_t{-12}), "Int32", "-12"},
        {Value(uint8_t{200}), "Byte", "200"},
        {Value(int64_t{1} << 40), "Int64", "1099511627776"},
        {Value(100.0f / 3.0f), "Single", "33.33333"},
        {Value(0.5), "Double", "0.5"},
        {Value(true), "Boolean", "True"},
        {Value(false), "Boolean", "False"},
        {Value("plain"), "String", "plain"},
        {Value(std::vector<int32_t>{1}), "Int32[]", "System.Int32[]"},
        {Value(std::vector<uint8_t>{1}), "Byte[]", "System.Byte[]"},
        {Value(ObjectArray{}), "Object[]", "System.Object[]"},
        {Value(DataTable{}), "Hashtable", "System.Collections.Hashtable"},
        {Value(korv::ValueDictionary{}), "Dictionary",
         "System.Collections.Generic.Dictionary`2[System.Object,System.Object]"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.value.TypeName(), c.typeName) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(SerializerText, DataToString) {
    EXPECT_EQ(Serializer::DataToString(nullptr), "[null]");
    DataTable data{{0, Value(5)}, {1, Value("abc")}, {2, Value()}, {3, Value(1.5f)}, {4, Value(true)},
                   {7, Value(std::vector<int32_t>{1, 2})}};
    EXPECT_EQ(Serializer::DataToString(&data),
              "Data(0: 5 (Int32); 1: abc (String); 2: [null] (unknown type); 3: 1.5 (Single); 4: True (Boolean); "
              "7: System.Int32[] (Int32[]); );");
    DataTable empty;
    EXPECT_EQ(Serializer::DataToString(&empty), "Data();");
}

TEST(SerializerText, ObjectWithContainersAndNestedObjects) {
    WireMessage m;
    m.list = {1, 2};
    m.files.Add("a", {1, 2});
    m.counts.Add(7, 70);
    m.counts.Add(3, 30);
    m.colors = {Color::Blue};
    m.color = Color::Green;
    m.text = "hi";
    EXPECT_EQ(Serializer::SerializableObjectToString(&m, 0),
              "WireMessage{\n"
              "list=[1,2],\n"
              "array=[],\n"
              "files={'a':[1,2]\n"
              "    },\n"
              "counts={7:70,\n"
              "    3:30\n"
              "    },\n"
              "colors=[Blue],\n"
              "color=Green,\n"
              "text='hi'}");

    ShapeHolder holder;
    auto circle = std::make_unique<Circle>();
    circle->id = 3;
    circle->radius = 1.5f;
    holder.shape = std::move(circle);
    holder.shapes.push_back(nullptr);
    EXPECT_EQ(Serializer::SerializableObjectToString(&holder, 0),
              "ShapeHolder{\n"
              "shape=Circle{\n"
              "    radius=1.5,\n"
              "    id=3},\n"
              "shapes=[\n"
              "    null\n"
              "    ]}");
    EXPECT_EQ(Serializer::SerializableObjectToString(nullptr, 0), "null");
}

TEST(SerializerText, MakeSpacesIsFourPerLevel) {
    EXPECT_EQ(Serializer::MakeSpaces(0), "");
    EXPECT_EQ(Serializer::MakeSpaces(3), std::string(12, ' '));
}

}  // namespace
