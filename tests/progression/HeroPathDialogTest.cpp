// The hero path map: the layout (height, row centres, paths from the header
// and between slots), empty design slots, reachability in one pass, claimed
// slots, the open dialog's button, an opening answered by the server, the
// screen that opens only after a finished build, and the lobby button's grace.

#include <gtest/gtest.h>

#include <memory>

#include "HeroPathTestWorld.h"
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"

namespace {

using namespace hero_path_test;
using engine::Vector2;
using KorvaneServer::Operations::OpenHeroPathSlotResponse;

// Returns a copy, so the lines a test holds do not change when the map is built again.
std::vector<std::vector<Vector2>> Paths(const engine::UIPolyline* layer) { return layer->polylines; }

// Calls the generator directly with five empty rows, so only the measures count. The 6 in the
// height is the five rows plus the header.
TEST(HeroPathTopologyGenerator, RowsAreCentredOnTheirDesignSlotsUnderAHeaderOneStepAbove) {
    HeroPathWorld w;
    KorvaneClient::UI::HeroPathTopologyGenerator& g = *w.generator;
    // w = 42 + 55 = 97; five rows: 42 + 30 + 97 * 6 - 42.
    g.Generate(std::vector<KorvaneCommon::RowData>(5));
    EXPECT_FLOAT_EQ(w.topology->Rect()->sizeDelta().y, 612);
    EXPECT_FLOAT_EQ(w.generator->_topologyLayoutElement->minHeight(), 612);
    // Coordinates start at the middle of the map, so its top edge is 612 / 2 = 306. Taking off the
    // padding of 30 and half a slot, 27.5, puts the header's centre at 248.5.
    EXPECT_FLOAT_EQ(w.topology->Header->Rect()->anchoredPosition().y, 306 - 30 - 27.5f);
    struct Case {
        int index, maxCount;
        float x;
    };
    // A row is centred on x 0 with 97 between columns: x = (index - (maxCount - 1) / 2) * 97. For
    // index 0 of 4 that is -1.5 * 97 = -145.5, and a single slot stands at 0.
    const Case cases[] = {{0, 3, -97}, {1, 3, 0},         {2, 3, 97},         {0, 4, -145.5f},
                          {1, 4, -48.5f}, {2, 4, 48.5f}, {3, 4, 145.5f}, {0, 1, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(g.FindPointCoordinate(0, c.index, c.maxCount, 306).x, c.x) << c.index << "/" << c.maxCount;
    // Row 0 stands one step (97) below the header, row 2 two steps more.
    EXPECT_FLOAT_EQ(g.FindPointCoordinate(0, 0, 1, 306).y, 306 - 30 - 27.5f - 97);
    EXPECT_FLOAT_EQ(g.FindPointCoordinate(2, 0, 1, 306).y, 306 - 30 - 27.5f - 97 * 3);
}

// Slot takes id, row, column, reward, points price and keys price; Link takes its id, the source
// slot and the target slot. A slot with no price only holds its column open, so the others keep
// their places.
TEST(HeroPathDialog, PathsRunStraightOrJogDownByTheSlotsWidthPerSkippedRowAndTheHeadersAreLit) {
    HeroPathWorld w;
    // Row 0: one slot in the middle of three design columns (two empty); row 1: two slots; row 2: one.
    w.Tables({Slot(1, 0, 1, 0, 5), Slot(2, 0, 0, 0), Slot(3, 0, 2, 0), Slot(4, 1, 0, 0, 5), Slot(5, 1, 1, 0, 5),
              Slot(6, 2, 0, 0, 5)},
             {Link(1, 1, 4), Link(2, 1, 6), Link(3, 5, 6)});
    w.State();
    w.dialog->Setup();
    // This gives 418, so the header stands at 209 - 57.5 = 151.5 and rows 0 to 2 at 54.5, -42.5
    // and -139.5.
    const float top = 42 + 30 + 97 * 4 - 42;  // four rows
    const float headerY = top / 2 - 30 - 27.5f;
    const auto& possible = Paths(w.topology->PossiblePaths.get());
    // One path from the header to slot 1, the only slot of row 0 with a price, and then one for
    // each of the three links, in that order.
    ASSERT_EQ(possible.size(), 4u);
    EXPECT_EQ(possible, Paths(w.topology->OpenedPaths.get())) << "both layers hold every path in one order";
    // The header's path to the middle slot (x 0) is straight.
    EXPECT_EQ(possible[0], (std::vector<Vector2>{{0, headerY}, {0, headerY - 97}}));
    const float y0 = headerY - 97, y1 = headerY - 97 * 2, y2 = headerY - 97 * 3;
    // Slot 1 (x 0) to slot 4 (row 1 of two: x -48.5): the jog 55 below the source.
    EXPECT_EQ(possible[1], (std::vector<Vector2>{{0, y0}, {0, y0 - 55}, {-48.5f, y0 - 55}, {-48.5f, y1}}));
    // Slot 1 to slot 6 (row 2, skipping row 1): one slot width plus a row padding (97) lower.
    EXPECT_EQ(possible[2], (std::vector<Vector2>{{0, y0}, {0, y2}})) << "slot 6 stands at x 0 too: straight";
    // Slot 5 is the second of two in row 1, so it stands at x 48.5. Its path goes down 55, across
    // to x 0 and down to slot 6.
    EXPECT_EQ(possible[3], (std::vector<Vector2>{{48.5f, y1}, {48.5f, y1 - 55}, {0, y1 - 55}, {0, y2}}));
    // The opened layer holds the same lines as the other but draws only those listed in indices,
    // so both layers must be filled in the same order. Index 0 is the header's path.
    EXPECT_EQ(w.topology->OpenedPaths->indices, (std::vector<int>{0})) << "only the header's path is lit";
    EXPECT_EQ(w.topology->OpenedPaths->DrawnPolylines().size(), 1u);
    // The empty design slots of row 0 get no view: four views for the four slots with a price.
    EXPECT_EQ(w.topology->Slots().size(), 4u);
    EXPECT_EQ(w.View(2), nullptr);
    EXPECT_EQ(engine::AsRect(w.View(1)->gameObject()->transform())->anchoredPosition(), (Vector2{0, y0}));
}

// Width and height differ here, because with a square slot a mix-up of the two would not show.
TEST(HeroPathDialog, AJogAcrossASkippedRowStepsTheSlotsWidthNotItsHeight) {
    HeroPathWorld w;
    w.generator->_slotSize = {60, 40};
    w.Tables({Slot(1, 0, 0, 0, 5), Slot(2, 2, 0, 0, 5), Slot(3, 2, 1, 0, 5)}, {Link(1, 1, 3)});
    w.State();
    w.dialog->Setup();
    const auto& paths = Paths(w.topology->PossiblePaths.get());
    ASSERT_EQ(paths.size(), 2u);
    const float source = paths[1][0].y;
    // Row 1 is skipped, so the jog is 55 + (60 + 42) = 157 below the source; using the height
    // would give 55 + 82 = 137. The 55 stays although the slot is now 60 by 40, so it does not
    // come from the slot size.
    EXPECT_FLOAT_EQ(paths[1][1].y, source - (55 + (60 + 42) * 1));
    // Slot 3 is the second of two columns, half a step right of the middle: (42 + 60) / 2 = 51.
    EXPECT_FLOAT_EQ(paths[1][3].x, (42 + 60) / 2.0f);
}

TEST(HeroPathDialog, ReachabilityIsOnePassAndAClaimedSlotLightsItsPathsOrVanishesWithoutAReward) {
    HeroPathWorld w;
    // 1 -> 3 (row 1); 4 (row 2) -> 2 (row 0, earlier); 3 -> 4. Slot 5 in row 1 has no reward.
    w.Tables({Slot(1, 0, 0, 10, 5), Slot(2, 0, 1, 0, 5), Slot(3, 1, 0, 11, 5), Slot(5, 1, 1, 0, 5), Slot(4, 2, 0, 12, 5)},
             {Link(1, 1, 3), Link(2, 3, 4), Link(3, 4, 2), Link(4, 2, 5)});
    // The arguments are points, keys and the claimed slots. Slot 4 is left unclaimed, so it can be
    // opened but opens nothing itself.
    w.State(0, 0, {1, 3, 2});
    w.dialog->Setup();
    struct Case {
        int32_t id;
        bool opened, available;
    };
    // Row 0 is reachable; 1 claimed opens 3; 3 claimed opens 4; 2 claimed opens 5 in row 1.
    for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{3, true, false}, Case{4, true, true},
                          Case{5, true, true}}) {
        KorvaneCommon::UI::HeroPathSlot* view = w.View(c.id);
        ASSERT_NE(view, nullptr) << c.id;
        EXPECT_EQ(view->Slot().IsOpened, c.opened) << c.id;
        // A slot is available when it is opened and not yet claimed, which is why 1, 2 and 3 are
        // opened but no longer available.
        EXPECT_EQ(view->Slot().IsAvailable, c.available) << c.id;
    }
    // Slots 1 and 2 are both claimed. Slot 1 has reward 10 and stays in its disabled look, while
    // slot 2 has none and is hidden.
    EXPECT_FALSE(w.View(2)->gameObject()->activeSelf()) << "claimed without reward: the view vanishes";
    EXPECT_TRUE(w.View(1)->gameObject()->activeSelf());
    EXPECT_TRUE(w.View(1)->_disableObject->activeSelf());
    EXPECT_TRUE(w.View(4)->_availableObject->activeSelf());
    EXPECT_TRUE(w.View(5)->_lockObject->activeSelf()) << "available and without reward: the lock";
    // Lit: the two header paths and the paths leaving the claimed 1, 3 and 2.
    EXPECT_EQ(w.topology->OpenedPaths->DrawnPolylines().size(), 5u);
}

TEST(HeroPathDialog, ASlotOpenedThroughALinkToAnEarlierRowKeepsItsOwnLinksClosed) {
    HeroPathWorld w;
    // 1 -> 3 -> 5 (row 2) -> 6 (back in row 1) -> 7 (row 2); all but 7 claimed.
    w.Tables({Slot(1, 0, 0, 10, 5), Slot(3, 1, 0, 11, 5), Slot(6, 1, 1, 13, 5), Slot(5, 2, 0, 12, 5),
              Slot(7, 2, 1, 14, 5)},
             {Link(1, 1, 3), Link(2, 3, 5), Link(3, 5, 6), Link(4, 6, 7)});
    // Rows are gone through from top to bottom, once. Slot 6 is looked at with row 1, while still
    // closed; 5 opens it only in row 2, so its claim comes too late to open 7. A second pass would
    // change this result.
    w.State(0, 0, {1, 3, 5, 6});
    w.dialog->Setup();
    EXPECT_TRUE(w.View(5)->Slot().IsOpened);
    EXPECT_TRUE(w.View(6)->Slot().IsOpened) << "opened by 5, after row 1 was passed";
    EXPECT_FALSE(w.View(7)->Slot().IsOpened) << "6 is not passed over again: its link stays closed";
}

TEST(HeroPathDialog, TheOpenButtonNeedsBothThePointsAndTheKeys) {
    HeroPathWorld w;
    w.Tables({Slot(1, 0, 0, 10, 5, 2), Slot(2, 0, 1, 10, 0, 3)}, {});
    struct Case {
        int32_t points, keys, slot;
        bool interactable, pointsMark;
    };
    // Slot 1 costs 5 points and 2 keys. Having exactly that is enough, and being one short of
    // either disables the button. Slot 2 costs 3 keys and no points, so 0 points do not block it.
    for (const Case& c : {Case{5, 2, 1, true, true}, Case{4, 2, 1, false, true}, Case{5, 1, 1, false, true},
                          Case{0, 3, 2, true, false}}) {
        w.State(c.points, c.keys);
        w.dialog->Setup();
        w.dialog->OpenSlotDialog(w.View(c.slot)->Slot());
        EXPECT_TRUE(w.openDialog->gameObject()->activeSelf());
        EXPECT_EQ(w.openDialog->_openButton->interactable, c.interactable) << c.points << " " << c.keys;
        EXPECT_EQ(w.openDialog->_pointsPrice->activeSelf(), c.pointsMark);
        EXPECT_TRUE(w.openDialog->_keysPrice->activeSelf());
    }
    EXPECT_EQ(w.View(2)->_keysLabel->text(), "3");
    EXPECT_FALSE(w.View(2)->_pointsPrice->activeSelf()) << "a slot priced in keys alone shows no points mark";
}

TEST(HeroPathDialog, ShowOpensTheScreenOnlyAfterAFinishedSetup) {
    HeroPathWorld w;
    // The last argument marks the design row as disabled, so Setup stops before the map is
    // finished and the Show after it must do nothing.
    w.Tables({Slot(1, 0, 0, 10, 5)}, {}, false);
    w.State();
    w.dialog->Setup();
    w.dialog->Show();
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf()) << "a disabled design row stops the build";
    w.Tables({Slot(1, 0, 0, 10, 5)}, {});
    // The design row is valid again by now, so the missing tournament is the only thing left to
    // keep the screen closed.
    w.account.SetPersonalTournaments(std::nullopt);
    w.dialog->Setup();
    w.dialog->Show();
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf()) << "no personal tournament";
    w.State(7, 2);
    w.dialog->Setup();
    w.dialog->Show();
    // The same dialog opens after two failed builds, so a failed Setup must not block a later one.
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    EXPECT_EQ(w.dialog->_pointsLabel->text(), "7");
    EXPECT_EQ(w.dialog->_keysLabel->text(), "2");
    EXPECT_EQ(w.dialog->_rulesLabel->text(), "Open slots");
    EXPECT_TRUE(w.dialog->_objectsToHideWhenEventEnds[0]->activeSelf());
    EXPECT_FALSE(w.dialog->_objectsToShowWhenEventEnds[0]->activeSelf());
}

