// The protocol keys of the account and of its nested records.

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "core/Exceptions.h"

namespace KorvaneServer::GameData {

using korv::ClassBuilder;
using korv::ClassInfo;
using korv::SendableMarker;

namespace {

// A received value the record cannot store (more slots than the record keeps, an
// armour outside 0 to 3) is refused like a value of the wrong kind: the
// serializer logs it and the field keeps what it held.
template <class Slots>
void CheckStorable(const Slots& slots, size_t most) {
    // Only too many entries are refused. A shorter or empty list passes and is stored as it came,
    // so code that indexes these fields must still check their size.
    if (slots.size() > most)
        throw korv::InvalidDataException(std::to_string(slots.size()) + " entries, the account record keeps at most " +
                                         std::to_string(most));
}
// For the decks the keys matter, not how many there are, so the size argument is ignored. Being a
// plain function, this overload is preferred to the template above for the same argument types.
// One bad key refuses the whole dictionary: decks for armours 0 and 4 are both dropped.
void CheckStorable(const korv::Dictionary<AccountData::ArmorType, korv::List<AccountData::AccountDeck>>& decks, size_t) {
    for (const auto& [armor, list] : decks)
        if (static_cast<int32_t>(armor) < 0 || static_cast<int32_t>(armor) >= AccountData::ARMORS_COUNT)
            throw korv::InvalidDataException("Decks of armour " + std::to_string(static_cast<int32_t>(armor)) +
                                             ", outside 0 to " + std::to_string(AccountData::ARMORS_COUNT - 1));
}

// The member and its limit are template arguments, so each combination is an ordinary function
// whose address fits FieldInfo::fromValue, with nothing to capture.
template <auto Member, size_t Most>
void CheckedFromValue(korv::Serializable& target, const korv::Value& value) {
    using Ops = korv::detail::FieldOps<AccountData, Member>;
    // Decoding goes into a local value first. Should the codec or the check throw, the account's
    // own field hasn't been touched yet.
    typename Ops::T fresh{};
    korv::Codec<typename Ops::T>::FromValue(value, fresh);
    CheckStorable(fresh, Most);
    // The one write to the account, reached only after both steps have succeeded. Moving spares a
    // copy of the lists.
    Ops::Ref(target) = std::move(fresh);
}

// Replaces the reader of the field with this key and leaves its other settings alone. The member
// and the key must belong together, because the value received under the key is written to the
// member. Most can be left out for customDecks, whose check ignores it.
template <auto Member, size_t Most = 0>
void CheckOnReceive(ClassInfo& info, const char* field) {
    // A key that matches no field changes nothing and raises no error, so renaming a field in the
    // builder without renaming it here would silently drop its check.
    for (korv::FieldInfo& f : info.fields)
        if (f.name == field) f.fromValue = &CheckedFromValue<Member, Most>;
}

// Takes the description by value, changes that copy and returns it, so it can be used directly in
// the initialiser of a const object.
ClassInfo WithReceiveChecks(ClassInfo info) {
    using A = AccountData;
    // Up to five slots are stored. An account that received four has no slot 4, and CashSlot
    // throws when asked for it.
    CheckOnReceive<&A::cash, 5>(info, "cash");
    CheckOnReceive<&A::matesData, A::MATES_COUNT>(info, "matesData");
    CheckOnReceive<&A::prefs, A::PREFS_SIZE>(info, "prefs");
    // No limit is given: the overload for decks tests that each armour lies within 0 to 3.
    CheckOnReceive<&A::customDecks>(info, "customDecks");
    // One slot for each armour at most. Fewer may arrive, which is why
    // SetCurrentDeckAndGetArmorType tests the size before it writes.
    CheckOnReceive<&A::currentDecks, A::ARMORS_COUNT>(info, "currentDecks");
    return info;
}

}  // namespace

// Ties each member to its name and number in the protocol. The numbers are given explicitly and
// don't follow from the position in the list: 8 is followed by 10. Fields up to 29 are declared
// with Field, those from 30 on with Optional. Moving a line is therefore different from changing
// its number, which would make the two sides disagree about the field.
const ClassInfo& AccountData::StaticClassInfo() {
    using A = AccountData;
    // The static is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe. The receive checks are put in after Build, since they search the finished field
    // list, and before the object becomes const.
    static const ClassInfo info = WithReceiveChecks(
        ClassBuilder<A>("AccountData", "KorvaneServer.GameData.AccountData", SendableMarker::Own)
            .Field<&A::id>("id", 0)
            .Field<&A::name>("name", 1)
            .Field<&A::isVexiteAddonPurchased>("isVexiteAddonPurchased", 2)
            .Field<&A::savedMissionId>("savedMissionId", 3)
            .Field<&A::cash>("cash", 4)
            .Field<&A::matesData>("matesData", 5)
            .Field<&A::completedChallenges>("completedChallenges", 6)
            .Field<&A::upgrades>("upgrades", 7)
            .Field<&A::cardsOwned>("cardsOwned", 8)
            .Field<&A::randomMissions>("randomMissions", 10)
            .Field<&A::prefs>("prefs", 11)
            .Field<&A::selectedMates>("selectedMates", 12)
            .Field<&A::selectedArmor>("selectedArmor", 13)
            .Field<&A::facebookVisited>("facebookVisited", 14)
            .Field<&A::twitterVisited>("twitterVisited", 15)
            .Field<&A::daysInGame>("daysInGame", 16)
            .Field<&A::lastVisit>("lastVisit", 17)
            .Field<&A::pvpRating>("pvpRating", 18)
            .Field<&A::registrationDate>("registrationDate", 19)
            .Field<&A::extraMates>("extraMates", 20)
            .Field<&A::ratings>("ratings", 21)
            .Field<&A::paymentsCount>("paymentsCount", 22)
            .Field<&A::isTesterAccount>("isTesterAccount", 23)
            .Field<&A::saveCard>("saveCard", 24)
            .Field<&A::canSaveCards>("canSaveCards", 25)
            .Field<&A::shopCounters>("shopCounters", 26)
            .Field<&A::lootboxes>("lootboxes", 27)
            .Field<&A::appRate>("appRate", 28)
            .Field<&A::accountPiggybanks>("accountPiggybanks", 29)
            .Optional<&A::eventsCounters>("eventsCounters", 30)
            .Optional<&A::selectedDuelUnit>("selectedDuelUnit", 31)
            .Optional<&A::boughtOrShownPiggybanks>("boughtOrShownPiggybanks", 32)
            .Optional<&A::completedChallengesData>("completedChallengesData", 33)
            .Optional<&A::shards>("shards", 34)
            .Optional<&A::runes>("runes", 35)
            .Optional<&A::lastCraftedCard>("lastCraftedCard", 36)
            .Optional<&A::daysLeftForDelete>("daysLeftForDelete", 37)
            .Optional<&A::customDecks>("customDecks", 38)
            .Optional<&A::currentDecks>("currentDecks", 39)
            .Optional<&A::armorLevels>("armorLevels", 40)
            .Optional<&A::maxEnergy>("maxEnergy", 41)
            .Optional<&A::nextFillEnergyTime>("nextFillEnergyTime", 42)
            .Optional<&A::league>("league", 43)
            .Optional<&A::rank>("rank", 44)
            .Optional<&A::maxTokens>("maxTokens", 45)
            .Optional<&A::nextFillTokensTime>("nextFillTokensTime", 46)
            .Optional<&A::battlePass>("battlePass", 47)
            .Optional<&A::tempBoosts>("tempBoosts", 48)
            .Build());
    return info;
}

// The nested records have descriptions of their own, numbered from 0 again. They use the readers
// the builder gives them; the receive checks above cover just the account's own fields.
const ClassInfo& AccountData::MateConfig::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<MateConfig>("MateConfig", "KorvaneServer.GameData.AccountData.MateConfig", SendableMarker::Own)
            .Field<&MateConfig::level>("level", 0)
            .Field<&MateConfig::timeWhenRested>("timeWhenRested", 1)
            .Build();
    return info;
}

