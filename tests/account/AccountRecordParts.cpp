/*
 * Builds account records byte by byte from a RecordParts value, without using AccountData's own
 * writer, so that reader and writer can be checked against an independent layout. Compose walks
 * the items in record order through a Composer, which writes each count either as it is or as the
 * test overrides it, and stops after the last item that the chosen version has. ReadAccount and
 * WriteAccount pass bytes through the real AccountData code. FilledAccount supplies an account
 * with distinctive values for round trips. A change to the record layout has to be made in Compose
 * as well, in the same order.
 */
#include "account/AccountRecordParts.h"

#include "account/BattlePassAccountData.h"
#include "data/serialization/BinaryWriter.h"

namespace accounttest {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BoostTypes;
using KorvaneServer::GameData::ChallengeStatus;

// Levels start at 2 and differ per mate, so none can be mistaken for the level 1 that the reader
// gives to missing mates. DefaultMates(3) gives {2, 0}, {3, 1000}, {4, 2000}.
std::vector<std::pair<int32_t, int64_t>> RecordParts::DefaultMates(int count) {
    std::vector<std::pair<int32_t, int64_t>> mates;
    for (int i = 0; i < count; ++i) mates.emplace_back(i + 2, 1000LL * i);
    return mates;
}

// Each byte is different and none is zero, so a shifted or unread byte shows up. With 48 bytes the
// last value is 47 * 5 + 1 = 236, which still fits in a byte.
std::vector<uint8_t> RecordParts::DefaultPrefs() {
    std::vector<uint8_t> prefs(AccountData::PREFS_SIZE);
    for (size_t i = 0; i < prefs.size(); ++i) prefs[i] = static_cast<uint8_t>(i * 5 + 1);
    return prefs;
}

namespace {

// Keeps a reference to the parts, which must outlive it. stream_ is declared before writer_
// because members are built in that order and the writer is constructed on the stream.
class Composer {
public:
    explicit Composer(const RecordParts& parts) : parts_(parts), writer_(stream_) {}

