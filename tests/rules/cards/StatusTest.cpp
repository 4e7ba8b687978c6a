// Statuses: the type a card derives, stacking on a unit, blocking, durations,
// the icon texts and the saved record.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/StatusesDB.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "rules/cards/Status.h"
#include "rules/cards/UseCardProcessor.h"
#include "support/BoardFixtures.h"
#include "support/TableFiles.h"
#include "support/UnitViews.h"

using korv::testing::MakeUnitData;
using korv::testing::RecordingView;
using korv::testing::Row;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::StatusesDB;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::Statuses::Status;
using KorvaneServer::Statuses::StatusType;
using Action = CardData::ActionType;
using Tag = CardData::CustomTag;
using Target = CardData::AdditionActionTargetType;

namespace {

// Checks statuses from the card that causes them to the unit that holds them. Small helpers build
// cards from a few chosen fields, and the first table test compares the type derived from each.
// The StatusTest fixture fills the shared card and status tables, creates one unit and records its
// notices in a log. Its tests add statuses through Make and AddStatus, then look at which ids the
// unit still holds and what was logged. The others cover counting down, the binary record, the
// removal event and the conditions for playing a status.
const WeaponData* Gun() {
    static const WeaponData gun;
    return &gun;
}

const WeaponData* Flamer() {
    // Built once by the lambda and then constant, so every card with this weapon points at the
    // same object. It differs from Gun in its damage type.
    static const WeaponData flamer = [] {
        WeaponData w;
        w.damageType = WeaponData::DamageType::Fire;
        return w;
    }();
    return &flamer;
}

struct CardSpec {
    Action action;
    int32_t p0;
    int32_t tags;
    bool weapon;
    Action trigger;
    std::optional<std::array<int32_t, 3>> triggerParameters;
    Target triggerTarget;
    // Not explicit and with a default for every argument, so a table row can be a plain braced
    // list that names only the leading fields that matter to it.
    CardSpec(Action action = Action::None, int32_t p0 = 0, int32_t tags = 0, bool weapon = false,
             Action trigger = Action::Damage, std::optional<std::array<int32_t, 3>> triggerParameters = std::nullopt,
             Target triggerTarget = Target::Self)
        : action(action),
          p0(p0),
          tags(tags),
          weapon(weapon),
          trigger(trigger),
          triggerParameters(triggerParameters),
          triggerTarget(triggerTarget) {}
};

CardData MakeCard(int32_t id, const CardSpec& spec) {
    CardData card;
    card.id = id;
    card.actionType = spec.action;
    // Only the first parameter comes from the spec. Tests that need the others set them on the
    // returned card before adding it to the table.
    card.actionParameters = {spec.p0, 0, 0};
    card._customTags = spec.tags;
    card.weapon = spec.weapon ? Gun() : nullptr;
    card.triggerAction = spec.trigger;
    card.triggerActionParameters = spec.triggerParameters;
    card.triggerActionTargetType = spec.triggerTarget;
    return card;
}

// Gives a tag as a number, so that several can be joined with | into the card's tag field.
constexpr int32_t T(Tag tag) { return static_cast<int32_t>(tag); }

struct DerivationCase {
    const char* name;
    CardSpec spec;
    StatusType expected;
};

TEST(StatusTypeTest, TheFirstMatchingRuleGivesTheType) {
    using A = std::array<int32_t, 3>;
    // Several rows match more than one rule and so fix the order. Burning wins over bleeding and
    // poison over other weapon damage. A heal stays a heal with the freezing tag, while defence
    // with that tag becomes freezing. Effort needs its sign as well: -2 with the stun tag is a
    // decrease, not a stun.
    const DerivationCase cases[] = {
        {"burning damage", {Action::Damage, 4, T(Tag::BurningStatus) | T(Tag::BleedingStatus)}, StatusType::Burning},
        {"effort up with a weapon", {Action::Effort, 2, T(Tag::EffortIncreaseStatus), true}, StatusType::EffortIncrease},
        {"effort up without a weapon", {Action::Effort, 2, T(Tag::EffortIncreaseStatus)}, StatusType::None},
        {"stun", {Action::Effort, 2, T(Tag::StunStatus)}, StatusType::Stun},
        {"effort down", {Action::Effort, -2, T(Tag::StunStatus)}, StatusType::EffortDecrease},
        {"frozen effort down", {Action::Effort, -2, T(Tag::FreezingStatus)}, StatusType::Freezing},
        {"bleeding chance damage", {Action::ChanceDamage, 1, T(Tag::BleedingStatus)}, StatusType::Bleeding},
        {"heal", {Action::Heal, 3, T(Tag::FreezingStatus)}, StatusType::Heal},
        {"health for effort", {Action::AddHealthForEffort}, StatusType::HealForEffort},
        {"freezing anything", {Action::Defence, 0, T(Tag::FreezingStatus)}, StatusType::Freezing},
        {"action points", {Action::AddActionPoints, 0}, StatusType::ActionPointsRecieve},
        {"fewer action points", {Action::AddActionPoints, -1}, StatusType::ActionPointsDecrease},
        {"defence increase", {Action::Defence, 0}, StatusType::DefenceIncrease},
        {"defence decrease", {Action::Defence, 1}, StatusType::None},
        {"health for damage", {Action::None, 0, 0, false, Action::AddHealthForDamage}, StatusType::HealForDamage},
        {"damage increase", {Action::None, 0, 0, false, Action::ModifyParam, A{1, 2, 10}, Target::SelfAndTargets},
         StatusType::DamageIncrease},
        {"poison", {Action::Damage, 1, T(Tag::PoisonStatus), true}, StatusType::Poison},
        {"block", {Action::BlockStatuses}, StatusType::StatusesBlock},
        {"other damage", {Action::Damage, 1, 0, true}, StatusType::OtherDamage},
        {"weaponless damage", {Action::Damage, 1}, StatusType::None},
        {"accuracy down", {Action::None, 0, 0, false, Action::ModifyParam, A{0, 1, 5}, Target::Self},
         StatusType::AccuracyDecrease},
        {"dodge up", {Action::None, 0, 0, false, Action::ModifyParam, A{0, 3, 5}, Target::Targets},
         StatusType::DodgeIncrease},
        {"resistance up", {Action::None, 0, 0, false, Action::ModifyParam, A{1, 1, 5}, Target::Targets},
         StatusType::DamageResistanceIncrease},
        {"a modifier without parameters", {Action::None, 0, 0, false, Action::ModifyParam}, StatusType::None},
    };
    for (const DerivationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Status::GetStatusType(MakeCard(1, c.spec)), c.expected);
    }
}

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cards 1 and 6 are alike but for their id, card 5 differs from card 2 by the hidden tag,
        // and card 4 blocks other statuses.
        CardsDB::SetItems({MakeCard(1, {Action::Damage, 1, T(Tag::BurningStatus), true}),
                           MakeCard(2, {Action::Heal, 1}), MakeCard(3, {Action::Effort, -1}),
                           MakeCard(4, {Action::BlockStatuses}), MakeCard(5, {Action::Heal, 1, T(Tag::HiddenStatus)}),
                           MakeCard(6, {Action::Damage, 1, T(Tag::BurningStatus), true})});
        StatusesDB::Instance().Clear();
        // These rows give status types their sign, which the blocking test needs for its cases
        // that refuse every positive or every negative type.
        StatusesDB::Instance().AddItem(Row({{"id", 1}, {"status_type", 4}, {"status_sign", 1}}));
        StatusesDB::Instance().AddItem(Row({{"id", 2}, {"status_type", 16}, {"status_sign", 2}}));
        StatusesDB::Instance().AddItem(Row({{"id", 3}, {"status_type", 32}, {"status_sign", 2}}));
        unit = std::make_unique<ServerUnit>(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, nullptr, 0, 0);
        unit->SetListener(&view);
    }
    void TearDown() override {
        CardsDB::SetItems({});
        StatusesDB::Instance().Clear();
    }
    // Each call takes the next id from the unit, even if the status is later refused or never
    // added. The ids expected in the tests therefore count the calls to Make, starting at 0, and
    // not the statuses held.
    std::unique_ptr<Status> Make(int32_t cardId, int32_t power, int32_t duration) {
        auto status = std::make_unique<Status>();
        status->SetData(Status::Type::UnitStartTurn, CardsDB::Get(cardId), power, duration, false);
        status->id = unit->GetNextStatusId();
        return status;
    }
    std::vector<int32_t> Held() const {
        std::vector<int32_t> ids;
        for (const auto& s : unit->GetStatuses()) ids.push_back(s->id);
        return ids;
    }

    // The order of these members matters: they are destroyed in reverse, so the unit goes first,
    // then the view it reports to, and last the log that the view writes to.
    std::vector<std::string> log;
    RecordingView view{"U", &log};
    std::unique_ptr<ServerUnit> unit;
};