// Has the same two fields as DeckCard but a different type name, so the copies owned and the
// copies placed in a deck remain distinct types in the protocol.
const ClassInfo& AccountData::AccountCard::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<AccountCard>("AccountCard", "KorvaneServer.GameData.AccountData.AccountCard", SendableMarker::Own)
            .Field<&AccountCard::cardId>("cardId", 0)
            .Field<&AccountCard::count>("count", 1)
            .Build();
    return info;
}

// One entry of a deck's card list. Nothing here keeps a card id from arriving twice in the same
// deck, which is why the deck code adds entries up.
const ClassInfo& AccountData::DeckCard::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<DeckCard>("DeckCard", "KorvaneServer.GameData.AccountData.DeckCard", SendableMarker::Own)
            .Field<&DeckCard::cardId>("cardId", 0)
            .Field<&DeckCard::count>("count", 1)
            .Build();
    return info;
}

// The numbers follow the protocol and not the constructor, which takes the id first: cards are 0,
// the id 1 and the name 2.
const ClassInfo& AccountData::AccountDeck::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<AccountDeck>("AccountDeck", "KorvaneServer.GameData.AccountData.AccountDeck", SendableMarker::Own)
            .Field<&AccountDeck::cards>("cards", 0)
            .Field<&AccountDeck::id>("id", 1)
            .Field<&AccountDeck::name>("name", 2)
            .Build();
    return info;
}

