// Class ids: subclasses in base-typed fields, the class markers, the registry, and the casts of received objects.

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "support/ScopedClassBinding.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::ClassInfo;
using korv::DataTable;
using korv::Value;
using korv::testing::ScopedClassBinding;
using namespace sertest;

// Checks which class id an object carries when it is sent through a base-typed field, and which
// class an id gives back on receipt. The first tests bind ids for their own duration, write
// holders to tables and read them back; the registry tests bind, rebind and clear ids in the one
// table that Serializer keeps for the process. That table is shared state, so a binding has to be
// undone, by its scope or by handing back the former class: the marker tests count on Square
// having no id. The last test holds the class info casts against dynamic_cast.
constexpr int kCircleId = 1;
constexpr int kSquareId = 2;
constexpr int kPingId = 3;

class ClassIds : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so the three ids are bound just before a body
    // runs and given back after it. The plain TEST cases have no such bindings and must make their
    // own.
    ScopedClassBinding circle_{kCircleId, Circle::StaticClassInfo()};
    ScopedClassBinding square_{kSquareId, Square::StaticClassInfo()};
    ScopedClassBinding ping_{kPingId, PingSignal::StaticClassInfo()};
};

std::unique_ptr<Shape> MakeCircle(int32_t id, float radius) {
    auto c = std::make_unique<Circle>();
    c->id = id;
    c->radius = radius;
    return c;
}
std::unique_ptr<Shape> MakeSquare(int32_t id, int32_t side) {
    auto s = std::make_unique<Square>();
    s->id = id;
    s->side = side;
    return s;
}
std::unique_ptr<Shape> MakeShape(int32_t id) {
    auto s = std::make_unique<Shape>();
    s->id = id;
    return s;
}

// The class id a nested table carries, or -1.
int CarriedId(const Value& nested) {
    const DataTable* t = nested.As<DataTable>();
    // -2 keeps a value that is no table at all apart from a table without the id, since one case
    // expects -1. An entry under the id key that is not an int32 also comes out as -1.
    if (!t) return -2;
    const Value* id = t->Find(Serializer::KEY_TYPE);
    return id && id->As<int32_t>() ? *id->As<int32_t>() : -1;
}

TEST_F(ClassIds, SubclassInBaseTypedFieldRoundTripsByItsId) {
    struct Case {
        const char* what;
        std::unique_ptr<Shape> (*make)();
        int carriedId;
        const std::type_info& received;
    };
    const std::vector<Case> cases = {
        {"a subclass inheriting the marker carries its id", [] { return MakeCircle(3, 1.5f); }, kCircleId,
         typeid(Circle)},
        {"another subclass carries its own id", [] { return MakeSquare(4, 2); }, kSquareId, typeid(Square)},
        {"the class carrying the marker itself carries no id", [] { return MakeShape(5); }, -1, typeid(Shape)},
    };
    for (const Case& c : cases) {
        ShapeHolder holder;
        holder.shape = c.make();
        std::optional<DataTable> table = Serializer::ToData(holder);
        ASSERT_TRUE(table) << c.what;
        EXPECT_EQ(CarriedId(table->At(0)), c.carriedId) << c.what;

        ShapeHolder received;
        Serializer::FromData(*table, received);
        ASSERT_TRUE(received.shape) << c.what;
        const auto& shape = *received.shape;
        EXPECT_EQ(typeid(shape), c.received) << c.what;
        // The class check alone would pass with a lost radius or side; the text of both objects is
        // compared to cover the fields too.
        EXPECT_EQ(Serializer::SerializableObjectToString(received.shape.get(), 0),
                  Serializer::SerializableObjectToString(holder.shape.get(), 0))
            << c.what;
    }
}