TEST(HeroPathDialog, AnOpeningChargesThePricesGrantsTheRewardAndOpensTheLinkedSlots) {
    HeroPathWorld w;
    w.Tables({Slot(1, 0, 0, 10, 5, 1), Slot(2, 1, 0, 11, 5), Slot(3, 1, 1, 12, 5)}, {Link(1, 1, 2), Link(2, 1, 3)});
    // A reference to the state the dialog works on, so the charges made by an opening can be read
    // from it directly.
    PersonalTournamentState& state = w.State(8, 1);
    w.dialog->Setup();
    EXPECT_FALSE(w.View(2)->Slot().IsOpened);
    auto refused = std::make_shared<OpenHeroPathSlotResponse>();
    // IsSuccess keeps its default here and the slot id is a valid one, so only the missing success
    // can be what stops the charge.
    refused->SlotId = 1;
    w.dialog->OnSlotOpened(refused);
    EXPECT_EQ(state.Points, 8) << "a refusal changes nothing";
    auto opened = std::make_shared<OpenHeroPathSlotResponse>();
    opened->IsSuccess = true;
    opened->SlotId = 1;
    w.dialog->OnSlotOpened(opened);
    // Slot 1 costs 5 points and 1 key: 8 - 5 = 3 and 1 - 1 = 0.
    EXPECT_EQ(state.Points, 3);
    EXPECT_EQ(state.Keys, 0);
    EXPECT_EQ(state.ClaimedRewardSlots, (korv::List<int32_t>{1}));
    EXPECT_EQ(w.dialog->_pointsLabel->text(), "3");
    EXPECT_TRUE(w.View(1)->Slot().IsClaimed());
    EXPECT_TRUE(w.View(1)->_disableObject->activeSelf());
    // Only 3 points are left and slot 2 costs 5, yet it is openable: the state depends on the
    // links and claims, and the price is checked only for the button in the open dialog.
    EXPECT_TRUE(w.View(2)->Slot().IsOpenable());
    EXPECT_TRUE(w.View(3)->_availableObject->activeSelf());
    EXPECT_EQ(w.topology->OpenedPaths->DrawnPolylines().size(), 3u) << "the header's path and slot 1's two";
}