// IsChallengeCompletedByMoney finds the record by challengeId and then reads buyStatus, so both
// must arrive for a bought challenge to open missions.
const ClassInfo& AccountData::ChallengeAccountData::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<ChallengeAccountData>("ChallengeAccountData",
                                           "KorvaneServer.GameData.AccountData.ChallengeAccountData",
                                           SendableMarker::Own)
            .Field<&ChallengeAccountData::challengeId>("challengeId", 0)
            .Field<&ChallengeAccountData::buyStatus>("buyStatus", 1)
            .Field<&ChallengeAccountData::accomplishmentDatetime>("accomplishmentDatetime", 2)
            .Build();
    return info;
}

// SumActiveBoosts reads all three fields. LastDay is compared with the UTC day number counted from
// year 1, so it must be sent in that same count. The keys start with a capital, unlike those of
// the other records, and must match exactly.
const ClassInfo& AccountData::TempBoostData::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<TempBoostData>("TempBoostData", "KorvaneServer.GameData.AccountData.TempBoostData",
                                    SendableMarker::Own)
            .Field<&TempBoostData::BoostType>("BoostType", 0)
            .Field<&TempBoostData::Value>("Value", 1)
            .Field<&TempBoostData::LastDay>("LastDay", 2)
            .Build();
    return info;
}

// Follows the pattern of the records above: one shared description, built on the first call and
// returned by reference afterwards.
const ClassInfo& AccountData::AccountPiggybankData::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<AccountPiggybankData>("AccountPiggybankData",
                                           "KorvaneServer.GameData.AccountData.AccountPiggybankData",
                                           SendableMarker::Own)
            .Field<&AccountPiggybankData::piggyId>("piggyId", 0)
            .Field<&AccountPiggybankData::eventCounterValueOnActivation>("eventCounterValueOnActivation", 1)
            .Field<&AccountPiggybankData::endTime>("endTime", 2)
            .Build();
    return info;
}

// Identifies a slot by its target type and its index together, so neither field is enough alone.
const ClassInfo& AccountData::UnlockedUpgradeSlot::StaticClassInfo() {
    static const ClassInfo info =
        ClassBuilder<UnlockedUpgradeSlot>("UnlockedUpgradeSlot",
                                          "KorvaneServer.GameData.AccountData.UnlockedUpgradeSlot",
                                          SendableMarker::Own)
            .Field<&UnlockedUpgradeSlot::targetType>("targetType", 0)
            .Field<&UnlockedUpgradeSlot::slotIndex>("slotIndex", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
