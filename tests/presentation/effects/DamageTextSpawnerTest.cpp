// Floating combat texts: the queue's pause, damage first, texts held back and
// released hit by hit, the invisible spawner, the text formats with and
// without a colour table, the world-space text's rise and fade, and a unit's
// shown health following its damage texts.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/units/UnitHUD.h"
#include "battle/units/ViewWorld.h"
#include "core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "hud/HUDTextColorTemplate.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/FloatingText.h"

namespace {

using korv::engine::Color;
using korv::engine::GameObject;
using korv::engine::Vector3;
using view_test::ViewWorld;
using SpawnText = DamageTextSpawner::SpawnText;
using IconType = SpawnText::IconType;

// Checks how combat texts are queued, released, formatted and shown. Texts enter through Add, wait
// in the spawner's queue and leave one at a time as frames pass, each becoming a FloatingText in
// the world and a call to the listener; this type counts those calls. The fixture holds one unit
// with a spawner, and Shown reads back the texts alive in the world. Formatting is tested apart
// from the queue, on SpawnText alone, and the last test drives the spawner through Health.
struct CountingListener : DamageTextSpawner::IListener {
    int calls = 0;
    void OnSpawnText() override { ++calls; }
};

class DamageTextSpawnerTest : public ::testing::Test {
protected:
    DamageTextSpawnerTest() {
        GameObject* eye = w.world.CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<korv::engine::Camera>();
        eye->transform()->SetPosition({0, 5, -10});
        unit = w.world.CreateGameObject("Unit");
        unit->transform()->SetPosition({1, 0, 1});
        spawner = unit->AddComponent<DamageTextSpawner>();
        // The listener is a member of the fixture, so it lives as long as the tests use the
        // spawner.
        spawner->SetListener(&listener);
    }
    // The texts shown so far, oldest first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Finds only texts that still exist. A text lives about 1 s, so a test has to read its
        // texts before that much time has been stepped.
        for (const FloatingText* text : w.world.FindObjectsOfType<FloatingText>()) out.push_back(text->textMesh->text);
        return out;
    }

    ViewWorld w;
    GameObject* unit = nullptr;
    DamageTextSpawner* spawner = nullptr;
    CountingListener listener;
};

TEST_F(DamageTextSpawnerTest, TextsOfOneFrameLeaveOnePerPauseBeginningWithTheNextFrame) {
    // The spawner starts with an empty queue and switches itself off, so the Add calls below must
    // also switch it on again.
    w.Frame(0.07f);  // started: off with nothing queued
    EXPECT_FALSE(spawner->enabled());
    for (int value : {1, 2, 3}) spawner->Add(SpawnText(IconType::Heal, value, -1));
    EXPECT_TRUE(spawner->enabled());
    std::vector<int> shownAtFrame;
    for (int frame = 1; frame <= 8; ++frame) {
        // A rise in the listener's count marks the frame in which a text left the queue.
        const int before = listener.calls;
        w.Frame(0.07f);
        if (listener.calls > before) shownAtFrame.push_back(frame);
    }
    // The next frame, then each frame at which more than 0.2 s has passed: 3 × 0.07.
    EXPECT_EQ(shownAtFrame, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"* 1", "* 2", "* 3"}));
    EXPECT_FALSE(spawner->enabled()) << "an empty queue switches the spawner off";
}

TEST_F(DamageTextSpawnerTest, ADamageTextGoesFirst) {
    spawner->Add(SpawnText(IconType::Heal, 5, -1));
    spawner->Add(SpawnText(IconType::Damage, 10, -1));
    // Each 0.25 s frame is longer than the 0.2 s pause, so each releases one text.
    w.Frame(0.25f);
    w.Frame(0.25f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"& 10", "* 5"}));
}