TEST(HeroPathDialog, AnEndedTournamentShowsItsEndedLookUntilItsGraceIsOverThenTheScreenHides) {
    HeroPathWorld w;
    w.Tables({Slot(1, 0, 0, 10, 5)}, {});
    GameParameters::personalTournamentsEndTimeSec = 600;
    // The tournament ended 300 s ago and the grace is 600 s, so 300 s of it are left. The screen
    // still opens, with the ended objects in place of the running ones.
    w.State(0, 0, {}, kNowMillis - 300 * 1000);
    w.dialog->Setup();
    w.dialog->Show();
    ASSERT_TRUE(w.dialog->gameObject()->activeSelf());
    EXPECT_FALSE(w.dialog->_objectsToHideWhenEventEnds[0]->activeSelf());
    EXPECT_TRUE(w.dialog->_objectsToShowWhenEventEnds[0]->activeSelf());
    w.Frames(2);
    EXPECT_TRUE(w.dialog->gameObject()->activeSelf());
    // One second more than the 300 s left, so the countdown is over when the next frames run.
    w.clock.AdvanceMillis(301 * 1000);
    w.Frames(2);
    EXPECT_FALSE(w.dialog->gameObject()->activeSelf()) << "the grace's countdown ended";
}

TEST(HeroPathLobbyButton, ShowsWhileRunningAndThroughItsGraceThenHides) {
    HeroPathWorld w;
    w.Tables({Slot(1, 0, 0, 10, 5)}, {});
    GameParameters::personalTournamentsEndTimeSec = 600;
    struct Case {
        int64_t endOffsetSeconds;
        bool shown;
    };
    // Against a grace of 600 s the cases are an hour before the end, halfway through the grace and
    // one second past it.
    for (const Case& c : {Case{3600, true}, Case{-300, true}, Case{-601, false}}) {
        const PersonalTournamentState& state = w.State(0, 0, {}, kNowMillis + c.endOffsetSeconds * 1000);
        w.dialog->Initialize(&state);
        EXPECT_EQ(w.button->gameObject()->activeSelf(), c.shown) << c.endOffsetSeconds;
    }
    // Null stands for an account with no tournament. The button must hide then as well, and not
    // keep the state of an earlier call.
    w.dialog->Initialize(nullptr);
    EXPECT_FALSE(w.button->gameObject()->activeSelf());
    // 300 s of grace left: the button hides itself when they are over.
    const PersonalTournamentState& state = w.State(0, 0, {}, kNowMillis - 300 * 1000);
    w.dialog->Initialize(&state);
    w.Frames(2);
    EXPECT_TRUE(w.button->gameObject()->activeSelf());
    // Initialize is not called again after the clock moves, so the button has to hide through its
    // own countdown.
    w.clock.AdvanceMillis(601 * 1000);
    w.Frames(2);
    EXPECT_FALSE(w.button->gameObject()->activeSelf());
}

}  // namespace
