#include "data/serialization/SerializerTestClasses.h"

namespace sertest {
using korv::ClassBuilder;
using korv::ClassInfo;
using korv::SendableMarker;

const ClassInfo& Shape::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Shape>("Shape", "Tests.Shape", SendableMarker::Own)
                                      .Field<&Shape::id>("id", 0)
                                      .Build();
    return info;
}
const ClassInfo& Circle::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<Circle, Shape>("Circle", "Tests.Circle").Field<&Circle::radius>("radius", 1).Build();
    return info;
}
const ClassInfo& Square::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<Square, Shape>("Square", "Tests.Square").Field<&Square::side>("side", 2).Build();
    return info;
}
const ClassInfo& ReservedKeyShape::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<ReservedKeyShape, Shape>("ReservedKeyShape", "Tests.ReservedKeyShape")
                                      .Field<&ReservedKeyShape::kind>("kind", 255)
                                      .Build();
    return info;
}
const ClassInfo& Stranger::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Stranger>("Stranger", "Tests.Stranger", SendableMarker::Own)
                                      .Field<&Stranger::id>("id", 0)
                                      .Build();
    return info;
}
const ClassInfo& Unmarked::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<Unmarked>("Unmarked", "Tests.Unmarked").Field<&Unmarked::value>("value", 0).Build();
    return info;
}
const ClassInfo& ShapeHolder::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<ShapeHolder>("ShapeHolder", "Tests.ShapeHolder", SendableMarker::Own)
                                      .Optional<&ShapeHolder::shape>("shape", 0)
                                      .Optional<&ShapeHolder::shapes>("shapes", 1)
                                      .Build();
    return info;
}
const ClassInfo& Chain::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Chain>("Chain", "Tests.Chain", SendableMarker::Own)
                                      .Field<&Chain::link>("link", 0)
                                      .Optional<&Chain::next>("next", 1)
                                      .Build();
    return info;
}
const ClassInfo& UnmarkedHolder::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<UnmarkedHolder>("UnmarkedHolder", "Tests.UnmarkedHolder", SendableMarker::Own)
            .Optional<&UnmarkedHolder::plain>("plain", 0)
            .Build();
    return info;
}
const ClassInfo& Signal::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Signal>("Signal", "Tests.Signal", SendableMarker::Own)
                                      .Optional<&Signal::turn>("turn", 0)
                                      .Build();
    return info;
}
const ClassInfo& PingSignal::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<PingSignal, Signal>("PingSignal", "Tests.PingSignal").Build();
    return info;
}
const ClassInfo& WireMessage::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<WireMessage>("WireMessage", "Tests.WireMessage", SendableMarker::Own)
                                      .Field<&WireMessage::list>("list", 0)
                                      .Field<&WireMessage::array>("array", 1)
                                      .Field<&WireMessage::files>("files", 2)
                                      .Field<&WireMessage::counts>("counts", 3)
                                      .Field<&WireMessage::colors>("colors", 4)
                                      .Field<&WireMessage::color>("color", 5)
                                      .Field<&WireMessage::text>("text", 6)
                                      .Build();
    return info;
}
const ClassInfo& Request::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Request>("Request", "Tests.Request", SendableMarker::Own)
                                      .Optional<&Request::count>("count", 2)
                                      .Field<&Request::required>("required", 1)
                                      .Optional<&Request::note>("note", 3)
                                      .Optional<&Request::flag>("flag", 4)
                                      .Optional<&Request::shape>("shape", 5)
                                      .Build();
    return info;
}
const ClassInfo& SharedKey::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<SharedKey>("SharedKey", "Tests.SharedKey", SendableMarker::Own)
                                      .Field<&SharedKey::first>("first", 5)
                                      .Field<&SharedKey::second>("second", 5)
                                      .Build();
    return info;
}
const ClassInfo& Sparse::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Sparse>("Sparse", "Tests.Sparse", SendableMarker::Own)
                                      .Optional<&Sparse::shape>("shape", 0)
                                      .Optional<&Sparse::amount>("amount", 1)
                                      .Build();
    return info;
}
const ClassInfo& SparseHolder::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<SparseHolder>("SparseHolder", "Tests.SparseHolder", SendableMarker::Own)
                                      .Optional<&SparseHolder::sparse>("sparse", 0)
                                      .Field<&SparseHolder::number>("number", 1)
                                      .Build();
    return info;
}
const ClassInfo& Inbox::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Inbox>("Inbox", "Tests.Inbox", SendableMarker::Own)
                                      .Optional<&Inbox::number>("number", 0)
                                      .Optional<&Inbox::names>("names", 1)
                                      .Optional<&Inbox::files>("files", 2)
                                      .Optional<&Inbox::shape>("shape", 3)
                                      .Optional<&Inbox::list>("list", 4)
                                      .Optional<&Inbox::inner>("inner", 5)
                                      .Optional<&Inbox::tail>("tail", 9)
                                      .Build();
    return info;
}
const ClassInfo& HeldByValue::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<HeldByValue>("HeldByValue", "Tests.HeldByValue", SendableMarker::Own)
                                      .Optional<&HeldByValue::shapes>("shapes", 0)
                                      .Optional<&HeldByValue::signals>("signals", 1)
                                      .Optional<&HeldByValue::shapesById>("shapesById", 2)
                                      .Build();
    return info;
}
const ClassInfo& TestData::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<TestData>("TestData", "Tests.TestData")
                                      .Field<&TestData::id>("id", 0, "id")
                                      .Build();
    return info;
}
const ClassInfo& TestLanguageData::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<TestLanguageData, TestData>("TestLanguageData", "Tests.TestLanguageData")
            .Field<&TestLanguageData::name>("name", 1, "name")
            .Field<&TestLanguageData::localizedName>("localizedName", 2, "localized_name")
            .Build();
    return info;
}
const ClassInfo& TestEventRow::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<TestEventRow, TestData>("TestEventRow", "Tests.TestEventRow")
                                      .Field<&TestEventRow::start>("start", 0, "start")
                                      .Field<&TestEventRow::rewards>("rewards", 0, "rewards")
                                      .Field<&TestEventRow::weight>("weight", 0, "weight")
                                      .Field<&TestEventRow::enabled>("enabled", 0, "enabled")
                                      .Field<&TestEventRow::color>("color", 0, "color")
                                      .Field<&TestEventRow::protocolOnly>("protocolOnly", 9)
                                      .Build();
    return info;
}
const ClassInfo& BadRow::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<BadRow, TestData>("BadRow", "Tests.BadRow").Field<&BadRow::big>("big", 0, "big").Build();
    return info;
}

}  // namespace sertest