TEST_F(DamageTextSpawnerTest, AHeldBackDamageTextHoldsTheQueueUntilItsUnitReleasesIt) {
    spawner->Add(SpawnText(IconType::Heal, 5, -1));
    spawner->Add(SpawnText(IconType::Damage, 10, 7));
    // Holding back marks the damage texts of unit 7 that are queued at this moment, here the 10.
    // The 11 added next is not marked and can leave on the next frame.
    spawner->SetManulSpawn(true, 7);
    spawner->Add(SpawnText(IconType::Damage, 11, 7));  // added later: not held back
    EXPECT_TRUE(spawner->IsManualSpawn());
    w.Frame(0.25f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"& 11"}));
    w.Frame(0.25f);
    w.Frame(0.25f);
    // The heal waits as well, although it is not held back itself: a held damage text blocks the
    // rest of the queue.
    EXPECT_EQ(Shown().size(), 1u) << "every damage text is held back: nothing";
    spawner->ManualSpawn(3);
    EXPECT_EQ(Shown().size(), 1u) << "another unit releases nothing";
    // No frame is stepped between this call and the check, so the release does not wait for the
    // queue's pause.
    spawner->ManualSpawn(7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"& 11", "& 10"})) << "at once";
    w.Frame(0.25f);
    EXPECT_EQ(Shown().back(), "* 5");
    // The three calls are for 11, 10 and 5, so a text released by hand is reported like the
    // others.
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(DamageTextSpawnerTest, AnInvisibleSpawnerDropsDueTextsAndStillTellsItsOwner) {
    spawner->SetVisible(false);
    spawner->Add(SpawnText(IconType::Damage, 4, -1));
    spawner->SpawnNormalText("hidden");
    w.Frame(0.25f);
    EXPECT_EQ(spawner->GetQueueCount(), 0);
    // Two texts were dropped but one call was made: the queued text is reported, the one passed to
    // SpawnNormalText is not.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(Shown().empty());
    spawner->SetVisible(true);
    spawner->Add(SpawnText(IconType::Damage, 6, -1));
    spawner->SpawnNormalText("seen");
    w.Frame(0.25f);
    // SpawnNormalText skips the queue and shows its text at once, so it comes before the damage
    // text that waits for the frame. The texts dropped while invisible do not come back.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"seen", "& 6"}));
}

TEST_F(DamageTextSpawnerTest, ClearEmptiesTheQueueAndCountsOnlyNegativeEffects) {
    spawner->Add(SpawnText(IconType::Defence, -2, -1));
    spawner->Add(SpawnText(IconType::Defence, 2, -1));
    spawner->Add(SpawnText(IconType::Effort, 1, -1));
    spawner->Add(SpawnText(IconType::Miss, SpawnText::MISS_VALUE, -1));
    spawner->Add(SpawnText(IconType::Heal, 3, -1));
    spawner->SetManulSpawn(true, -1);
    EXPECT_EQ(spawner->GetQueueCount(), 5);
    // The three are Defence -2, Effort 1 and Miss; Defence 2 and the heal are not counted.
    EXPECT_EQ(spawner->GetDamageMessagesCount(), 3);
    spawner->Clear();
    EXPECT_EQ(spawner->GetQueueCount(), 0);
    // Clear also ends the manual mode set above, so texts added later are not left waiting for a
    // release.
    EXPECT_FALSE(spawner->IsManualSpawn());
}

struct TextCase {
    IconType icon;
    SpawnText::Value value;
    int32_t duration;
    const char* plain;
    const char* coloured;
};

class SpawnTextFormats : public ::testing::TestWithParam<TextCase> {};