TEST_F(ClassIds, ArrayOfBaseTypedObjectsKeepsEachSubclass) {
    ShapeHolder holder;
    holder.shapes.push_back(MakeSquare(1, 2));
    // The null has to keep its place, or the circle would not be found at index 2.
    holder.shapes.push_back(nullptr);
    holder.shapes.push_back(MakeCircle(3, 0.5f));
    std::optional<DataTable> table = Serializer::ToData(holder);
    ASSERT_TRUE(table);

    ShapeHolder received;
    Serializer::FromData(*table, received);
    ASSERT_EQ(received.shapes.size(), 3u);
    auto* square = dynamic_cast<Square*>(received.shapes[0].get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->side, 2);
    EXPECT_EQ(received.shapes[1], nullptr);
    auto* circle = dynamic_cast<Circle*>(received.shapes[2].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 0.5f);
    EXPECT_EQ(circle->id, 3);
}

TEST_F(ClassIds, InheritedClassWithNothingToSendStillCarriesItsId) {
    Value sent = Serializer::SerializeValue(PingSignal{});
    EXPECT_EQ(sent, Value(DataTable{{Serializer::KEY_TYPE, Value(kPingId)}}));
    // Read against the base's info, as a field typed Signal would be, so the id alone can lead to
    // PingSignal. A reader that built the declared class would fail the cast.
    std::unique_ptr<korv::Serializable> received = Serializer::DeserializeValue(Signal::StaticClassInfo(), sent);
    EXPECT_NE(dynamic_cast<PingSignal*>(received.get()), nullptr);
}

TEST(ClassMarkers, InheritedClassUsingTheIdKeyThrows) {
    ReservedKeyShape shape;
    try {
        Serializer::SerializeValue(shape);
        // Reached only when nothing was thrown. EXPECT_THROW would check the type alone, while
        // here the message is compared as well.
        ADD_FAILURE() << "no exception";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Serializer: Class ReservedKeyShape is using reserved data key: 255");
    }
}

TEST(ClassMarkers, InheritedClassWithoutIdThrows) {
    // The throw depends on Square having no id, so a binding left behind by another test stops
    // this one here with a clear cause.
    ASSERT_EQ(Serializer::GetClassId(Square::StaticClassInfo()), -1);
    ShapeHolder holder;
    holder.shape = MakeSquare(1, 1);
    try {
        Serializer::ToData(holder);
        ADD_FAILURE() << "no exception";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Not found id for class Tests.Square, check Serializer static constructor!");
    }
}

TEST(ClassMarkers, UnmarkedClassIsLoggedBothWaysAndStillTravels) {
    CapturingLogSink log;
    UnmarkedHolder holder;
    holder.plain = std::make_unique<Unmarked>();
    holder.plain->value = 6;
    std::optional<DataTable> table = Serializer::ToData(holder);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->At(0), Value(DataTable{{0, Value(6)}}));

    UnmarkedHolder received;
    Serializer::FromData(*table, received);
    ASSERT_TRUE(received.plain);
    EXPECT_EQ(received.plain->value, 6);
    // The whole list is compared, so each direction must log exactly once, sending first. The sink
    // therefore has to exist before ToData runs.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Class Unmarked is serialized, but is not marked as 'Sendable'. Are you sure you have marked all "
                  "required fields for serialization?",
                  "Class Unmarked is deserialized, but is not marked as 'Sendable'. Are you sure you have marked all "
                  "required fields for serialization?"}));
}

TEST(ClassRegistry, FixedTableNumbersTheProtocolClasses) {
    EXPECT_EQ(Serializer::FixedClassNames().size(), 52u);
    struct Case {
        const char* name;
        int id;
    };
    // Takes both ends of the range 1 to 52, the neighbours 30 and 31, and a name outside the
    // table, which gives -1. The ids travel in the sent tables, so sender and receiver must agree
    // on these numbers.
    for (const Case& c : std::vector<Case>{{"AddActionPointsAction", 1},
                                           {"ClearStatusByTypeAction", 30},
                                           {"CardsDroppedEvent", 31},
                                           {"AbstractEvent", 51},
                                           {"AbstractGameEvent", 52},
                                           {"Shape", -1}})
        EXPECT_EQ(Serializer::FixedClassId(c.name), c.id) << c.name;
}

