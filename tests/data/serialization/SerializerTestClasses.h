#pragma once
// Small classes with keyed fields for the serializer tests.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/serialization/Serializable.h"

namespace sertest {

KORV_ENUM(Color, int32_t, Red = 0, Green = 1, Blue = 2)

// A polymorphic family: Shape carries the sendable marker itself, its subclasses inherit it.
struct Shape : korv::Serializable {
    int32_t id = 0;  // key 0, required
    KORV_SERIALIZABLE(Shape)
};
struct Circle : Shape {
    float radius = 0;  // key 1
    KORV_SERIALIZABLE(Circle)
};
struct Square : Shape {
    int32_t side = 0;  // key 2
    KORV_SERIALIZABLE(Square)
};
// Inherits the marker and declares a field on the class-id key.
struct ReservedKeyShape : Shape {
    int32_t kind = 0;  // key 255
    KORV_SERIALIZABLE(ReservedKeyShape)
};
// Marked, but not a Shape.
struct Stranger : korv::Serializable {
    int32_t id = 0;
    KORV_SERIALIZABLE(Stranger)
};
// Not marked at all.
struct Unmarked : korv::Serializable {
    int32_t value = 0;
    KORV_SERIALIZABLE(Unmarked)
};

struct ShapeHolder : korv::Serializable {
    std::unique_ptr<Shape> shape;                // key 0, optional
    std::vector<std::unique_ptr<Shape>> shapes;  // key 1, optional
    KORV_SERIALIZABLE(ShapeHolder)
};
struct UnmarkedHolder : korv::Serializable {
    std::unique_ptr<Unmarked> plain;  // key 0, optional
    KORV_SERIALIZABLE(UnmarkedHolder)
};

// A marked base whose only field may be null, and a subclass adding nothing.
struct Signal : korv::Serializable {
    std::optional<int32_t> turn;  // key 0, optional
    KORV_SERIALIZABLE(Signal)
};
struct PingSignal : Signal {
    KORV_SERIALIZABLE(PingSignal)
};

// Containers on the wire.
struct WireMessage : korv::Serializable {
    korv::List<int32_t> list;                                    // key 0
    std::vector<int32_t> array;                                  // key 1
    korv::Dictionary<std::string, std::vector<uint8_t>> files;   // key 2
    korv::Dictionary<int32_t, int32_t> counts;                   // key 3
    std::vector<Color> colors;                                   // key 4
    Color color = Color::Red;                                    // key 5
    std::string text;                                            // key 6
    KORV_SERIALIZABLE(WireMessage)
};

// Required and optional fields; count comes first so that a later failure shows
// what was already assigned.
struct Request : korv::Serializable {
    int32_t count = 7;            // key 2, optional
    int32_t required = 0;         // key 1, required
    std::string note = "draft";   // key 3, optional
    bool flag = true;             // key 4, optional
    std::unique_ptr<Shape> shape; // key 5, optional
    KORV_SERIALIZABLE(Request)
};

// Two fields on one protocol key.
struct SharedKey : korv::Serializable {
    int32_t first = 0;   // key 5
    int32_t second = 0;  // key 5
    KORV_SERIALIZABLE(SharedKey)
};

// Fields that can all be null, and a holder of such an object.
struct Sparse : korv::Serializable {
    std::unique_ptr<Shape> shape;   // key 0, optional
    std::optional<int32_t> amount;  // key 1, optional
    KORV_SERIALIZABLE(Sparse)
};
struct SparseHolder : korv::Serializable {
    std::unique_ptr<Sparse> sparse;  // key 0, optional
    int32_t number = 0;              // key 1
    KORV_SERIALIZABLE(SparseHolder)
};

// A target for malformed input; every field optional, tail last.
struct Inbox : korv::Serializable {
    int32_t number = 0;                                         // key 0
    korv::Dictionary<int32_t, std::string> names;               // key 1 (a simple dictionary)
    korv::Dictionary<std::string, std::vector<uint8_t>> files;  // key 2 (travels as an array)
    std::unique_ptr<Shape> shape;                               // key 3
    korv::List<int32_t> list;                                   // key 4
    Shape inner;                                                // key 5 (held by value)
    int32_t tail = 0;                                           // key 9
    KORV_SERIALIZABLE(Inbox)
};

// An inbox with every field set, its shape held by pointer (a Circle, with a class id) and by value.
inline Inbox FullInbox() {
    Inbox inbox;
    inbox.number = 12;
    inbox.names.Add(1, "one");
    inbox.names.Add(-7, "");
    inbox.files.Add("f", {9});
    auto circle = std::make_unique<Circle>();
    circle->id = 4;
    circle->radius = 2.5f;
    inbox.shape = std::move(circle);
    inbox.list = {5, 6};
    inbox.inner.id = 8;
    inbox.tail = 3;
    return inbox;
}

// Objects held by value as elements: Shape has a required field, Signal none.
struct HeldByValue : korv::Serializable {
    korv::List<Shape> shapes;                   // key 0, optional
    std::vector<Signal> signals;                // key 1, optional
    korv::Dictionary<int32_t, Shape> shapesById;  // key 2, optional (travels as an array)
    KORV_SERIALIZABLE(HeldByValue)
};

// Row classes: a base with the id column, and rows on top of it.
struct TestData : korv::Serializable {
    int32_t id = 0;  // key 0, column "id"
    KORV_SERIALIZABLE(TestData)
};
struct TestLanguageData : TestData {
    std::string name;           // key 1, column "name"
    std::string localizedName;  // key 2, column "localized_name"
    KORV_SERIALIZABLE(TestLanguageData)
};
struct TestEventRow : TestData {
    korv::DateTime start;          // column "start"
    std::vector<int32_t> rewards;  // column "rewards"
    float weight = 0;              // column "weight"
    bool enabled = false;          // column "enabled"
    Color color = Color::Red;      // column "color"
    int32_t protocolOnly = 0;      // key 9, no column
    KORV_SERIALIZABLE(TestEventRow)
};
// A row class with a field row records cannot hold.
struct BadRow : TestData {
    int64_t big = 0;  // column "big"
    KORV_SERIALIZABLE(BadRow)
};

// An object that holds another of its class, nested as deep as built.
struct Chain : korv::Serializable {
    int32_t link = 0;             // key 0
    std::unique_ptr<Chain> next;  // key 1, optional
    KORV_SERIALIZABLE(Chain)
};

}  // namespace sertest
