// The keyed copies a battle makes (the client's copies of events and answers,
// the engine's copies of the events it keeps, the local copies of requests)
// read back as their wire form does: for every copy of sample battles of each
// mission, the wire round trip of the same source gives an object of the same
// class with the same bytes.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/ResponseFactory.h"
#include "support/InProcessRun.h"

namespace korvane_keyed_copy_battle_test {

using KorvaneServer::Utils::Serializer;
using korv::ClassInfo;
using korv::Serializable;

struct Seen {
    std::map<std::string, int> copies;  // by class name; a table copy's name ends in " table"
    std::vector<std::string> faults;
};
Seen* g_seen = nullptr;

korv::Bytes ValueBytes(const Serializable& object) {
    korv::Bytes bytes;
    if (!Serializer::WriteValueWire(bytes, object)) bytes = korv::wire::EncodeValue(Serializer::SerializeValue(object));
    return bytes;
}

korv::Bytes TableBytes(const Serializable& object) {
    korv::Bytes bytes;
    Serializer::WriteWireTable(bytes, object);
    return bytes;
}

// A fresh object of the copy's class: an answer's made by the answer factory.
std::unique_ptr<Serializable> FreshLike(const Serializable& copy) {
    if (const auto* answer = dynamic_cast<const KorvaneServer::Operations::AbstractResponse*>(&copy))
        return KorvaneServer::Operations::ResponseFactory::CreateEmpty(answer->code());
    return copy.GetClassInfo().create();
}

// Text of the value tree of a value copy, or of a table copy's table.
std::string TreeText(const Serializable& object, bool asValue) {
    if (asValue) return Serializer::SerializeValue(object).ToString();
    const std::optional<korv::DataTable> table = Serializer::ToData(object);
    return table ? korv::Value(*table).ToString() : "no table";
}

// What the bytes' way makes of the source: its value read as the declared
// class, or its table read into a fresh object of the copy's class.
std::unique_ptr<Serializable> RoundTrip(const Serializable& source, const ClassInfo* declared, const Serializable& copy) {
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    if (declared) {
        const korv::Bytes bytes = ValueBytes(source);
        korv::BinaryReader check{std::span<const uint8_t>(bytes)};
        korv::wire::SkipValue(check, budget, index);
        return korv::serialization::DeserializeValueWire(*declared, bytes, index);
    }
    const korv::Bytes table = TableBytes(source);
    korv::BinaryReader check{std::span<const uint8_t>(table)};
    korv::wire::SkipTableAt(check, budget, index);
    std::unique_ptr<Serializable> fresh = FreshLike(copy);
    if (table.front() != 0) korv::serialization::FromCheckedWireTable(table, *fresh, index);
    return fresh;
}

void See(const Serializable& source, const Serializable& copy, const ClassInfo* declared) {
    const std::string name = copy.GetClassInfo().name + (declared ? "" : " table");
    ++g_seen->copies[name];
    try {
        const std::unique_ptr<Serializable> back = RoundTrip(source, declared, copy);
        if (!back || typeid(static_cast<const Serializable&>(*back)) != typeid(copy)) {
            g_seen->faults.push_back(name + ": the wire form reads back as another class");
        } else if (declared ? ValueBytes(*back) != ValueBytes(copy) : TableBytes(*back) != TableBytes(copy)) {
            g_seen->faults.push_back(name + ": the bytes differ");
        } else if (TreeText(*back, declared) != TreeText(copy, declared)) {
            g_seen->faults.push_back(name + ": the value trees differ");
        }
    } catch (const std::exception& e) {
        g_seen->faults.push_back(name + ": the wire form is refused (" + e.what() + ")");
    }
}

TEST(KeyedCopyBattleTest, EveryCopyOfSampleBattlesIsWhatItsWireFormReadsBackTo) {
    Seen seen;
    g_seen = &seen;
    korv::serialization::SetKeyedCopyWitnessForTests(&See);
    for (int32_t mission = 1; mission <= 3; ++mission)
        for (int32_t seed = 1; seed <= 2; ++seed) {
            const korv::testing::RunnerOutcome o = korv::testing::PlayInProcess(korv::testing::SampleRunOptions(mission, seed));
            EXPECT_EQ(o.code, korv::battle::EXIT_ENDED) << "mission " << mission << " seed " << seed << ": " << o.err;
        }
    korv::serialization::SetKeyedCopyWitnessForTests(nullptr);
    g_seen = nullptr;

    std::string seenText;
    for (const auto& [name, count] : seen.copies) seenText += name + " " + std::to_string(count) + "\n";
    EXPECT_TRUE(seen.faults.empty()) << seen.faults.size() << " faults, the first: " << seen.faults.front();
    // The copies cover the events, the answers and the requests of a battle.
    for (const char* name : {"CardUsedEvent", "UnitTurnEvent", "UseCardResponse table", "UseCardRequest table"})
        EXPECT_GT(seen.copies[name], 0) << name << " was not copied; seen:\n" << seenText;
}

}  // namespace korvane_keyed_copy_battle_test