TEST_F(StatusTest, AStrongerStatusOfTheSameEffectStays) {
    unit->AddStatus(Make(1, 4, 2));                // id 0: 4 x 2 = 8
    unit->AddStatus(Make(1, 2, 3));                // id 1: 6, dropped
    EXPECT_EQ(Held(), std::vector<int32_t>{0});
    unit->AddStatus(Make(1, 3, 3));                // id 2: 9, replaces
    EXPECT_EQ(Held(), std::vector<int32_t>{2});
    EXPECT_EQ(unit->GetStatuses()[0]->GetUnit(), unit.get());
    unit->AddStatus(Make(1, -3, 9));               // opposite sign: another effect
    EXPECT_EQ(Held(), (std::vector<int32_t>{2, 3}));
    // The dropped status leaves no entry, and a replacement is logged as a removal followed by an
    // addition.
    EXPECT_EQ(log, (std::vector<std::string>{"U:status+", "U:status-", "U:status+", "U:status+"}));
}

TEST_F(StatusTest, StatusesOfOtherWeaponsOrNoWeaponPileUp) {
    CardData fire = MakeCard(7, {Action::Damage, 1, T(Tag::BurningStatus), true});
    // Card 7 has the same action and tag as card 1 and differs only in its weapon, which is enough
    // for both statuses to stay.
    fire.weapon = Flamer();
    CardsDB::AddCard(fire);
    unit->AddStatus(Make(2, 5, 5));
    unit->AddStatus(Make(2, 1, 1));
    unit->AddStatus(Make(1, 1, 1));
    unit->AddStatus(Make(7, 1, 1));
    // The two heals come from the same card and both stay, because a status without a weapon does
    // not compete even with its own kind.
    EXPECT_EQ(Held(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(Make(1, 1, 1)->IsMorePowerfulThan(nullptr));
    // Strength counts only within the same effect: 9 x 9 is far more than 1 x 1, yet a burn is not
    // stronger than a heal.
    EXPECT_FALSE(Make(1, 9, 9)->IsMorePowerfulThan(Make(2, 1, 1).get()));
}

TEST_F(StatusTest, BlockingStatusesRefuseByMaskAndBySign) {
    struct BlockCase {
        const char* name;
        // The first parameter is a mask of status types, the second refuses every negative type
        // and the third every positive one.
        std::array<int32_t, 3> parameters;
        int32_t refusedCard;
        int32_t acceptedCard;
    };
    const BlockCase cases[] = {
        {"mask of heal", {static_cast<int32_t>(StatusType::Heal), 0, 0}, 2, 3},
        {"every negative type", {0, 1, 0}, 3, 2},
        {"every positive type", {0, 0, 1}, 2, 1},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each case to get a fresh unit and tables. Otherwise the blocking status of
        // the case before would still be held and would refuse more than this case expects.
        SetUp();
        CardData block = MakeCard(4, {Action::BlockStatuses});
        block.actionParameters = c.parameters;
        // Make looks the card up by id, so the changed card has to be in the table before the
        // status is made.
        CardsDB::AddCard(block);
        unit->AddStatus(Make(4, 1, -1));
        EXPECT_TRUE(unit->CheckImmuneToStatus(Status::GetStatusType(*CardsDB::Get(c.refusedCard))));
        unit->AddStatus(Make(c.refusedCard, 1, 1));
        unit->AddStatus(Make(c.acceptedCard, 1, 1));
        // The blocking status itself and the accepted one. The refused one leaves no trace in the
        // list.
        EXPECT_EQ(unit->GetStatuses().size(), 2u);
        EXPECT_EQ(unit->GetStatuses()[1]->GetCard()->id, c.acceptedCard);
    }
}

TEST_F(StatusTest, DurationsCountDownUnlessEndless) {
    auto once = Make(2, 1, 1);
    std::vector<int32_t> seen;
    // Subscribers receive the duration after the change, so a status of duration 1 reports 0.
    once->OnDurationChange.Add([&](Status*, int32_t d) { seen.push_back(d); });
    EXPECT_FALSE(once->IsEnd());
    once->DecreaseDuration();
    EXPECT_TRUE(once->IsEnd());
    EXPECT_EQ(seen, std::vector<int32_t>{0});
    // A duration of -1 means endless: counting down leaves it at -1, and it does not pass for
    // ended.
    auto endless = Make(2, 1, -1);
    EXPECT_TRUE(endless->IsEndless());
    endless->DecreaseDuration();
    EXPECT_EQ(endless->duration, -1);
    EXPECT_FALSE(endless->IsEnd());

    unit->AddStatus(Make(2, 1, 1));
    // The end of the turn counts the duration down from 1 to 0, but the ended status is still in
    // the unit's list afterwards.
    unit->EndTurn();
    EXPECT_TRUE(unit->GetStatuses()[0]->IsEnd());
}

TEST_F(StatusTest, SubscribersChangingOnAnotherThreadAreNeverLost) {
    // Long enough for the 20000 steps below, which leave 80000, so the status does not run out
    // during the test.
    auto status = Make(2, 1, 100000);
    std::atomic<int32_t> kept{0};
    status->OnDurationChange.Add([&](Status*, int32_t) { ++kept; });
    std::atomic<bool> done{false};
    std::thread other([&] {
        // Keeps changing the subscriber list while the main thread raises the event. Each Remove
        // must find the subscriber just added, and the one added first must be called for every
        // step.
        while (!done) {
            const uint64_t id = status->OnDurationChange.Add([](Status*, int32_t) {});
            EXPECT_TRUE(status->OnDurationChange.Remove(id));
        }
    });
    for (int32_t n = 0; n < 20000; ++n) status->DecreaseDuration();
    done = true;
    other.join();
    EXPECT_EQ(kept.load(), 20000);
    // By now only the first subscriber is left, so this id belongs to nobody and Remove reports
    // that it found nothing.
    EXPECT_FALSE(status->OnDurationChange.Remove(9999));
}

TEST_F(StatusTest, HiddenStatusesAreNotAnnouncedButClearedAloud) {
    unit->AddStatus(Make(5, 1, 1));
    EXPECT_TRUE(unit->GetStatuses()[0]->IsHidden());
    EXPECT_TRUE(log.empty());
    unit->AddStatus(Make(3, -1, 1));
    // No status has this id, so nothing is removed or logged.
    unit->RemoveStatus(42);
    EXPECT_EQ(unit->GetStatuses().size(), 2u);
    unit->ClearStatuses();
    EXPECT_TRUE(unit->GetStatuses().empty());
    // The only addition logged is that of the visible status, but clearing logs a removal for each
    // of the two, the hidden one included.
    EXPECT_EQ(log, (std::vector<std::string>{"U:status+", "U:status-", "U:status-"}));
}

TEST_F(StatusTest, IconTexts) {
    // For the freezing card the text does not come from the power of 5 but from the second
    // parameters of its main and additional actions, 7 and 2.
    CardData freezing = MakeCard(8, {Action::StatusUnitUseCard, 0, T(Tag::FreezingStatus)});
    freezing.actionParameters = {0, 7, 0};
    freezing.additionalActionType = Action::StatusUnitStartTurn;
    freezing.additionalActionParameters = {0, 2, 0};
    CardData fewer = MakeCard(9, {Action::AddActionPoints, -1});
    CardsDB::AddCard(freezing);
    CardsDB::AddCard(fewer);
    EXPECT_EQ(Make(8, 5, 1)->GetStatusValue(), (std::vector<std::string>{"7", "2"}));
    // Fewer action points are shown without the minus sign, whereas the heal below keeps it.
    EXPECT_EQ(Make(9, -1, 1)->GetStatusValue(), std::vector<std::string>{"1"});
    EXPECT_EQ(Make(2, -4, 1)->GetStatusValue(), std::vector<std::string>{"-4"});
}

TEST_F(StatusTest, TheRecordCarriesTheHiddenFlagAboveVersionFive) {
    auto status = Make(5, 3, -1);
    status->SetHidden(true);
    status->SetUser(12, 1);
    korv::MemoryStream out;
    korv::BinaryWriter writer(out);
    status->Write(writer);
    korv::Bytes bytes = out.ToArray();
    ASSERT_EQ(bytes.size(), 26u);

    korv::BinaryReader six(bytes);
    auto read = Status::Read(six, 6);
    EXPECT_EQ(read->GetCard(), CardsDB::Get(5));
    EXPECT_EQ(read->power, 3);
    EXPECT_TRUE(read->IsEndless());
    EXPECT_TRUE(read->IsHidden());
    EXPECT_EQ(read->userId(), 12);
    EXPECT_EQ(read->userTeam(), 1);

    // The hidden flag is the last byte, so the record without it is what version 5 holds. Read
    // that way the status is not hidden, although its card has the hidden tag.
    bytes.pop_back();
    korv::BinaryReader five(bytes);
    EXPECT_FALSE(Status::Read(five, 5)->IsHidden());

    // The card id starts at byte 5, right after the byte for the moment.
    bytes[5] = 99;  // an unknown card id
    korv::BinaryReader unknown(bytes);
    EXPECT_THROW(Status::Read(unknown, 5), korv::KeyNotFoundException);
    // The unknown card id is still in place, so the different exception shows that the moment is
    // checked before the card is looked up.
    bytes[4] = 7;  // an unknown moment
    korv::BinaryReader badType(bytes);
    EXPECT_THROW(Status::Read(badType, 5), korv::FormatException);
}

TEST(RemoveStatusEventTest, TravelsUnderClassId41) {
    // Class ids are known only after registration, so this comes before the id is asked for and
    // before anything is serialized.
    KorvaneServer::Utils::RegisterSendableClasses();
    EXPECT_EQ(KorvaneServer::Utils::Serializer::GetClassId(KorvaneServer::Events::RemoveStatusEvent::StaticClassInfo()),
              41);
    KorvaneServer::Events::RemoveStatusEvent sent(3, 7, true);
    const korv::Value table = KorvaneServer::Utils::Serializer::SerializeValue(sent);
    // Only the base class is named, so the concrete class has to come from the table itself. The
    // cast below checks that it did.
    auto read = KorvaneServer::Utils::Serializer::DeserializeValue(
        KorvaneServer::Events::AbstractEvent::StaticClassInfo(), table);
    auto* event = dynamic_cast<KorvaneServer::Events::RemoveStatusEvent*>(read.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->id, KorvaneServer::Events::EventId::RemoveStatus);
    EXPECT_EQ(event->unitId, 3);
    EXPECT_EQ(event->statusId, 7);
    EXPECT_TRUE(event->isHidden);
}

}  // namespace

TEST_F(StatusTest, PlayingAStatusNeedsItsMomentAndItsHolder) {
    std::unique_ptr<Status> status = Make(2, 3, 2);
    // Another moment plays nothing, even before the holder is checked.
    EXPECT_EQ(status->CheckAndApply(static_cast<uint8_t>(Status::Type::UnitUseCard)), nullptr);
    // Its own moment without a holder is refused.
    try {
        // Make gives the status this moment, but it was never added to a unit, so it has no
        // holder.
        status->CheckAndApply(static_cast<uint8_t>(Status::Type::UnitStartTurn));
        FAIL() << "expected the missing holder to be refused";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unit or card missing");
    }
}
