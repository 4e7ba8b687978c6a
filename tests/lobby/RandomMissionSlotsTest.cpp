// Where random missions stand on a chapter's map, and what the preference keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "data/tables/MissionsDB.h"
#include "lobby/RandomMissionSlots.h"
#include "support/TableFiles.h"

namespace korvane_random_slots_test {

using KorvaneCommon::UI::RandomMissionSlots;
using Ids = std::vector<int32_t>;
using P = RandomMissionSlots::Placement;

// Missions 10 to 19 lie in chapter 1, 20 to 29 in chapter 2.
int32_t ChapterOf(int32_t id) { return id / 10; }

// Makes the game's random draws follow a list for as long as it lives. The destructor puts the
// previous source back before the scripted one is destroyed, so no pointer to a dead source
// remains.
struct ScriptedDraws {
    korv::ScriptedRandom random;
    korv::IRandomSource* previous;
    explicit ScriptedDraws(const Ids& draws) {
        for (int32_t d : draws) random.Enqueue(d);
        previous = GameUtilsCore::SetRandomSource(&random);
    }
    ~ScriptedDraws() { GameUtilsCore::SetRandomSource(previous); }
};

TEST(RandomMissionSlots, StoredSlotsAreKeptAndTheRestDrawnFromTheFreeOnes) {
    struct Case {
        const char* name;
        // The two lists run in parallel: a stored value belongs to the mission at the same
        // position. A slot is stored as its own number, except slot 0, which is stored as -1
        // because 0 means no slot yet.
        Ids stored, missions;
        int32_t slots;
        // A draw is an index into the slots still free, not a slot number: with {0,2} free, draw 1
        // would take slot 2.
        Ids draws;
        std::vector<P> placed;
        Ids storedAfter;
        bool changed;
    };
    // A stored list of another length than the missions is dropped whole, and an entry is redrawn
    // if it is out of range or repeats an earlier one. A mission of another chapter keeps its
    // entry even when that lies outside the slots, like the 5 with two slots. The last two cases
    // return a list unlike the stored one and still report no change.
    const std::vector<Case> cases = {
        // free {0,1,2}: draw 1 takes slot 1, then free {0,2}: draw 0 takes slot 0 (stored as -1).
        {"two new missions", {}, {10, 11}, 3, {1, 0}, {{0, 10, 1}, {1, 11, 0}}, {1, -1}, true},
        {"a third visit reuses them", {1, -1}, {10, 11}, 3, {}, {{0, 10, 1}, {1, 11, 0}}, {1, -1}, false},
        {"a longer list draws every slot again", {1, -1}, {10, 11, 12}, 3, {0, 0, 0},
         {{0, 10, 0}, {1, 11, 1}, {2, 12, 2}}, {-1, 1, 2}, true},
        {"slot 0 is kept", {-1, 0}, {10, 11}, 3, {0}, {{0, 10, 0}, {1, 11, 1}}, {-1, 1}, true},
        // The stored slot 2 leaves the free ones before the draw: free {0,1}, draw 1 takes slot 1.
        {"a stored slot is not drawn again", {0, 2}, {10, 11}, 3, {1}, {{0, 10, 1}, {1, 11, 2}}, {1, 2}, true},
        {"a value outside the slots is drawn again", {7, 2}, {10, 11}, 3, {0}, {{0, 10, 0}, {1, 11, 2}}, {-1, 2}, true},
        {"a negative value is drawn again", {-5, 2}, {10, 11}, 3, {1}, {{0, 10, 1}, {1, 11, 2}}, {1, 2}, true},
        {"two positions on one slot: the later draws", {2, 2}, {10, 11}, 3, {0}, {{0, 10, 2}, {1, 11, 0}}, {2, -1}, true},
        {"another chapter's missions are left alone", {0, 0, 5}, {20, 10, 21}, 2, {1}, {{1, 10, 1}}, {0, 1, 5}, true},
        {"more missions than slots: the last is not placed", {}, {10, 11}, 1, {0}, {{0, 10, 0}}, {-1, 0}, true},
        {"no slots at all", {}, {10}, 0, {}, {}, {0}, false},
        {"no missions", {3}, {}, 3, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws(c.draws);
        CapturingLogSink log;
        const RandomMissionSlots::Result r = RandomMissionSlots::Place(c.stored, c.missions, 1, c.slots, ChapterOf);
        EXPECT_EQ(r.placements, c.placed) << c.name;
        EXPECT_EQ(r.stored, c.storedAfter) << c.name;
        EXPECT_EQ(r.changed, c.changed) << c.name;
        // Catches a placement that drew too few times yet happened to land on the expected slots.
        EXPECT_EQ(draws.random.Remaining(), 0u) << c.name << ": every scripted draw is made";
    }
}

TEST(RandomMissionSlots, ThePreferenceIsWrittenOnlyOnAChangeAndABadTextIsDrawnAgain) {
    korv::testing::ClearedTables cleared{&KorvaneServer::GameData::MissionsDB::Instance()};
    for (int32_t id : {10, 11}) {
        // Both missions get chapter 1, the chapter asked for below, so both are to be placed.
        KorvaneServer::GameData::MissionsDB::Instance().AddItem(korv::testing::RowOf<KorvaneServer::GameData::MissionData>({{"id", id}, {"chapter", 1}}));
    }
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped(preferences);
    struct Case {
        const char* before;
        Ids draws;
        const char* after;
        bool warned;
    };
    // One unreadable part discards the whole text. For "1:x", draw 1 takes slot 1 and draw 0 takes
    // slot 0, giving "1:-1"; had the 1 been kept, the first draw would have picked slot 2 from
    // {0,2}. A repeated slot as in "2:2" is readable, so only its second entry is redrawn, without
    // a warning.
    const std::vector<Case> cases = {
        {"", {0, 0}, "-1:1", false},
        {"-1:1", {}, "-1:1", false},
        {"1:x", {1, 0}, "1:-1", true},
        {"2:2", {0}, "2:-1", false},
    };
    for (const Case& c : cases) {
        preferences.SetString(RandomMissionSlots::PREFERENCE_KEY, c.before);
        ScriptedDraws draws(c.draws);
        CapturingLogSink log;
        const auto placed = RandomMissionSlots::PlaceWithPreference({10, 11}, 1, 3);
        EXPECT_EQ(placed.size(), 2u) << c.before;
        EXPECT_EQ(preferences.GetString(RandomMissionSlots::PREFERENCE_KEY), c.after) << c.before;
        EXPECT_EQ(log.Contains("random_missions_list"), c.warned) << c.before;
    }
}

}  // namespace korvane_random_slots_test