// The table colours: icon #FF0000, value #00FF00, negative value #0000FF, for every icon.
TEST_P(SpawnTextFormats, AGlyphAndTheValueAndColoursOnlyWhereTheTableHasTheIcon) {
    const TextCase c = GetParam();
    korv::engine::World world;
    HUDTextColorTemplate* table = world.CreateGameObject("Colours")->AddComponent<HUDTextColorTemplate>();
    for (int icon = 0; icon <= 9; ++icon)
        table->templates.push_back({static_cast<IconType>(icon), Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
    SpawnText text(c.icon, c.value, -1);
    // The duration is not a constructor argument; a value above 0 appends an x and the number to
    // the text.
    text.duration = c.duration;
    EXPECT_EQ(text.GetText(nullptr), c.plain);
    EXPECT_EQ(text.GetText(table), c.coloured);
    HUDTextColorTemplate* other = world.CreateGameObject("Other")->AddComponent<HUDTextColorTemplate>();
    other->templates.push_back({IconType::Rage, Color(1, 1, 1), Color(1, 1, 1), Color(1, 1, 1)});
    // The second table has an entry for Rage alone, so any other icon must fall back to the plain
    // text. The Rage case is skipped because it would find its entry.
    if (c.icon != IconType::Rage) {
        EXPECT_EQ(text.GetText(other), c.plain) << "no entry of the icon";
    }
}

// Adjacent string literals join, so these pieces spell out the expected markup in order: icon
// colour, glyph, close, value colour, value, close.
#define ICON "<color=#FF0000>"
#define VALUE "<color=#00FF00>"
#define NEGATIVE "<color=#0000FF>"
#define CLOSE "</color>"
// INT32_MIN stands for a miss under both Miss and Damage and takes the negative colour. Effort,
// Defence and Cards put a plus before a positive number, while Damage, Flame and Rage do not. The
// repeat count stays outside the colour tags, None leaves an empty icon pair, and a text without a
// value gives an empty string even with a table.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnTextFormats,
    ::testing::Values(TextCase{IconType::Damage, 12, 0, "& 12", ICON "& " CLOSE VALUE "12" CLOSE},
                      TextCase{IconType::Effort, 1, 0, "\xC3\xB7 +1", ICON "\xC3\xB7 " CLOSE VALUE "+1" CLOSE},
                      TextCase{IconType::Defence, 2, 0, "~ +2", ICON "~ " CLOSE VALUE "+2" CLOSE},
                      TextCase{IconType::Defence, -2, 0, "~ -2", ICON "~ " CLOSE NEGATIVE "-2" CLOSE},
                      TextCase{IconType::Miss, INT32_MIN, 0, "& MISS", ICON "& " CLOSE NEGATIVE "MISS" CLOSE},
                      TextCase{IconType::Damage, INT32_MIN, 0, "& MISS", ICON "& " CLOSE NEGATIVE "MISS" CLOSE},
                      TextCase{IconType::Miss, INT32_MIN, 2, "& MISSx2", ICON "& " CLOSE NEGATIVE "MISS" CLOSE "x2"},
                      TextCase{IconType::None, std::string("Stunned"), 0, "Stunned", ICON CLOSE VALUE "Stunned" CLOSE},
                      TextCase{IconType::Heal, -4, 0, "* -4", ICON "* " CLOSE NEGATIVE "-4" CLOSE},
                      TextCase{IconType::Flame, 7, 3, "# 7x3", ICON "# " CLOSE VALUE "7" CLOSE "x3"},
                      TextCase{IconType::Cards, 1, 0, "\xC2\xBD +1", ICON "\xC2\xBD " CLOSE VALUE "+1" CLOSE},
                      TextCase{IconType::ActionPoint, -1, 0, "\xC2\xBC -1", ICON "\xC2\xBC " CLOSE NEGATIVE "-1" CLOSE},
                      TextCase{IconType::Rage, 50, 0, "# 50", ICON "# " CLOSE VALUE "50" CLOSE},
                      TextCase{IconType::Heal, std::monostate{}, 2, "", ""}));
#undef ICON
#undef VALUE
#undef NEGATIVE
#undef CLOSE

TEST(SpawnTexts, NegativeEffectsAndTheWholeNumbersTheyNeed) {
    EXPECT_TRUE(SpawnText(IconType::Defence, -2, -1).IsNegativeEffect());
    EXPECT_FALSE(SpawnText(IconType::Defence, 2, -1).IsNegativeEffect());
    // Effort counts the other way round from Defence: a rise is the negative effect, a drop is
    // not.
    EXPECT_TRUE(SpawnText(IconType::Effort, 1, -1).IsNegativeEffect());
    EXPECT_FALSE(SpawnText(IconType::Effort, -1, -1).IsNegativeEffect());
    EXPECT_TRUE(SpawnText(IconType::Miss, INT32_MIN, -1).IsNegativeEffect());
    EXPECT_FALSE(SpawnText(IconType::Heal, -5, -1).IsNegativeEffect());
    // The icon alone decides this: a Miss with value 0 is still a damage text.
    EXPECT_TRUE(SpawnText(IconType::Miss, 0, -1).IsDamageText());
    EXPECT_FALSE(SpawnText(IconType::Flame, 3, -1).IsDamageText());
    // Damage needs a whole number; a string is refused even when it spells one.
    EXPECT_THROW(SpawnText(IconType::Damage, std::string("12"), -1).GetText(nullptr), korv::InvalidOperationException);
}

TEST_F(DamageTextSpawnerTest, AFloatingTextRisesFromTheColliderTopAndFadesOutInItsLifeTime) {
    auto* box = unit->AddComponent<korv::engine::BoxCollider>();
    // With the unit at (1, 0, 1) the box reaches from (0.5, 0, 0.5) to (1.5, 2, 1.5), and the text
    // starts at that upper corner.
    box->center = {0, 1, 0};
    box->size = {1, 2, 1};
    spawner->Add(SpawnText(IconType::Damage, 12, -1));
    w.Frame(0.1f);
    std::vector<FloatingText*> texts = w.world.FindObjectsOfType<FloatingText>();
    ASSERT_EQ(texts.size(), 1u);
    // The Ref is taken while the text exists; after the last frame texts[0] points to a destroyed
    // object and must not be used.
    korv::engine::Ref<GameObject> shown = texts[0]->gameObject();
    EXPECT_EQ(texts[0]->transform()->position(), Vector3(1.5f, 2, 1.5f)) << "the collider's top corner";
    // Half a second at 2 units a second lifts the text from 2 to 3, and alpha falls from 1 to 0.5,
    // which makes the whole fade last 1 s.
    for (int i = 0; i < 5; ++i) w.Frame(0.1f);
    EXPECT_NEAR(texts[0]->transform()->position().y, 2 + 2 * 0.5f, 1e-4f) << "2 units a second";
    EXPECT_NEAR(texts[0]->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(texts[0]->textMesh->color.a, 0.5f, 1e-4f);
    // These frames complete the full second, yet the object remains until one more frame has run.
    for (int i = 0; i < 5; ++i) w.Frame(0.1f);
    EXPECT_TRUE(shown) << "faded out, destroyed the frame after";
    w.Frame(0.1f);
    EXPECT_FALSE(shown);
}

TEST_F(DamageTextSpawnerTest, WithoutColliderATextStartsAtTheAnchorHeight) {
    spawner->Add(SpawnText(IconType::Heal, 1, -1));
    w.Frame(0.1f);
    std::vector<FloatingText*> texts = w.world.FindObjectsOfType<FloatingText>();
    ASSERT_EQ(texts.size(), 1u);
    // The unit stands at (1, 0, 1), so without a collider the text begins 2.5 above its origin.
    EXPECT_EQ(texts[0]->transform()->position(), Vector3(1, 2.5f, 1));
}

// A unit view's damage lowers its shown health only when the damage text shows.
TEST(HealthTexts, TheShownHealthFollowsTheDamageTextsOfTheSpawner) {
    ViewWorld w;
    GameObject* o = w.world.CreateTemplate("Soldier");
    // The spawner is part of the template, so the instance already carries it when Health is
    // added.
    o->AddComponent<DamageTextSpawner>();
    Health* health = w.world.Instantiate(o)->AddComponent<Health>();
    health->SetHealth(100, 100);
    w.Frame(0.1f);
    health->Damage(30, nullptr, nullptr, 0);
    EXPECT_EQ(health->health, 70);
    EXPECT_EQ(health->GetDamageQueueCount(), 1);
    health->Damage(Health::MISS_DAMAGE, nullptr, nullptr, 1);
    // Health goes 100 to 70 with the first hit, stays there on the miss, and drops to 40 with the
    // negative heal.
    health->Heal(-30);
    EXPECT_EQ(health->health, 40);
    auto* spawner = health->GetComponent<DamageTextSpawner>();
    // No frame has been stepped since the first hit, so all three texts are still queued, in the
    // order they were added.
    ASSERT_EQ(spawner->GetQueueCount(), 3);
    EXPECT_EQ(spawner->queue()[1].icon, IconType::Miss);
    EXPECT_EQ(spawner->queue()[2].icon, IconType::Damage) << "a negative heal shows as damage";
    health->ClearDamageQueue();
    EXPECT_EQ(health->GetDamageQueueCount(), 0);
}

}  // namespace
