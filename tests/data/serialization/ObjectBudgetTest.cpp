// The object budget of a received message: objects read from tables, on the
// value path and straight from wire bytes, are charged their class's size, and
// lists the room of their elements (objects held by value included); the one
// past the budget refuses the whole message; without a budget nothing is
// counted; a message's budget follows its elements.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/serialization/ObjectBudget.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "data/serialization/ValueWire.h"

namespace {

using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
using korv::serialization::ObjectBudget;
using korv::serialization::ObjectBudgetExceeded;
using KorvaneServer::Utils::Serializer;
using namespace sertest;

// A holder of `count` shapes by pointer (a table of an id each), or of `count` signals by value (empty tables).
Value Holding(size_t count, bool byValue) {
    ObjectArray elements;
    for (size_t n = 0; n < count; ++n) {
        DataTable element;
        if (!byValue) element.Add(0, Value(static_cast<int32_t>(n)));
        elements.push_back(Value(std::move(element)));
    }
    DataTable holder;
    holder.Add(1, Value(std::move(elements)));  // ShapeHolder::shapes, HeldByValue::signals
    return Value(std::move(holder));
}

struct Path {
    const char* name;
    bool byValue;
    std::function<std::unique_ptr<korv::Serializable>(const Value&)> read;
};

const Path kPaths[] = {
    {"shapes by pointer, value path", false,
     [](const Value& v) { return Serializer::DeserializeValue(ShapeHolder::StaticClassInfo(), v); }},
    {"shapes by pointer, wire path", false,
     [](const Value& v) { return Serializer::DeserializeValueWire(ShapeHolder::StaticClassInfo(), korv::wire::EncodeValue(v)); }},
    {"signals by value, value path", true,
     [](const Value& v) { return Serializer::DeserializeValue(HeldByValue::StaticClassInfo(), v); }},
    {"signals by value, wire path", true,
     [](const Value& v) { return Serializer::DeserializeValueWire(HeldByValue::StaticClassInfo(), korv::wire::EncodeValue(v)); }},
};

TEST(ObjectBudget, TheObjectPastTheBudgetRefusesTheWholeMessage) {
    for (const Path& path : kPaths) {
        SCOPED_TRACE(path.name);
        // A signal is its room in the list; a shape its own object and its pointer's room.
        const size_t each = path.byValue ? sizeof(Signal) : sizeof(Shape) + sizeof(std::unique_ptr<Shape>);
        const size_t holder = path.byValue ? sizeof(HeldByValue) : sizeof(ShapeHolder);
        {
            // The holder and ten elements fit exactly.
            const ObjectBudget budget(holder + 10 * each);
            EXPECT_NO_THROW(path.read(Holding(10, path.byValue)));
        }
        {
            const ObjectBudget budget(holder + 10 * each);
            try {
                path.read(Holding(11, path.byValue));
                ADD_FAILURE() << "read";
            } catch (const ObjectBudgetExceeded& e) {
                EXPECT_EQ(std::string(e.what()),
                          "The message's objects would take more than " + std::to_string(holder + 10 * each) +
                              " bytes (the budget of its elements), refused at " +
                              (path.byValue ? "a list of 11" : "a Shape"));
            }
        }
        EXPECT_NO_THROW(path.read(Holding(1000, path.byValue))) << "no budget, no limit";
    }
}

TEST(ObjectBudget, AMessagesBudgetFollowsItsElements) {
    // One entry holding an array of three tables of one entry each: seven elements.
    DataTable message;
    message.Add(1, Holding(3, false));
    EXPECT_EQ(ObjectBudget::ForMessage(message), ObjectBudget::kBaseBytes + 8 * ObjectBudget::kBytesPerElement);
    EXPECT_EQ(ObjectBudget::ForMessage(DataTable()), ObjectBudget::kBaseBytes);
    EXPECT_EQ(korv::serialization::ElementCount(Holding(3, false)), 7u);
}

}  // namespace