    // An override changes only the number written; the real items still follow it. Overriding
    // "cash" with -1 writes -1 and then all five cash values. The name has to match the key in
    // countOverrides exactly, or the real size is written.
    void Count(const char* item, size_t actual) {
        writer_.Write(parts_.countOverrides.GetValueOrDefault(item, static_cast<int32_t>(actual)));
    }
    void Ints(const char* item, const std::vector<int32_t>& values) {
        Count(item, values.size());
        for (int32_t v : values) writer_.Write(v);
    }
    korv::BinaryWriter& W() { return writer_; }
    korv::Bytes Bytes() const { return stream_.ToArray(); }

private:
    const RecordParts& parts_;
    korv::MemoryStream stream_;
    korv::BinaryWriter writer_;
};

}  // namespace

// The version checks return early one after another, so a record of version 9 ends right after
// craftGroups and one of version 14 reaches the last line. A new item belongs behind its own check
// at the end; putting it earlier would move the items of older versions.
korv::Bytes Compose(const RecordParts& p) {
    Composer c(p);
    auto& w = c.W();
    w.Write(p.version);
    w.Write(p.id);
    w.Write(p.name);
    w.Write(p.armor);
    w.Write(p.addon);
    c.Ints("cash", p.cash);
    c.Count("matesData", p.mates.size());
    for (const auto& [level, rested] : p.mates) {
        w.Write(level);
        w.Write(rested);
    }
    c.Ints("completedChallenges", p.challenges);
    c.Ints("upgrades", p.upgrades);
    // From version 7 a card is an id with a count. Below it the list holds bare ids, where a
    // repeated id stands for another copy.
    if (p.version >= 7) {
        c.Count("cardsOwned", p.cards.size());
        for (const auto& [id, count] : p.cards) {
            w.Write(id);
            w.Write(count);
        }
    } else {
        c.Ints("cardsOwned", p.cardIds);
    }
    c.Count("legacy armour decks", p.legacyDecks.size());
    for (const auto& deck : p.legacyDecks) {
        // An absent deck is just this one flag byte. A present one goes on with its card count,
        // then its name, then its cards.
        w.Write(deck.has_value());
        if (!deck) continue;
        // From version 7 the flat list holds pairs, so {5, 2, 9, 1} is counted as 2 cards, while
        // below version 7 the same four numbers are four indexes. The list must have an even
        // length from version 7, or the count would not cover the last value.
        const size_t entries = p.version >= 7 ? deck->entries.size() / 2 : deck->entries.size();
        c.Count("legacy deck cards", entries);
        w.Write(deck->name);
        for (int32_t v : deck->entries) w.Write(v);
    }
    c.Count("selectedMates", p.selectedMates.size());
    for (uint8_t m : p.selectedMates) w.Write(m);
    // The braces fix the type at int32_t, so exactly four bytes are written.
    w.Write(int32_t{0});
    c.Ints("randomMissions", p.randomMissions);
    if (p.version < 8) return c.Bytes();

    c.Count("prefs", p.prefs.size());
    for (uint8_t b : p.prefs) w.Write(b);
    if (p.version < 9) return c.Bytes();

    c.Ints("craftGroups", p.craftGroups);
    if (p.version < 10) return c.Bytes();

    w.Write(p.ladderPlace);
    w.Write(p.pvpRating);
    c.Count("completedChallengesData", p.challengeData.size());
    for (const auto& ch : p.challengeData) {
        w.Write(ch.id);
        // Written as a full int32, which lets a test put bits above the low byte that the reader
        // keeps.
        w.Write(ch.status);
        w.Write(ch.time);
    }
    if (p.version < 11) return c.Bytes();

    w.Write(p.daysLeftForDelete);
    if (p.version < 12) return c.Bytes();

    c.Count("customDecks", p.decks.size());
    for (const auto& deck : p.decks) {
        w.Write(deck.armor);
        w.Write(deck.id);
        w.Write(deck.name);
        c.Count("deck cards", deck.cards.size());
        for (const auto& [id, count] : deck.cards) {
            w.Write(id);
            w.Write(count);
        }
    }
    c.Count("currentDecks", p.currentDecks.size());
    for (const auto& [armor, deck] : p.currentDecks) {
        w.Write(armor);
        w.Write(deck);
    }
    // No count goes in front of the levels, so the list has to keep its four entries; any other
    // length would shift all that follows.
    for (int32_t level : p.armorLevels) w.Write(level);
    w.Write(p.maxEnergy);
    w.Write(p.nextFillEnergyTime);
    w.Write(p.league);
    w.Write(p.cachedLeague);
    w.Write(p.rank);
    w.Write(p.cachedRank);
    w.Write(p.seasonPvpMatches);
    w.Write(p.maxTokens);
    w.Write(p.nextFillTokensTime);
    w.Write(p.cachedLeagueRank);
    if (p.version < 13) return c.Bytes();

    c.Count("tempBoosts", p.boosts.size());
    for (const auto& b : p.boosts) {
        w.Write(b.type);
        w.Write(b.value);
        w.Write(b.lastDay);
    }
    if (p.version < 14) return c.Bytes();

    // Both maps have the same shape, and comparing addresses picks the name under which the count
    // can be overridden.
    for (const auto* item : {&p.shards, &p.runes}) {
        c.Count(item == &p.shards ? "shards" : "runes", item->size());
        for (const auto& [id, count] : *item) {
            w.Write(id);
            w.Write(count);
        }
    }
    return c.Bytes();
}

// The constructor does the reading, so an exception leaves before any pointer is returned and the
// caller gets no half-read account.
std::unique_ptr<AccountData> ReadAccount(const korv::Bytes& bytes) {
    korv::MemoryStream stream(bytes);
    return std::make_unique<AccountData>(stream);
}

korv::Bytes WriteAccount(const AccountData& account) {
    korv::MemoryStream stream;
    account.Write(stream);
    return stream.ToArray();
}

// Sets fields that the record stores and fields that it does not, such as savedMissionId, ratings
// and login, so a round trip shows both what is kept and what falls back to its default.
std::unique_ptr<AccountData> FilledAccount() {
    using A = AccountData;
    auto a = std::make_unique<A>();
    a->id = 7001;
    a->name = "Ann \"the\" Tester";
    a->isVexiteAddonPurchased = true;
    a->savedMissionId = 3127;
    a->cash = {1000, 200, 30, 4, 55};
    // The loop appends, so clearing first keeps the list at exactly MATES_COUNT whatever the
    // constructor put there.
    a->matesData.clear();
    for (int i = 0; i < A::MATES_COUNT; ++i) a->matesData.emplace_back(i + 1, 900000LL + i);
    a->completedChallenges = {38, 1048};
    a->upgrades = {10, 11, 12};
    a->cardsOwned.Add(501, A::AccountCard(501, 3));
    a->cardsOwned.Add(17, A::AccountCard(17, 1));
    a->cardsOwned.Add(260, A::AccountCard(260, 2));
    a->randomMissions = {4001, 4002};
    for (int i = 0; i < A::PREFS_SIZE; ++i) a->prefs[i] = static_cast<uint8_t>(255 - i);
    a->selectedMates = {A::PlayerUnits::Mate2, A::PlayerUnits::Jugg, A::PlayerUnits::Mate14};
    a->selectedArmor = A::ArmorType::Skyleader;
    a->facebookVisited = true;
    a->twitterVisited = true;
    a->daysInGame = 12;
    a->lastVisit = 739000;
    a->pvpRating = 1234;
    a->registrationDate = "2021-03-04 05:06:07";
    a->extraMates = {3, 5};
    for (int i = 0; i < A::RATINGS_COUNT; ++i) a->ratings[i] = i * 3 + 1;
    a->paymentsCount = 2;
    a->isTesterAccount = true;
    a->saveCard = {501, 2};
    a->canSaveCards = true;
    a->shopCounters.Add(9, 3);
    a->lootboxes.Add(4, 2);
    a->appRate = 5;
    A::AccountPiggybankData piggy;
    piggy.piggyId = 3;
    piggy.eventCounterValueOnActivation = 40;
    piggy.endTime = 123456789;
    a->accountPiggybanks.push_back(piggy);
    // The values go beyond 32 bits: entry 4 is 4000000004. The LL suffix makes the multiplication
    // 64-bit.
    for (int i = 0; i < A::EVENT_COUNTERS_COUNT; ++i) a->eventsCounters[i] = 1000000000LL * (i % 5) + i;
    a->selectedDuelUnit = 4;
    a->boughtOrShownPiggybanks.Add(3, true);
    a->completedChallengesData.emplace_back(38, ChallengeStatus::Manually, 637000000000LL);
    a->completedChallengesData.emplace_back(1048, ChallengeStatus::ByMoney, 637000000001LL);
    a->shards.Add(501, 40);
    a->runes.Add(1, 6);
    a->lastCraftedCard = {17, 1};
    a->daysLeftForDelete = 21;
    A::AccountDeck first(11, "First");
    first.cards.emplace_back(501, 2);
    first.cards.emplace_back(17, 1);
    A::AccountDeck second(12, "Second");
    second.cards.emplace_back(260, 2);
    A::AccountDeck sky(31, "Sky");
    a->customDecks[A::ArmorType::Juggernaut] = {first, second};
    a->customDecks[A::ArmorType::Skyleader] = {sky};
    // Indexed by armour: Juggernaut is 1 and has deck 12, Skyleader is 3 and has deck 31. Both ids
    // must belong to their armour, because the reader replaces an unknown one with the armour's
    // first deck and the round trip would then differ.
    a->currentDecks = {0, 12, 0, 31};
    a->armorLevels = {2, 5, 0, 9};
    a->maxEnergy = 110;
    a->nextFillEnergyTime = 63800000000000LL;
    a->league = 3;
    a->rank = 17;
    a->maxTokens = 80;
    a->nextFillTokensTime = 63800000001000LL;
    // Relies on a default account already owning a battle pass object.
    a->battlePass->currentBattlePassPoints = 250;
    a->battlePass->premiumBattlePassLastDay = 738500;
    a->battlePass->commonRewardClaimedLevels = {1, 2};
    a->battlePass->premiumRewardClaimedLevels = {1};
    a->tempBoosts.emplace_back(BoostTypes::ENERGY_MAX, 20, 738400);
    a->tempBoosts.emplace_back(BoostTypes::PVP_TOKENS_FILL_TIME, 30, 738401);
    a->login = "ann";
    a->legendaryLadderPlace = 6;
    a->craftGroups = {0, 2};
    a->payedUser = true;
    a->completedChallengesByMoney = {1048};
    a->country = "NO";
    // The cached values differ from league 3, rank 17 and league rank 5, so a reader or writer
    // that swaps a pair is noticed.
    a->cachedLeague = 2;
    a->cachedRank = 18;
    a->leagueRank = 5;
    a->cachedLeagueRank = 4;
    a->seasonPvpMatchesAmount = 33;
    a->pvpSeasonWins = 20;
    a->pvpSeasonLoses = 13;
    return a;
}

}  // namespace accounttest