TEST(ClassRegistry, RegisterClassBindsByNameOnce) {
    // Two infos with one name but different classes. They are static because the registry hands
    // out the very address it was given, which must stay valid as long as it is bound.
    static const ClassInfo fake = korv::ClassBuilder<Circle, Shape>("NoneAction", "Tests.NoneAction").Build();
    static const ClassInfo other = korv::ClassBuilder<Square, Shape>("NoneAction", "Tests.OtherNoneAction").Build();
    const int id = Serializer::FixedClassId("NoneAction");
    // Empties the id first, since registering over another class throws, as the test shows below.
    // The class that was bound before is kept and put back at the end.
    const ClassInfo* before = Serializer::BindClassForTests(id, nullptr);

    Serializer::RegisterClass(fake);
    Serializer::RegisterClass(fake);  // the same class again changes nothing
    EXPECT_EQ(Serializer::GetClassId(fake), id);
    EXPECT_EQ(&Serializer::GetClassTypeById(id), &fake);
    EXPECT_THROW(Serializer::RegisterClass(other), korv::InvalidOperationException);
    EXPECT_EQ(&Serializer::GetClassTypeById(id), &fake);

    Serializer::BindClassForTests(id, before);
    EXPECT_EQ(Serializer::GetClassId(fake), -1);
}

// Each class bound to an id is found by its info again, whichever the slots its
// address falls into.
TEST(ClassRegistry, EveryBoundClassGivesBackItsId) {
    int bound = 0;
    for (int id = 1; id <= static_cast<int>(Serializer::FixedClassNames().size()); ++id) {
        const ClassInfo* type = nullptr;
        try {
            type = &Serializer::GetClassTypeById(id);
        } catch (const korv::KeyNotFoundException&) {
            continue;
        }
        EXPECT_EQ(Serializer::GetClassId(*type), id) << type->fullName;
        ++bound;
    }
    // Ids without a class were skipped above, so a loop that skipped them all would otherwise pass
    // without checking anything.
    EXPECT_GT(bound, 1);
    EXPECT_EQ(Serializer::GetClassId(Square::StaticClassInfo()), -1);  // bound to no id
}

TEST(ClassRegistry, RegisterClassRejectsNamesOutsideTheTable) {
    EXPECT_THROW(Serializer::RegisterClass(Circle::StaticClassInfo()), korv::ArgumentException);
}

TEST(ClassRegistry, UnknownIdsAreLookupFailures) {
    // 0 and -1 lie below the first id, 53 is one past the last of the 52, and 1000 is far outside.
    for (int id : {0, -1, 53, 1000}) {
        EXPECT_THROW(Serializer::GetClassTypeById(id), korv::KeyNotFoundException) << id;
        EXPECT_THROW(Serializer::BindClassForTests(id, &Circle::StaticClassInfo()), korv::ArgumentOutOfRangeException)
            << id;
    }
    const ClassInfo* before = Serializer::BindClassForTests(kCircleId, nullptr);
    EXPECT_THROW(Serializer::GetClassTypeById(kCircleId), korv::KeyNotFoundException);
    Serializer::BindClassForTests(kCircleId, before);
}

TEST(ClassRegistry, RebindingMovesTheClassId) {
    {
        ScopedClassBinding bound(kCircleId, Circle::StaticClassInfo());
        EXPECT_EQ(Serializer::GetClassId(Circle::StaticClassInfo()), kCircleId);
        {
            // An id names one class at a time: binding 1 to Square takes it from Circle, which is
            // left with -1. The end of this block gives 1 back to Circle.
            ScopedClassBinding over(kCircleId, Square::StaticClassInfo());
            EXPECT_EQ(Serializer::GetClassId(Circle::StaticClassInfo()), -1);
            EXPECT_EQ(Serializer::GetClassId(Square::StaticClassInfo()), kCircleId);
        }
        EXPECT_EQ(Serializer::GetClassId(Circle::StaticClassInfo()), kCircleId);
        EXPECT_EQ(Serializer::GetClassId(Square::StaticClassInfo()), -1);
    }
    EXPECT_EQ(Serializer::GetClassId(Circle::StaticClassInfo()), -1);
}

