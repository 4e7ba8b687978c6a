// Keyed copies give the object the wire round trip gives: the same class, the
// same bytes, a fresh object's value in every field without a key; and they
// refuse every object whose round trip is more than a copy of its fields.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "data/serialization/SharedObjectCodec.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "support/ScopedClassBinding.h"

namespace korvane_keyed_copy_test {

using KorvaneServer::Utils::Serializer;
using korv::Bytes;
using korv::ClassInfo;
using korv::Serializable;
using korv::testing::ScopedClassBinding;
using namespace sertest;

// A field without a key, and an optional field whose fresh value is not null.
struct Noted : korv::Serializable {
    int32_t sent = 0;                // key 0
    int32_t local = 11;              // no key
    // A null here stays out of the table and is read as null, so a copy has to reset the fresh 5.
    // A copy that passed over fields without a value would leave 5 in place.
    std::optional<int32_t> maybe = 5;  // key 1, optional
    KORV_SERIALIZABLE(Noted)
};
const ClassInfo& Noted::StaticClassInfo() {
    // local is not given to the builder, and that alone makes it a field without a key: a copy has
    // to leave it at 11 whatever the source holds.
    static const ClassInfo info = korv::ClassBuilder<Noted>("Noted", "Tests.Noted", korv::SendableMarker::Own)
                                      .Field<&Noted::sent>("sent", 0)
                                      .Optional<&Noted::maybe>("maybe", 1)
                                      .Build();
    return info;
}

// A required field that may be null, after an optional one whose fresh value is
// null: a null optional field stays out of the table and the copy goes on; a
// null required field stays out too, and the reader refuses the table.
struct Demanding : korv::Serializable {
    int32_t first = 0;             // key 0
    std::optional<int32_t> maybe;  // key 1, optional
    std::unique_ptr<Shape> shape;  // key 2, required
    int32_t last = 0;              // key 3
    KORV_SERIALIZABLE(Demanding)
};
const ClassInfo& Demanding::StaticClassInfo() {
    // shape goes through Field and not Optional, which makes it required although its pointer can
    // be null. Setting it or leaving it null decides whether a copy is expected at all.
    static const ClassInfo info = korv::ClassBuilder<Demanding>("Demanding", "Tests.Demanding", korv::SendableMarker::Own)
                                      .Field<&Demanding::first>("first", 0)
                                      .Optional<&Demanding::maybe>("maybe", 1)
                                      .Field<&Demanding::shape>("shape", 2)
                                      .Field<&Demanding::last>("last", 3)
                                      .Build();
    return info;
}
// Gives a maker instead of an object, so a case can be stored and copied although it yields a
// unique_ptr. The arguments are captured by value, and 4 and 6 differ from the fresh zeros, so a
// field that was not copied shows.
std::function<std::unique_ptr<Serializable>()> DemandingOf(bool withShape, std::optional<int32_t> maybe) {
    return [withShape, maybe] {
        auto d = std::make_unique<Demanding>();
        d->first = 4;
        d->maybe = maybe;
        if (withShape) d->shape = std::make_unique<Shape>();
        d->last = 6;
        return d;
    };
}

// Fields whose fresh values are not empty, which a copy sets whole; held by
// pointers of both kinds.
struct Prefilled : korv::Serializable {
    // The parentheses matter: they give four zeros, where braces would give the two elements 4 and
    // 0. The cases set fewer than four, more than four and none.
    std::vector<int32_t> ints = std::vector<int32_t>(4, 0);        // key 0
    std::vector<Color> colors = {Color::Green, Color::Green};      // key 1
    std::string text = "fresh";                                    // key 2
    KORV_SERIALIZABLE(Prefilled)
};
const ClassInfo& Prefilled::StaticClassInfo() {
    static const ClassInfo info = korv::ClassBuilder<Prefilled>("Prefilled", "Tests.Prefilled", korv::SendableMarker::Own)
                                      .Field<&Prefilled::ints>("ints", 0)
                                      .Field<&Prefilled::colors>("colors", 1)
                                      .Field<&Prefilled::text>("text", 2)
                                      .Build();
    return info;
}
struct PrefilledHolder : korv::Serializable {
    std::unique_ptr<Prefilled> owned;  // key 0
    std::shared_ptr<Prefilled> shared;  // key 1
    KORV_SERIALIZABLE(PrefilledHolder)
};
const ClassInfo& PrefilledHolder::StaticClassInfo() {
    static const ClassInfo info =
        korv::ClassBuilder<PrefilledHolder>("PrefilledHolder", "Tests.PrefilledHolder", korv::SendableMarker::Own)
            .Optional<&PrefilledHolder::owned>("owned", 0)
            .Optional<&PrefilledHolder::shared>("shared", 1)
            .Build();
    return info;
}
// Between keyed fields, a field whose keyed copy refuses a value it holds (any),
// an optional one whose fresh value is not null (maybe), and one without a keyed
// copy (flags): each may be the first of the fields that need more than a keyed copy.
struct Mixed : korv::Serializable {
    int32_t first = 0;                 // key 0
    korv::Value any;                   // key 1, optional
    std::optional<int32_t> maybe = 5;  // key 2, optional
    // std::vector<bool> packs its elements into bits and hands out proxies, so it cannot be
    // treated as an array of bool like the other lists.
    std::vector<bool> flags;           // key 3
    int32_t last = 0;                  // key 4
    KORV_SERIALIZABLE(Mixed)
};
const ClassInfo& Mixed::StaticClassInfo() {
    static const ClassInfo info = korv::ClassBuilder<Mixed>("Mixed", "Tests.Mixed", korv::SendableMarker::Own)
                                      .Field<&Mixed::first>("first", 0)
                                      .Optional<&Mixed::any>("any", 1)
                                      .Optional<&Mixed::maybe>("maybe", 2)
                                      .Field<&Mixed::flags>("flags", 3)
                                      .Field<&Mixed::last>("last", 4)
                                      .Build();
    return info;
}
// A table that replaces a field's conversion from a received value after its
// making (as a table checks what it receives): only the value path reads it.
struct Rechecked : korv::Serializable {
    int32_t amount = 0;  // key 0; received as sent plus kRecheckedShift
    KORV_SERIALIZABLE(Rechecked)
};
constexpr int32_t kRecheckedShift = 1000;
// The cast holds only for a Rechecked target. The test of copied tables also puts this function
// into fields of Circle's table, but there it is only compared and must not be called.
void ShiftedFromValue(Serializable& target, const korv::Value& value) {
    int32_t amount = 0;
    korv::Codec<int32_t>::FromValue(value, amount);
    static_cast<Rechecked&>(target).amount = amount + kRecheckedShift;
}
const ClassInfo& Rechecked::StaticClassInfo() {
    // The table is changed after Build and before it becomes the const static, so whatever the
    // builder worked out about the field's conversions no longer describes it. Code that picks a
    // shortcut has to look at the field as it stands.
    static const ClassInfo info = [] {
        ClassInfo built = korv::ClassBuilder<Rechecked>("Rechecked", "Tests.Rechecked", korv::SendableMarker::Own)
                              .Field<&Rechecked::amount>("amount", 0)
                              .Build();
        // Only reading from a value changes; writing stays as built. An amount of 7 is sent as 7
        // and received as 1007, while a path that went past fromValue would give 7.
        built.fields[0].fromValue = &ShiftedFromValue;
        return built;
    }();
    return info;
}
struct RecheckedHolder : korv::Serializable {
    // before and after stand on either side of held, so a copy that has to take the slower way for
    // held must still bring over both neighbours.
    int32_t before = 0;                 // key 0
    std::unique_ptr<Rechecked> held;    // key 1, optional
    int32_t after = 0;                  // key 2
    KORV_SERIALIZABLE(RecheckedHolder)
};
const ClassInfo& RecheckedHolder::StaticClassInfo() {
    static const ClassInfo info =
        korv::ClassBuilder<RecheckedHolder>("RecheckedHolder", "Tests.RecheckedHolder", korv::SendableMarker::Own)
            .Field<&RecheckedHolder::before>("before", 0)
            .Optional<&RecheckedHolder::held>("held", 1)
            .Field<&RecheckedHolder::after>("after", 2)
            .Build();
    return info;
}

// Plain fields (numbers, bools, enumerations of every width) packed around
// fields without a key, in a class whose Serializable is not the object's first
// base, with fields of its base, of its other base (before the Serializable in
// the object) and one member under two keys.
enum class Narrow : uint8_t { Low = 1, High = 200 };
// Both ends need more than one byte and Low is negative, so a copy of the wrong width or sign
// changes the value.
enum class Short : int16_t { Low = -300, High = 300 };
// The low 32 bits of High are all zero, so its int32 value is 0: a received object does not hold
// what the sender had. Low is -1 in either width and comes through unchanged.
enum class Long : int64_t { Low = -1, High = int64_t{1} << 40 };  // travels as its int32 value
struct Ahead {
    virtual ~Ahead() = default;
    int32_t ahead = 0;  // key 14
};
struct PackedBase : korv::Serializable {
    int32_t baseFirst = 0;   // key 10
    // Lies between two keyed fields in memory. Copying the bytes from baseFirst through baseFlag
    // in one go would carry this field over as well.
    int32_t baseLocal = 21;  // no key
    bool baseFlag = false;   // key 11
    KORV_SERIALIZABLE(PackedBase)
};
const ClassInfo& PackedBase::StaticClassInfo() {
    static const ClassInfo info = korv::ClassBuilder<PackedBase>("PackedBase", "Tests.PackedBase")
                                      .Field<&PackedBase::baseFirst>("baseFirst", 10)
                                      .Field<&PackedBase::baseFlag>("baseFlag", 11)
                                      .Build();
    return info;
}
// Ahead comes first, so the Serializable inside a Packed does not start where the object starts.
// Seen from a Serializable pointer, ahead lies before it and the fields below lie after it, so a
// distance to a field can be negative.
struct Packed : Ahead, PackedBase {
    int32_t a = 0;               // key 0
    int32_t local = 31;          // no key, between keyed neighbours
    // One member under two keys is written twice with the same value. It differs from two members
    // on one key, as in SharedKey, for which a copy is refused.
    int32_t b = 0;               // keys 1 and 2
    std::string text;            // key 3
    Narrow narrow = Narrow::Low;  // key 4
    uint8_t localByte = 41;      // no key
    Short shortEnum = Short::Low;  // key 5
    Long longEnum = Long::Low;   // key 6
    double d = 0;                // key 7
    float f = 0;                 // key 8
    int64_t l = 0;               // key 9
    int16_t s = 0;               // key 12
    uint8_t u = 0;               // key 13
    KORV_SERIALIZABLE(Packed)
};
const ClassInfo& Packed::StaticClassInfo() {
    // The calls follow neither the order of the members nor that of the keys: u is last in memory,
    // has key 13 and comes first here. text is the fourth both by call and by key, and a later
    // test reaches it as fields[3], so keep that place when adding fields.
    static const ClassInfo info =
        korv::ClassBuilder<Packed, PackedBase>("Packed", "Tests.Packed", korv::SendableMarker::Own)
            .Field<&Packed::u>("u", 13)
            .Field<&Packed::a>("a", 0)
            .Field<&Packed::b>("b", 1)
            .Field<&Packed::text>("text", 3)
            .Field<&Packed::b>("bAgain", 2)
            .Field<&Packed::narrow>("narrow", 4)
            .Field<&Packed::shortEnum>("shortEnum", 5)
            .Field<&Packed::longEnum>("longEnum", 6)
            .Field<&Packed::d>("d", 7)
            .Field<&Packed::f>("f", 8)
            .Field<&Packed::l>("l", 9)
            .Field<&Packed::s>("s", 12)
            .Field<&Packed::ahead>("ahead", 14)
            .Build();
    return info;
}
struct PackedHolder : korv::Serializable {
    // The same class held in two ways: owned points to an object of its own, while the elements of
    // values lie in the list's storage, next to each other.
    std::unique_ptr<Packed> owned;  // key 0
    korv::List<Packed> values;      // key 1
    KORV_SERIALIZABLE(PackedHolder)
};
const ClassInfo& PackedHolder::StaticClassInfo() {
    static const ClassInfo info =
        korv::ClassBuilder<PackedHolder>("PackedHolder", "Tests.PackedHolder", korv::SendableMarker::Own)
            .Optional<&PackedHolder::owned>("owned", 0)
            .Field<&PackedHolder::values>("values", 1)
            .Build();
    return info;
}
// The fields without a key, which every copy leaves as a fresh object holds them.
void ExpectFreshUnkeyed(const Packed& p, const std::string& name) {
    // Compared with a default object and not with written-out numbers, so a changed initial value
    // in Packed needs no change here. The sources set 98, 97 and 99, which must not turn up in a
    // copy.
    const Packed fresh;
    EXPECT_EQ(p.local, fresh.local) << name;
    EXPECT_EQ(p.localByte, fresh.localByte) << name;
    EXPECT_EQ(p.baseLocal, fresh.baseLocal) << name;
}

// Only any and maybe vary. With a value in any, that is the first field to need more than a keyed
// copy; with any null and maybe null, it is maybe; with both out of the way, it is flags. last,
// after them all, shows that the copy went on to the end.
std::function<std::unique_ptr<Serializable>()> MixedOf(korv::Value any, std::optional<int32_t> maybe) {
    return [any, maybe] {
        auto m = std::make_unique<Mixed>();
        m->first = 1;
        m->any = any;
        m->maybe = maybe;
        m->flags = {true, false};
        m->last = 9;
        return m;
    };
}

void Fill(Prefilled& p, std::vector<int32_t> ints, std::vector<Color> colors, std::string text) {
    p.ints = std::move(ints);
    p.colors = std::move(colors);
    p.text = std::move(text);
}

constexpr int kCircleId = 1;
constexpr int kPingId = 2;

Bytes ValueBytes(const Serializable& object) {
    Bytes bytes;
    // When WriteValueWire returns false the object is encoded by way of its Value. The assignment
    // replaces bytes whole, so nothing the first attempt may have written stays in front.
    if (!Serializer::WriteValueWire(bytes, object)) bytes = korv::wire::EncodeValue(Serializer::SerializeValue(object));
    return bytes;
}
Bytes TableBytes(const Serializable& object) {
    Bytes bytes;
    Serializer::WriteWireTable(bytes, object);
    return bytes;
}

// The object the value's wire bytes, checked, read back to.
std::unique_ptr<Serializable> ValueRoundTrip(const Serializable& source, const ClassInfo& declared) {
    // The order counts: SkipValue walks the bytes within an element budget and prepares the index
    // that the reading then uses. Bytes and index belong together, and bytes has to stay in place
    // because the reader holds only a view of it.
    const Bytes bytes = ValueBytes(source);
    korv::BinaryReader check{std::span<const uint8_t>(bytes)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipValue(check, budget, index);
    return korv::serialization::DeserializeValueWire(declared, bytes, index);
}
// The table's wire bytes, checked, read into target.
void TableRoundTrip(const Serializable& source, Serializable& target) {
    const Bytes table = TableBytes(source);
    korv::BinaryReader check{std::span<const uint8_t>(table)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipTableAt(check, budget, index);
    // A table whose first byte is 0 is not read, and target keeps what it held: an empty Sparse
    // read into one with amount 3 leaves the 3. front needs at least one byte, which TableBytes
    // has to supply.
    if (table.front() != 0) korv::serialization::FromCheckedWireTable(table, target, index);
}

// Turns a setter into a maker that starts from a fresh T at each call. T must be written out by
// the caller, since it cannot be deduced from a lambda passed as a std::function.
template <class T>
std::function<std::unique_ptr<Serializable>()> Make(std::function<void(T&)> set) {
    return [set] {
        auto object = std::make_unique<T>();
        set(*object);
        return object;
    };
}

// Builds from the tail: each new link takes the former head as its next. ChainOf(3) therefore
// reads 2, 1, 0 from the head, and ChainOf(0) is null.
std::unique_ptr<Chain> ChainOf(int links) {
    std::unique_ptr<Chain> head;
    for (int i = 0; i < links; ++i) {
        auto link = std::make_unique<Chain>();
        link->link = i;
        link->next = std::move(head);
        head = std::move(link);
    }
    return head;
}

class KeyedCopyTest : public ::testing::Test {
protected:
    CapturingLogSink log_;
    // Circle and PingSignal get ids, Square does not, and the cases that expect a refusal for a
    // Square rely on that. The ids are taken from the shared registry for one test and given back
    // after it.
    ScopedClassBinding circle_{kCircleId, Circle::StaticClassInfo()};
    ScopedClassBinding ping_{kPingId, PingSignal::StaticClassInfo()};
};

TEST_F(KeyedCopyTest, AValueCopyIsWhatItsWireBytesReadBackToOrIsRefused) {
    struct Case {
        const char* name;
        // A maker, because the vector copies its cases from the initializer list and a unique_ptr
        // cannot be copied.
        std::function<std::unique_ptr<Serializable>()> source;
        const ClassInfo& declared;
        // Whether a copy is expected; false means that CopyValueKeyed has to return null and leave
        // the object to the way through the bytes.
        bool keyed;
    };
    const std::vector<Case> cases = {
        {"every kind of container", Make<WireMessage>([](WireMessage& m) {
             m.list = {1, -2};
             m.array = {3, 4, 5};
             m.files.Add("a", {1, 2});
             m.counts.Add(7, 8);
             m.colors = {Color::Blue, Color::Green};
             m.color = Color::Green;
             m.text = "text";
         }), WireMessage::StaticClassInfo(), true},
        {"objects by pointer and by value, dictionaries", [] { return std::make_unique<Inbox>(FullInbox()); },
         Inbox::StaticClassInfo(), true},
        {"a subclass behind a base pointer", Make<ShapeHolder>([](ShapeHolder& h) {
             auto circle = std::make_unique<Circle>();
             circle->id = 3;
             circle->radius = 1.5f;
             h.shape = std::move(circle);
             // A null element has to stay an element: the copied list must have two entries, the
             // first of them null.
             h.shapes.push_back(nullptr);
             h.shapes.push_back(std::make_unique<Shape>());
         }), ShapeHolder::StaticClassInfo(), true},
        {"a list of one subclass, of the base and of the subclass again", Make<ShapeHolder>([](ShapeHolder& h) {
             for (int i = 0; i < 3; ++i) {
                 auto circle = std::make_unique<Circle>();
                 circle->id = i;
                 h.shapes.push_back(std::move(circle));
             }
             // The order becomes circle 0, shape, circle 1, circle 2. The class changes twice
             // along the list, so whatever a copy concludes from one element's class must be
             // checked again at the next.
             h.shapes.insert(h.shapes.begin() + 1, std::make_unique<Shape>());
         }), ShapeHolder::StaticClassInfo(), true},
        {"a list whose last element's class has no class id", Make<ShapeHolder>([](ShapeHolder& h) {
             h.shapes.push_back(std::make_unique<Circle>());
             h.shapes.push_back(std::make_unique<Circle>());
             // Two circles come first, so the refusal arises after elements have already been
             // copied. The whole copy must then be given up, not cut short after the second
             // element.
             h.shapes.push_back(std::make_unique<Square>());
         }), ShapeHolder::StaticClassInfo(), false},
        {"a held object whose table replaced a conversion, between keyed fields",
         Make<RecheckedHolder>([](RecheckedHolder& h) {
             h.before = 1;
             h.held = std::make_unique<Rechecked>();
             h.held->amount = 7;
             h.after = 2;
         }), RecheckedHolder::StaticClassInfo(), true},
        {"a table that replaced a conversion", Make<Rechecked>([](Rechecked& r) { r.amount = 7; }),
         Rechecked::StaticClassInfo(), false},
        {"objects held by value as elements", Make<HeldByValue>([](HeldByValue& h) {
             h.shapes.emplace_back().id = 4;
             // turn is set so that the signal has something to send. A signal left as it is made
             // is a case of its own further down, where the element reads as an empty table.
             h.signals.emplace_back().turn = 2;
             h.shapesById.Add(9, Shape{});
         }), HeldByValue::StaticClassInfo(), true},
        {"a refused value, then a reset and a field without a keyed copy", MixedOf(korv::Value(int32_t{3}), std::nullopt),
         Mixed::StaticClassInfo(), true},
        {"a reset, then a field without a keyed copy", MixedOf(korv::Value(), std::nullopt), Mixed::StaticClassInfo(),
         true},
        {"a field without a keyed copy after keyed ones", MixedOf(korv::Value(), 6), Mixed::StaticClassInfo(), true},
        {"a subclass with nothing but its class id", [] { return std::make_unique<PingSignal>(); },
         Signal::StaticClassInfo(), true},
        {"a short chain", [] { return ChainOf(3); }, Chain::StaticClassInfo(), true},
        {"fields shorter than their fresh values", Make<Prefilled>([](Prefilled& p) { Fill(p, {7}, {Color::Blue}, "a"); }),
         Prefilled::StaticClassInfo(), true},
        {"fields longer than their fresh values", Make<Prefilled>([](Prefilled& p) {
             // Six ints against the fresh four, and three colors against two. Together with the
             // shorter and the emptied fields, this catches a copy that only writes over the
             // elements already there.
             Fill(p, {1, 2, 3, 4, 5, 6}, {Color::Red, Color::Blue, Color::Red}, "a longer text than the fresh one");
         }), Prefilled::StaticClassInfo(), true},
        {"fields emptied", Make<Prefilled>([](Prefilled& p) { Fill(p, {}, {}, ""); }), Prefilled::StaticClassInfo(),
         true},
        {"such objects held by pointers", Make<PrefilledHolder>([](PrefilledHolder& h) {
             h.owned = std::make_unique<Prefilled>();
             Fill(*h.owned, {9}, {}, "");
             h.shared = std::make_shared<Prefilled>();
             Fill(*h.shared, {1, 2, 3, 4, 5}, {Color::Blue}, "b");
         }), PrefilledHolder::StaticClassInfo(), true},
        {"an object with nothing to send travels as null", [] { return std::make_unique<Signal>(); },
         Signal::StaticClassInfo(), false},
        {"an element with nothing to send reads as an empty table",
         Make<HeldByValue>([](HeldByValue& h) { h.signals.emplace_back(); }), HeldByValue::StaticClassInfo(), true},
        {"a class without the marker", [] { return std::make_unique<Unmarked>(); }, Unmarked::StaticClassInfo(), false},
        {"an object holding a class without the marker",
         Make<UnmarkedHolder>([](UnmarkedHolder& h) { h.plain = std::make_unique<Unmarked>(); }),
         UnmarkedHolder::StaticClassInfo(), false},
        {"a field on the class-id key", [] { return std::make_unique<ReservedKeyShape>(); }, Shape::StaticClassInfo(),
         false},
        {"two fields on one key", [] { return std::make_unique<SharedKey>(); }, SharedKey::StaticClassInfo(), false},
        {"a subclass without a class id", [] { return std::make_unique<Square>(); }, Shape::StaticClassInfo(), false},
        {"a class that is not the declared one", [] { return std::make_unique<Stranger>(); }, Shape::StaticClassInfo(),
         false},
        {"a chain nested deeper than the wire form carries", [] { return ChainOf(40); }, Chain::StaticClassInfo(),
         false},
        {"a null optional field before a required one", DemandingOf(true, std::nullopt), Demanding::StaticClassInfo(),
         true},
        {"a required field left null", DemandingOf(false, 5), Demanding::StaticClassInfo(), false},
        {"a required field left null after a null optional one", DemandingOf(false, std::nullopt),
         Demanding::StaticClassInfo(), false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Serializable> source = c.source();
        // The case before also ran the round trip, which may log. Clearing here leaves only what
        // the copy itself logs to be counted.
        log_.Clear();
        const std::unique_ptr<Serializable> copy = korv::serialization::CopyValueKeyed(*source, c.declared);
        EXPECT_EQ(copy != nullptr, c.keyed) << c.name;
        // A refused copy leaves no trace: the bytes' way logs what is to be logged.
        EXPECT_TRUE(log_.Messages(LogLevel::Error).empty()) << c.name;
        // With no copy there is nothing to compare, and whether that was expected has been checked
        // above.
        if (!copy) continue;
        EXPECT_NE(copy.get(), source.get()) << c.name;
        // The copy is held against what the bytes read back to, not against the source, because a
        // round trip may change an object: a held Rechecked goes out with 7 and comes back with
        // 1007.
        const std::unique_ptr<Serializable> back = ValueRoundTrip(*source, c.declared);
        ASSERT_NE(back, nullptr) << c.name;
        // Named references let typeid look at the objects; applied to the pointers it would
        // compare two equal pointer types and pass whatever class was built.
        const Serializable& copied = *copy;
        const Serializable& read = *back;
        EXPECT_EQ(typeid(copied), typeid(read)) << c.name;
        EXPECT_EQ(ValueBytes(*copy), ValueBytes(*back)) << c.name;
        EXPECT_EQ(Serializer::SerializeValue(*copy).ToString(), Serializer::SerializeValue(*back).ToString()) << c.name;
    }
}

TEST_F(KeyedCopyTest, ATableCopyIsWhatItsWireBytesReadBackTo) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Serializable>()> source;
        // Makes the target. It is called twice per case, because the copy and the round trip both
        // write into theirs and must start from the same values.
        std::function<std::unique_ptr<Serializable>()> fresh;
        bool keyed;
    };
    const auto freshNoted = [] { return std::make_unique<Noted>(); };
    const std::vector<Case> cases = {
        {"required and optional fields", Make<Request>([](Request& r) {
             r.count = 9;
             r.required = 3;
             r.note = "set";
             r.flag = false;
         }), [] { return std::make_unique<Request>(); }, true},
        {"a null optional field reads as null", Make<Noted>([](Noted& n) {
             n.sent = 4;
             n.maybe.reset();
         }), freshNoted, true},
        {"a field without a key is not copied", Make<Noted>([](Noted& n) {
             n.sent = 4;
             n.local = 99;
             n.maybe = 6;
         }), freshNoted, true},
        {"a table with nothing to send is not read", [] { return std::make_unique<Sparse>(); }, Make<Sparse>([](Sparse& s) {
             // With no entries in the table this 3 stays. In the next case the source sends a
             // shape, so the table is read, and the absent amount then resets the same 3 to null.
             s.amount = 3;
         }), true},
        {"one field set, the other reset", Make<Sparse>([](Sparse& s) { s.shape = std::make_unique<Shape>(); }),
         Make<Sparse>([](Sparse& s) { s.amount = 3; }), true},
        {"a refused value, then a reset and a field without a keyed copy",
         MixedOf(korv::Value(std::string("any")), std::nullopt), [] { return std::make_unique<Mixed>(); }, true},
        {"a reset, then a field without a keyed copy", MixedOf(korv::Value(), std::nullopt),
         [] { return std::make_unique<Mixed>(); }, true},
        {"a field without a keyed copy after keyed ones", MixedOf(korv::Value(), 6),
         [] { return std::make_unique<Mixed>(); }, true},
        {"fields sharing a key", Make<SharedKey>([](SharedKey& k) { k.first = 1; }),
         [] { return std::make_unique<SharedKey>(); }, false},
        {"a field whose conversion the table replaced", Make<Rechecked>([](Rechecked& r) { r.amount = 7; }),
         [] { return std::make_unique<Rechecked>(); }, false},
        {"an object of another class", [] { return std::make_unique<Noted>(); }, Make<Sparse>([](Sparse&) {}), false},
        {"a null optional field before a required one", DemandingOf(true, std::nullopt),
         [] { return std::make_unique<Demanding>(); }, true},
        {"a required field left null", DemandingOf(false, 5), [] { return std::make_unique<Demanding>(); }, false},
        {"a required field left null after a null optional one", DemandingOf(false, std::nullopt),
         [] { return std::make_unique<Demanding>(); }, false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Serializable> source = c.source();
        std::unique_ptr<Serializable> copy = c.fresh();
        EXPECT_EQ(korv::serialization::CopyTableKeyed(*source, *copy), c.keyed) << c.name;
        // What the target holds after a refusal is not checked, so a caller should not count on
        // finding it unchanged.
        if (!c.keyed) continue;
        std::unique_ptr<Serializable> back = c.fresh();
        TableRoundTrip(*source, *back);
        EXPECT_EQ(TableBytes(*copy), TableBytes(*back)) << c.name;
        EXPECT_EQ(Serializer::SerializeValue(*copy).ToString(), Serializer::SerializeValue(*back).ToString()) << c.name;
    }
}

TEST_F(KeyedCopyTest, TheCopyHoldsTheClassTheWireNamesTheFreshObjectsUnkeyedValuesAndReadNulls) {
    // Spells the expected values out, where the tests above compare two ways of reading and would
    // not notice a mistake that both share.
    ShapeHolder holder;
    auto circle = std::make_unique<Circle>();
    circle->id = 3;
    circle->radius = 1.5f;
    holder.shape = std::move(circle);
    const std::unique_ptr<Serializable> copy = korv::serialization::CopyValueKeyed(holder, ShapeHolder::StaticClassInfo());
    ASSERT_NE(copy, nullptr);
    const auto& held = static_cast<const ShapeHolder&>(*copy);
    const auto* back = dynamic_cast<const Circle*>(held.shape.get());
    ASSERT_NE(back, nullptr);
    // The copy must own a circle of its own; a shared pointer value would be deleted by both
    // holders.
    EXPECT_NE(back, holder.shape.get());
    EXPECT_EQ(back->id, 3);
    EXPECT_EQ(back->radius, 1.5f);

    Noted noted;
    noted.sent = 4;
    noted.local = 99;
    noted.maybe.reset();
    Noted target;
    ASSERT_TRUE(korv::serialization::CopyTableKeyed(noted, target));
    EXPECT_EQ(target.sent, 4);
    EXPECT_EQ(target.local, 11);  // the fresh object's
    EXPECT_FALSE(target.maybe.has_value());  // left out of the table, read as null

    Sparse empty;
    Sparse untouched;
    untouched.amount = 3;
    ASSERT_TRUE(korv::serialization::CopyTableKeyed(empty, untouched));
    EXPECT_EQ(untouched.amount, std::optional<int32_t>(3));  // a table without entries is not read
}

TEST_F(KeyedCopyTest, AReplacedConversionIsReadAsTheTableSaysWhereverTheObjectIsHeld) {
    RecheckedHolder holder;
    holder.before = 1;
    holder.held = std::make_unique<Rechecked>();
    holder.held->amount = 7;
    holder.after = 2;
    const std::unique_ptr<Serializable> copy = korv::serialization::CopyValueKeyed(holder, RecheckedHolder::StaticClassInfo());
    ASSERT_NE(copy, nullptr);
    const std::unique_ptr<Serializable> back = ValueRoundTrip(holder, RecheckedHolder::StaticClassInfo());
    ASSERT_NE(back, nullptr);
    const auto& copied = static_cast<const RecheckedHolder&>(*copy);
    const auto& read = static_cast<const RecheckedHolder&>(*back);
    ASSERT_NE(copied.held, nullptr);
    ASSERT_NE(read.held, nullptr);
    // Both should hold 1007, the 7 sent plus the shift applied once. The next check rules out that
    // they agree because neither ran the conversion.
    EXPECT_EQ(copied.held->amount, read.held->amount);
    EXPECT_NE(copied.held->amount, holder.held->amount);  // the table's own conversion ran
    EXPECT_EQ(copied.before, holder.before);
    EXPECT_EQ(copied.after, holder.after);
}

TEST_F(KeyedCopyTest, ACopiedTableWorksOutItsOwnConversionsAfterItsFieldsChange) {
    const ClassInfo& table = Circle::StaticClassInfo();
    // Asked before any copy is made, so an answer that a table keeps for later is already there
    // when the table is copied below.
    ASSERT_TRUE(table.FieldsConvertOwnWay());
    struct Case {
        const char* name;
        std::function<void(korv::FieldInfo&)> change;
        bool own;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](korv::FieldInfo&) {}, true},
        {"a conversion from a value replaced", [](korv::FieldInfo& f) { f.fromValue = &ShiftedFromValue; }, false},
        {"a conversion to a value replaced", [](korv::FieldInfo& f) { f.toValue = nullptr; }, false},
        {"no wire reader", [](korv::FieldInfo& f) { f.fromWire = nullptr; }, false},
        {"no wire writer", [](korv::FieldInfo& f) { f.toWire = nullptr; }, false},
    };
    for (const Case& c : cases)
        for (size_t at = 0; at < table.fields.size(); ++at) {
            // The change comes after the copy. If the copy took over the kept answer of its
            // source, it would still say true for a field that no longer converts its own way.
            // Each field is changed in turn, so none can be left out of the answer.
            ClassInfo copied = table;
            c.change(copied.fields[at]);
            EXPECT_EQ(copied.FieldsConvertOwnWay(), c.own) << c.name << ", field " << at;
            ClassInfo assigned;
            // The empty table is asked first for the same reason: its true must not outlive the
            // assignment that brings in other fields.
            ASSERT_TRUE(assigned.FieldsConvertOwnWay());  // no fields
            assigned = copied;
            EXPECT_EQ(assigned.FieldsConvertOwnWay(), c.own) << c.name << ", field " << at << ", assigned";
        }
    // The changes were made to copies, and the static table that every Circle uses must give the
    // same answer as before.
    EXPECT_TRUE(table.FieldsConvertOwnWay());
}

TEST_F(KeyedCopyTest, PlainFieldsAreCopiedWholeAndTheFieldsBetweenThemWithoutAKeyKeepTheirFreshValues) {
    struct Case {
        const char* name;
        std::function<void(Packed&)> set;
    };
    const std::vector<Case> cases = {
        {"fresh values", [](Packed&) {}},
        {"every field set, those without a key too", [](Packed& p) {
             p.ahead = -5;
             p.baseFirst = 12;
             p.baseLocal = 99;
             p.baseFlag = true;
             p.a = 1;
             p.local = 98;
             p.b = -2;
             p.text = "between";
             p.narrow = Narrow::High;
             p.localByte = 97;
             p.shortEnum = Short::High;
             p.longEnum = Long::High;
             // -0.0 equals 0.0 under ==, so only the comparison of bytes can show a lost sign.
             p.d = -0.0;
             p.f = 1.5f;
             p.l = INT64_MIN;
             p.s = -1;
             p.u = 255;
         }},
        {"values outside the enumerations and odd numbers", [](Packed& p) {
             // 77 names no enumerator but fits the uint8_t beneath, so it is a valid value of the
             // type and has to arrive as it is.
             p.narrow = static_cast<Narrow>(77);
             p.shortEnum = static_cast<Short>(-32768);
             // The value is 8589934597, and its low 32 bits are 5, so a received object holds 5.
             p.longEnum = static_cast<Long>((int64_t{1} << 33) + 5);
             // A NaN is not equal to itself, so these fields are compared by the bytes they are
             // written as and not with ==.
             p.d = std::numeric_limits<double>::quiet_NaN();
             p.f = -std::numeric_limits<float>::infinity();
             p.l = INT64_MAX;
             p.u = 128;
         }},
    };
    for (const Case& c : cases) {
        Packed source;
        c.set(source);
        // As a value.
        const std::unique_ptr<Serializable> copy = korv::serialization::CopyValueKeyed(source, Packed::StaticClassInfo());
        ASSERT_NE(copy, nullptr) << c.name;
        const std::unique_ptr<Serializable> back = ValueRoundTrip(source, Packed::StaticClassInfo());
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(ValueBytes(*copy), ValueBytes(*back)) << c.name;
        // Comparing with the source's bytes works here because no field changes what it sends by
        // being received once: a longEnum cut to 5 is sent as 5 again.
        EXPECT_EQ(ValueBytes(*copy), ValueBytes(source)) << c.name;
        ExpectFreshUnkeyed(static_cast<const Packed&>(*copy), std::string(c.name) + ", value");
        // The bytes cannot show this one. A copy that took longEnum over whole would still send 5,
        // yet hold 8589934597 in memory where the round trip holds 5.
        EXPECT_EQ(static_cast<const Packed&>(*copy).longEnum, static_cast<const Packed&>(*back).longEnum) << c.name;
        // As a table, into a fresh object.
        Packed table;
        ASSERT_TRUE(korv::serialization::CopyTableKeyed(source, table)) << c.name;
        Packed tableBack;
        TableRoundTrip(source, tableBack);
        EXPECT_EQ(TableBytes(table), TableBytes(tableBack)) << c.name;
        ExpectFreshUnkeyed(table, std::string(c.name) + ", table");
        // Held by pointer and by value, nested in another object.
        PackedHolder holder;
        // The copy constructor takes the fields without a key along too, so the held objects start
        // with the set values and the checks below have something to find.
        holder.owned = std::make_unique<Packed>(source);
        holder.values.push_back(source);
        // A fresh element follows a set one, so values carried from one element into the next
        // would show.
        holder.values.emplace_back();
        const std::unique_ptr<Serializable> held =
            korv::serialization::CopyValueKeyed(holder, PackedHolder::StaticClassInfo());
        ASSERT_NE(held, nullptr) << c.name;
        const std::unique_ptr<Serializable> heldBack = ValueRoundTrip(holder, PackedHolder::StaticClassInfo());
        ASSERT_NE(heldBack, nullptr) << c.name;
        EXPECT_EQ(ValueBytes(*held), ValueBytes(*heldBack)) << c.name;
        const auto& copied = static_cast<const PackedHolder&>(*held);
        ASSERT_NE(copied.owned, nullptr) << c.name;
        ExpectFreshUnkeyed(*copied.owned, std::string(c.name) + ", by pointer");
        ASSERT_EQ(copied.values.size(), 2u) << c.name;
        for (const Packed& value : copied.values) ExpectFreshUnkeyed(value, std::string(c.name) + ", by value");
    }
}

TEST_F(KeyedCopyTest, OnlyAFieldWhoseKeyedCopyIsTheTablesOwnCopiesItsPlainBytes) {
    const ClassInfo& table = Packed::StaticClassInfo();
    size_t plain = 0;
    for (const korv::FieldInfo& f : table.fields) {
        // text is no run of plain bytes, and longEnum is narrowed to int32 on its way, so copying
        // its eight bytes could give another value than the wire does. The remaining fields arrive
        // exactly as they lie in memory.
        const bool expected = f.name != "text" && f.name != "longEnum";
        EXPECT_EQ(f.CopiesPlainBytes(), expected) << f.name;
        plain += f.CopiesPlainBytes();
        ClassInfo copied = table;
        // f refers into table.fields, so the distance from the first element is its index, and the
        // same place is taken in the copied table. Looping over copies of the fields would break
        // this.
        korv::FieldInfo& changed = copied.fields[static_cast<size_t>(&f - table.fields.data())];
        // The function now belongs to a field of another type, so the plain bytes no longer stand
        // for what it does and the shortcut has to be off. For text itself the assignment changes
        // nothing, and the answer was false already.
        changed.copyKeyed = copied.fields[3].copyKeyed;  // the text field's copy
        EXPECT_FALSE(changed.CopiesPlainBytes()) << f.name;
        // A field with no keyed copy at all must not be copied as bytes either.
        changed.copyKeyed = nullptr;
        EXPECT_FALSE(changed.CopiesPlainBytes()) << f.name;
    }
    // Counts the fields that answered yes on their own, so renaming text or longEnum, or adding a
    // field that is not plain, has to be followed here as well as in the condition above.
    EXPECT_EQ(plain, table.fields.size() - 2);
}

}  // namespace korvane_keyed_copy_test
