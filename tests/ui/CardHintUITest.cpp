// Glossary hints: which entries a card's design data yields, and the panel
// that shows one entry.

#include <functional>

#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "ui/CardHintUI.h"

namespace {

using KorvaneCommon::UI::CardHintUI;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;
using Hint = CardHintUI::HintType;
using Action = CardData::ActionType;

// Sets just the two fields the hint cases vary and leaves the rest of the weapon at its defaults.
WeaponData MakeWeapon(WeaponData::AttackRange range, int32_t tags) {
    WeaponData w;
    w.attackRange = range;
    w.tags = tags;
    return w;
}
// A card keeps only a pointer to its weapon, so these stand at namespace scope and outlive the
// cards that point at them, including those put into CardsDB.
const WeaponData kMelee = MakeWeapon(WeaponData::AttackRange::Melee, 0);
const WeaponData kRanged = MakeWeapon(WeaponData::AttackRange::Ranged, 0);
// Differs from kRanged by its tag alone, so a hint that appears with this weapon and not with
// kRanged comes from the tag.
const WeaponData kGrenade = MakeWeapon(WeaponData::AttackRange::Ranged, static_cast<int32_t>(WeaponData::Tags::Grenade));
const WeaponData kMine = MakeWeapon(WeaponData::AttackRange::None, static_cast<int32_t>(WeaponData::Tags::Mine));

// A plain card that the cases then change field by field. Type Use matters: the same parameters on
// an ActiveEquip card could add an overwatch hint.
CardData Card(int32_t id, Action action, std::array<int32_t, 3> parameters = {}) {
    CardData c;
    c.id = id;
    c.type = CardData::Type::Use;
    c.actionType = action;
    c.actionParameters = parameters;
    c.triggerAction = Action::None;
    c.armorCompatibility = {true};
    c.amountRestriction = 1;
    return c;
}

// Cards the fixture cards name: statuses, a defence card, grenades that point at each other.
class CardHintUITest : public ::testing::Test {
protected:
    // Cards name each other by id in their parameters, and FindHints follows these ids through
    // CardsDB, so the table must be filled before a case runs.
    void SetUp() override {
        CardData burning = Card(50, Action::Damage, {1, 0, 0});
        burning._customTags = static_cast<int32_t>(CardData::CustomTag::BurningStatus);
        // The first parameter names the status card 50, whose burning tag stands behind the Blaze
        // hint. A grenade that carries card 55 thus reaches Blaze in two steps.
        CardData burns = Card(55, Action::StatusUnitStartTurn, {50, 0, 2});
        CardData dazzle = Card(51, Action::None);
        dazzle.effort = 1;
        dazzle.isTrigger = true;
        // The two explosions are alike except for id and radius. Radius 0 yields no hint and
        // radius 1 does, so the radius decides.
        CardData explosion0 = Card(52, Action::Damage, {2, 0, 0});
        explosion0.weapon = &kRanged;
        CardData explosion1 = explosion0;
        explosion1.id = 53;
        explosion1.radius = 1;
        CardData defence = Card(54, Action::Defence, {0, 2, 0});
        // Card 60 names 61 in its second parameter, and 61 names 60 in the same place. Following
        // them without remembering what was seen would never end.
        CardData loopA = Card(60, Action::Damage, {1, 61, 0});
        loopA.weapon = &kGrenade;
        CardData loopB = Card(61, Action::StatusUnitStartTurn, {50, 60, 0});  // burns, carries card 60
        loopB.weapon = &kGrenade;
        CardsDB::SetItems({burning, burns, dazzle, explosion0, explosion1, defence, loopA, loopB});
    }
    // The table and the texts are shared by the whole test program, so both are emptied for the
    // tests that follow.
    void TearDown() override {
        CardsDB::SetItems({});
        korv::LocalizationStore::ResetForTests();
    }
};

// The card comes from a function because the list of cases is built at program start, before SetUp
// fills CardsDB. A case that reads the table, such as grenade_loop_ends, works only when its card
// is made inside the running test.
struct HintCase {
    const char* name;
    std::function<CardData()> make;
    std::vector<Hint> hints;
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const HintCase& c) { return out << c.name; }

class FindHintsTest : public CardHintUITest, public ::testing::WithParamInterface<HintCase> {};

// The second parameter of 25 on an ActiveEquip damage card brings the overwatch hint; the weapon
// then picks the kind. Melee gives its own hint, while ranged or no weapon gives the general one.
CardData Overwatch(const WeaponData* weapon) {
    CardData c = Card(1, Action::Damage, {3, 25, 0});
    c.type = CardData::Type::ActiveEquip;
    c.weapon = weapon;
    return c;
}

// The expected lists are compared in order, so they record the sequence in which FindHints finds
// the hints and not just which ones it finds.
const HintCase kHintCases[] = {
    {"overwatch_melee", [] { return Overwatch(&kMelee); }, {Hint::Melee_Overwatch}},
    {"overwatch_ranged", [] { return Overwatch(&kRanged); }, {Hint::Overwatch}},
    {"overwatch_no_weapon", [] { return Overwatch(nullptr); }, {Hint::Overwatch}},
    {"no_overwatch_on_a_use_card",
     [] {
         // Only the type changes against overwatch_ranged, which shows that the type alone keeps
         // the hint away.
         CardData c = Overwatch(&kRanged);
         c.type = CardData::Type::Use;
         return c;
     },
     {}},
    {"move",
     [] {
         CardData c = Card(1, Action::None);
         c.type = CardData::Type::Move;
         return c;
     },
     {Hint::Move}},
    {"pierce", [] { return Card(1, Action::Damage, {3, 0, 1}); }, {Hint::Pierce}},
    {"grenade_to_burning",
     [] {
         // The second parameter names the carried card: 55 leads to status 50 and so to Blaze.
         // With a grenade the spawn action gives no Summon, unlike the same action without a
         // weapon.
         CardData c = Card(1, Action::SpawnUnit, {7, 55, 4});
         c.weapon = &kGrenade;
         return c;
     },
     {Hint::Detonate, Hint::Blaze}},
    {"grenade_carries_all_hints_of_its_card",
     [] {
         CardData c = Card(1, Action::Damage, {1, 54, 0});
         c.weapon = &kGrenade;
         return c;
     },
     {Hint::Detonate, Hint::Defence}},
    {"mine_to_defence",
     [] {
         CardData c = Card(1, Action::SpawnUnit, {7, 54, 0});
         c.weapon = &kMine;
         return c;
     },
     {Hint::Mine, Hint::Defence}},
    {"mine_adds_only_the_three_actions",
     [] {
         // Card 60 behind a grenade would add more hints, as the loop case shows. Behind a mine
         // its damage action is not one of those passed on, so Mine stands alone.
         CardData c = Card(1, Action::Damage, {1, 60, 0});
         c.weapon = &kMine;
         return c;
     },
     {Hint::Mine}},
    {"summon_without_grenade_or_mine", [] { return Card(1, Action::SpawnUnit, {7, 0, 0}); }, {Hint::Summon}},
    {"trauma_minus_one", [] { return Card(1, Action::AddActionPoints, {-1, 0, 0}); }, {Hint::Trauma}},
    {"action_zero", [] { return Card(1, Action::AddActionPoints, {0, 0, 0}); }, {Hint::Action}},
    {"action_two", [] { return Card(1, Action::AddActionPoints, {2, 0, 0}); }, {Hint::Action}},
    {"action_as_trigger_then_chain",
     [] {
         CardData c = Card(1, Action::None);
         c.isTrigger = true;
         c.triggerAction = Action::AddActionPoints;
         return c;
     },
     {Hint::Action, Hint::Chain}},
    {"overheat_tag_once",
     [] {
         // Both causes of Overheat are present, the tag and the chance damage on the card's own
         // user, yet the hint must come once.
         CardData c = Card(1, Action::None);
         c._customTags = static_cast<int32_t>(CardData::CustomTag::OverheatCard);
         c.additionalActionType = Action::ChanceDamage;
         c.additionalActionTargetType = CardData::AdditionActionTargetType::Self;
         return c;
     },
     {Hint::Overheat}},
    {"overheat_from_chance_damage_on_self",
     [] {
         // The target type is left at its default, and the result is the same as with Self.
         CardData c = Card(1, Action::None);
         c.additionalActionType = Action::ChanceDamage;
         return c;
     },
     {Hint::Overheat}},
    {"no_overheat_on_targets",
     [] {
         CardData c = Card(1, Action::ChanceDamage);
         c.additionalActionType = Action::ChanceDamage;
         c.additionalActionTargetType = CardData::AdditionActionTargetType::Targets;
         return c;
     },
     {}},
    {"dazzle_status", [] { return Card(1, Action::StatusUnitUseCard, {51, 0, 0}); }, {Hint::Dazzle}},
    {"explosion_radius_0", [] { return Card(1, Action::StatusUnitStartTurn, {52, 0, 0}); }, {}},
    {"explosion_radius_1", [] { return Card(1, Action::StatusUnitStartTurn, {53, 0, 0}); }, {Hint::Ossarin_explosion}},
    {"missing_status_card", [] { return Card(1, Action::StatusUnitStartTurn, {999, 0, 0}); }, {}},
    {"effort_for_defence", [] { return Card(1, Action::EffortForDefence); }, {Hint::Defence, Hint::Effort}},
    {"first_found_order_each_once",
     [] {
         // The main action gives Supply, the additional one Defence, and the trigger action would
         // give Supply again but is dropped as already found. Chain comes last, after the
         // trigger's own action.
         CardData c = Card(1, Action::DrawCards);
         c.additionalActionType = Action::Defence;
         c.isTrigger = true;
         c.triggerAction = Action::DrawCardsIfLessEffort;
         return c;
     },
     {Hint::Supply, Hint::Defence, Hint::Chain}},
    {"grenade_loop_ends",
     [] {
         // From 60 the search goes to 61 and from there to status 50 and back to 60, where it
         // stops. Two grenades give one Detonate, and card 50 gives Blaze.
         CardData c = *CardsDB::TryGet(60);
         return c;
     },
     {Hint::Detonate, Hint::Blaze}},
};

TEST_P(FindHintsTest, YieldsTheHintsInFirstFoundOrder) {
    const HintCase& c = GetParam();
    EXPECT_EQ(CardHintUI::FindHints(c.make()), c.hints);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cards, FindHintsTest, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries 40 actions with 4 weapons and 6 parameters, 960 cards in all. The parameters -1, 0 and 2
// serve as plain amounts, while 50, 53 and 54 are ids in the table, so hints reached through
// another card are covered too.
TEST_F(CardHintUITest, NeverGivesTheHintsOnlyShownElsewhere) {
    // A card with every action the tables know of, each in turn as main, additional and trigger action.
    for (int32_t a = -1; a <= 38; ++a)
        for (const WeaponData* weapon : {&kMelee, &kRanged, &kGrenade, &kMine})
            for (int32_t p : {-1, 0, 2, 50, 53, 54}) {
                // The fixed 25 and 1 are the values that bring overwatch and pierce in the cases
                // above, so those branches are taken along with the action under test.
                CardData c = Card(1, static_cast<Action>(a), {p, 25, 1});
                c.type = CardData::Type::ActiveEquip;
                c.weapon = weapon;
                c.additionalActionType = static_cast<Action>(a);
                c.additionalActionParameters = {p, 0, 0};
                c.isTrigger = true;
                c.triggerAction = static_cast<Action>(a);
                for (Hint hint : CardHintUI::FindHints(c))
                    for (Hint never : {Hint::Damage, Hint::Hit, Hint::Combat_defence, Hint::Assault, Hint::Adrenaline})
                        EXPECT_NE(hint, never) << "action " << a << " parameter " << p;
            }
}

// The key is built from the enum member's name, so renaming a member changes its key and the hint
// loses its text until the glossary entry is renamed as well.
TEST(CardHintKeys, AreTheMemberNameInLowerCaseUnderscoreKept) {
    EXPECT_EQ(CardHintUI::HintKey(Hint::Damage), "glossary_damage");
    EXPECT_EQ(CardHintUI::HintKey(Hint::Melee_Overwatch), "glossary_melee_overwatch");
    EXPECT_EQ(CardHintUI::HintKey(Hint::Ossarin_explosion), "glossary_ossarin_explosion");
}

class ShowHintTest : public ::testing::Test {
protected:
    ShowHintTest() {
        // One entry has the three parts split by bars and the other has none, which gives the
        // tests both forms of a glossary text.
        korv::LocalizationStore::SetCurrent(
            "English", {{"glossary_move", "M|Move|Walk further."}, {"glossary_mine", "Mines stay where they are."}});
        korv::engine::GameObject* panel = world.CreateGameObject("hint");
        // Must be set before the first Label call, since Label hangs the new object under the
        // hint's transform.
        hint = panel->AddComponent<CardHintUI>();
        hint->_icon = Label("icon");
        hint->_text = Label("text");
        // The panel starts hidden, so ShowHint has to activate it. The header label is left unset
        // here, and a test that wants one adds it.
        panel->SetActive(false);
    }
    ~ShowHintTest() override { korv::LocalizationStore::ResetForTests(); }
    korv::engine::Text* Label(const std::string& name) {
        korv::engine::GameObject* o = world.CreateGameObject(name);
        o->transform()->SetParent(hint->transform());
        return o->AddComponent<korv::engine::Text>();
    }
    korv::engine::World world;
    CardHintUI* hint = nullptr;
};

TEST_F(ShowHintTest, ThreePartsGoToIconHeaderAndText) {
    // With this label in place the header gets its own text; without it, as in the next test, it
    // is written into the body.
    hint->_header = Label("header");
    hint->ShowHint(Hint::Move);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->_icon->text(), "M");
    EXPECT_EQ(hint->_header->text(), "Move");
    EXPECT_EQ(hint->_text->text(), "Walk further.");
    hint->Hide();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(ShowHintTest, WithoutHeaderLabelTheHeaderGoesInline) {
    hint->ShowHint(Hint::Move);
    // These are the defaults: size 13 and opaque white. The colon after the header belongs to the
    // inline form and is absent when a header label exists.
    EXPECT_EQ(hint->_text->text(), "<size=13><color=#FFFFFFFF>Move:</color></size> Walk further.");
    // The colour is written as red, green, blue, alpha in hex: 1 becomes FF, and 0.5 * 255 = 127.5
    // is rounded up to 128, which is 80.
    hint->_headerColor = {1, 0, 0, 0.5f};
    hint->_headerSize = 20;
    hint->ShowHint(Hint::Move);
    EXPECT_EQ(hint->_text->text(), "<size=20><color=#FF000080>Move:</color></size> Walk further.");
}

TEST_F(ShowHintTest, ATextWithoutBarsIsShownWhole) {
    // A text without bars has no icon part, so the icon label must keep what it had. The old value
    // makes that visible.
    hint->_icon->SetText("old");
    hint->ShowHint(Hint::Mine);
    EXPECT_EQ(hint->_text->text(), "Mines stay where they are.");
    EXPECT_EQ(hint->_icon->text(), "old");
    hint->ShowHint(Hint::Stun);  // no text at all: the key
    EXPECT_EQ(hint->_text->text(), "glossary_stun");
}

}  // namespace