// The id a class is given names that class, whatever was bound and rebound
// before: a keyed copy reads an object back as its own class on that alone.
TEST(ClassRegistry, TheIdOfAClassNamesItAfterEveryBinding) {
    const ClassInfo& circle = Circle::StaticClassInfo();
    const ClassInfo& square = Square::StaticClassInfo();
    const auto check = [&](const char* step) {
        for (const ClassInfo* type : {&circle, &square}) {
            const int id = Serializer::GetClassId(*type);
            // A class without an id passes: the rule is only that an id, where one is given, leads
            // back to the same info.
            if (id >= 0) {
                EXPECT_EQ(&Serializer::GetClassTypeById(id), type) << step << ": " << type->name;
            }
        }
    };
    ScopedClassBinding first(kCircleId, circle);
    check("bound once");
    {
        ScopedClassBinding second(kSquareId, circle);
        check("bound to two ids");
        EXPECT_EQ(Serializer::GetClassId(circle), kSquareId);
        {
            // Circle still holds id 1 but has lost 2, its latest. If it went on giving 2, a copy
            // of a circle would be read back as a square, which is what check looks for.
            ScopedClassBinding over(kSquareId, square);
            check("its latest id bound to another class");
            EXPECT_EQ(Serializer::GetClassId(square), kSquareId);
            ScopedClassBinding cleared(kCircleId, square);
            check("its first id bound to another class as well");
            EXPECT_EQ(Serializer::GetClassId(circle), -1);
        }
        check("the bindings undone");
    }
    check("back to one binding");
}

// A subclass with no class info of its own: its objects give their base's info.
struct CircleWithoutInfo : Circle {};

// A class's info casts an object as dynamic_cast casts it: an object of exactly
// its info's class through the info's base chain, any other (an object of a
// subclass that gives its base's info) through dynamic_cast.
TEST(ClassCasts, AnObjectIsCastAsDynamicCastCastsIt) {
    Circle circle;
    Square square;
    CircleWithoutInfo withoutInfo;
    Stranger stranger;
    const std::vector<korv::Serializable*> objects = {&circle, &square, &withoutInfo, &stranger, nullptr};
    // A Circle, for example, must cast to Shape and Circle and give null for Square; the null
    // object must give null for each target.
    for (korv::Serializable* object : objects) {
        SCOPED_TRACE(object ? typeid(*object).name() : "null");
        EXPECT_EQ(korv::ClassCast<Shape>(object), dynamic_cast<Shape*>(object));
        EXPECT_EQ(korv::ClassCast<Circle>(object), dynamic_cast<Circle*>(object));
        EXPECT_EQ(korv::ClassCast<Square>(object), dynamic_cast<Square*>(object));
        EXPECT_EQ(korv::ClassCast<Stranger>(object), dynamic_cast<Stranger*>(object));
    }
    // The chains the casts walk: each info was built for its class and its bases'.
    EXPECT_TRUE(Circle::StaticClassInfo().basesTyped);
    EXPECT_EQ(*Circle::StaticClassInfo().type, typeid(Circle));
    EXPECT_EQ(*Circle::StaticClassInfo().base->type, typeid(Shape));
    // The info names Circle while the object is a CircleWithoutInfo. This difference is how an
    // object that the base chain does not describe can be told apart.
    EXPECT_NE(typeid(withoutInfo), *withoutInfo.GetClassInfo().type);
}

}  // namespace
