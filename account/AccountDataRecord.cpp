// The account's versioned binary record: Write puts version 14; the reader takes
// every version and stops after the last item its version holds.

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/Exceptions.h"

namespace KorvaneServer::GameData {

namespace {

// Record versions from which the later items are present.
constexpr int32_t VERSION_CARD_COUNTS = 7;
// Each of these constants guards an early return in ReadRecord. A version 9 record, for example,
// is read up to and including the craft groups and no further.
constexpr int32_t VERSION_PREFS = 8;
constexpr int32_t VERSION_CRAFT_GROUPS = 9;
constexpr int32_t VERSION_PVP = 10;
constexpr int32_t VERSION_DELETION = 11;
constexpr int32_t VERSION_DECKS = 12;
constexpr int32_t VERSION_BOOSTS = 13;
constexpr int32_t VERSION_ITEMS = 14;

// The smallest number of bytes an element of each counted item takes.
constexpr size_t INT32_SIZE = 4;
// Level and rest time, 12 bytes, exactly what MateConfig::Read takes.
constexpr size_t MATE_SIZE = 4 + 8;
// Serves every item made of two int32 values: owned cards, deck cards, shards and runes. The byte
// lengths given to ReadRun and WriteRun are computed from it, so it has to match what their
// callbacks step over.
constexpr size_t CARD_PAIR_SIZE = 4 + 4;
// Challenge id, buy status widened to four bytes, and the 64-bit accomplishment time: 16 bytes.
constexpr size_t CHALLENGE_SIZE = 4 + 4 + 8;
// A lower bound, as names and cards vary in length: 13 bytes, so a count of 10 decks needs at
// least 130 bytes left.
constexpr size_t DECK_MIN_SIZE = 4 + 4 + 1 + 4;  // armour, id, empty name, card count
constexpr size_t CURRENT_DECK_SIZE = 4 + 4;
constexpr size_t BOOST_SIZE = 4 + 4 + 8;

// A count of the record item (what names it): negative is malformed; more
// elements than the bytes left can hold means the record ends early.
int32_t ReadCount(korv::BinaryReader& reader, const char* what, size_t elementSize) {
    // Callers reserve memory and size lists from the result, so the count has to be checked
    // against the remaining bytes before it is used. With 4-byte elements, a count of 1000 needs
    // 4000 bytes left.
    return reader.ReadCount(what, elementSize);
}

// For items that go into a list of fixed size. ReadCount knows only the bytes left, so a count can
// pass there and still overrun the destination.
void CheckAtMost(int32_t count, int32_t most, const char* what) {
    if (count > most)
        throw korv::InvalidDataException("Account record holds " + std::to_string(count) + " " + what + ", at most " +
                                         std::to_string(most) + " fit");
}

AccountData::ArmorType CheckedArmor(int32_t armor, const char* item) {
    // ARMORS_COUNT itself is refused, since the valid indices end one below it. Callers use the
    // result as a map key or an array subscript.
    if (armor < 0 || armor >= AccountData::ARMORS_COUNT)
        throw korv::InvalidDataException("Account record names armour index " + std::to_string(armor) + " in " + item +
                                         ", outside 0 to " + std::to_string(AccountData::ARMORS_COUNT - 1));
    return static_cast<AccountData::ArmorType>(armor);
}

// Appends without clearing, so anything the list already held stays in front.
void ReadIntList(korv::BinaryReader& reader, korv::List<int32_t>& list, const char* what) {
    const int32_t n = ReadCount(reader, what, INT32_SIZE);
    for (int32_t i = 0; i < n; ++i) list.push_back(reader.ReadInt32());
}

// Counts are stored as a signed 32-bit number, the width in which the reader takes them.
void WriteCount(korv::BinaryWriter& writer, size_t count) { writer.Write(static_cast<int32_t>(count)); }

void WriteIntList(korv::BinaryWriter& writer, const std::vector<int32_t>& list) {
    WriteCount(writer, list.size());
    for (int32_t v : list) writer.Write(v);
}

// Reads one deck of the legacy armour decks item, which is discarded. Below the
// card-count version an entry is an index into the card ids read before.
void SkipLegacyDeck(korv::BinaryReader& reader, int32_t version, const std::vector<int32_t>& legacyCardIds) {
    // The two layouts differ in entry size, 8 bytes for an id and count or 4 for an index, so the
    // version decides both the check of the count and the loop below.
    const bool withCounts = version >= VERSION_CARD_COUNTS;
    const int32_t m = ReadCount(reader, "account record item legacy deck cards", withCounts ? CARD_PAIR_SIZE : INT32_SIZE);
    // The name lies between the card count and the cards, so it has to be read to reach them
    // although it is dropped.
    reader.ReadString();
    for (int32_t j = 0; j < m; ++j) {
        if (withCounts) {
            reader.ReadInt32();
            reader.ReadInt32();
            continue;
        }
        const int32_t index = reader.ReadInt32();
        // Checked although the deck is discarded, so that a malformed record is reported. With 3
        // card ids, the indices 0 to 2 pass and 3 throws.
        if (index < 0 || static_cast<size_t>(index) >= legacyCardIds.size())
            throw korv::InvalidDataException("Legacy deck of the account record names card index " +
                                             std::to_string(index) + " of " + std::to_string(legacyCardIds.size()) +
                                             " cards");
    }
}

// ---- the record's items, read and written one by one ----

void ReadCash(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item cash", INT32_SIZE);
    CheckAtMost(n, 5, "cash values");
    // All five values start at zero, so a record with only 3 leaves the last two at 0.
    a.cash.assign(5, 0);
    for (int32_t i = 0; i < n; ++i) a.cash[i] = reader.ReadInt32();
}

void ReadMates(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item matesData", MATE_SIZE);
    CheckAtMost(n, AccountData::MATES_COUNT, "mates");
    // Mates that a shorter record leaves out keep this default, and the list has its full length
    // whatever the count was.
    a.matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
    for (int32_t i = 0; i < n; ++i) a.matesData[i] = AccountData::MateConfig::Read(reader);
}

// The owned cards; below the card-count version a list of card ids, which
// the legacy decks then index (returned).
std::vector<int32_t> ReadOwnedCards(korv::BinaryReader& reader, int32_t version, AccountData& a) {
    std::vector<int32_t> legacyCardIds;
    if (version >= VERSION_CARD_COUNTS) {
        const int32_t n = ReadCount(reader, "account record item cardsOwned", CARD_PAIR_SIZE);
        a.cardsOwned.Reserve(a.cardsOwned.Count() + static_cast<size_t>(n));
        // The run is handed over as one block, and GetAt moves the pointer on as it reads. The
        // calls therefore have to stand in the record's order, id before count.
        reader.ReadRun(static_cast<size_t>(n) * CARD_PAIR_SIZE, [&a, n](const uint8_t* at) {
            for (int32_t i = 0; i < n; ++i) {
                const auto cardId = korv::BinaryReader::GetAt<int32_t>(at);
                const auto count = korv::BinaryReader::GetAt<int32_t>(at);
                // A card id that occurs twice keeps the later pair.
                a.cardsOwned.Set(cardId, AccountData::AccountCard(cardId, count));
            }
        });
    } else {
        const int32_t n = ReadCount(reader, "account record item cardsOwned", INT32_SIZE);
        // The ids are kept in record order, repeats included, because the legacy decks refer to
        // positions in this list and not to the cards themselves.
        for (int32_t i = 0; i < n; ++i) legacyCardIds.push_back(reader.ReadInt32());
        // Each occurrence of an id stands for one copy of the card.
        for (int32_t cardId : legacyCardIds) AccountUtils::AddAccountCard(a, cardId, 1);
    }
    // Empty from the card-count version on, where deck entries carry no index.
    return legacyCardIds;
}

// Nothing is kept, but the item has to be walked through entry by entry: it has no total length to
// skip by, and the selected mates follow directly after it.
void SkipLegacyArmourDecks(korv::BinaryReader& reader, int32_t version, const std::vector<int32_t>& legacyCardIds) {
    // An entry can be as small as its one-byte flag, since a false flag has no deck behind it.
    const int32_t n = ReadCount(reader, "account record item legacy armour decks", 1);
    for (int32_t i = 0; i < n; ++i)
        if (reader.ReadBoolean()) SkipLegacyDeck(reader, version, legacyCardIds);
}

void ReadSelectedMates(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item selectedMates", 1);
    // Here the record alone sets the length of the list; each unit takes one byte.
    a.selectedMates.assign(n, AccountData::PlayerUnits::Hero);
    for (int32_t i = 0; i < n; ++i) a.selectedMates[i] = static_cast<AccountData::PlayerUnits>(reader.ReadByte());
}

void ReadPrefs(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item prefs", 1);
    CheckAtMost(n, AccountData::PREFS_SIZE, "preference bytes");
    // Overwrites the first n bytes and leaves the rest of the block as it was. Writing directly
    // instead of through SetPref keeps the changed flag down, so loading does not count as a
    // change.
    for (int32_t i = 0; i < n; ++i) a.prefs[i] = reader.ReadByte();
}

// An empty list keeps the account's default craft groups.
void ReadCraftGroups(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item craftGroups", INT32_SIZE);
    if (n == 0) return;
    // Without this the groups read would be appended to the defaults.
    a.craftGroups.clear();
    for (int32_t i = 0; i < n; ++i) a.craftGroups.push_back(reader.ReadInt32());
}

void ReadCompletedChallengesData(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item completedChallengesData", CHALLENGE_SIZE);
    a.completedChallengesData = korv::List<AccountData::ChallengeAccountData>();
    a.completedChallengesData.reserve(static_cast<size_t>(n));
    reader.ReadRun(static_cast<size_t>(n) * CHALLENGE_SIZE, [&a, n](const uint8_t* at) {
        for (int32_t i = 0; i < n; ++i) {
            const auto challengeId = korv::BinaryReader::GetAt<int32_t>(at);
            // The status takes four bytes in the record but only the lowest one is kept: 258,
            // which is 0x102, reads as 2.
            const auto buyStatus =
                static_cast<ChallengeStatus>(static_cast<uint8_t>(korv::BinaryReader::GetAt<int32_t>(at) & 0xFF));
            const auto accomplished = korv::BinaryReader::GetAt<int64_t>(at);
            a.completedChallengesData.emplace_back(challengeId, buyStatus, accomplished);
        }
    });
}

void ReadCustomDecks(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item customDecks", DECK_MIN_SIZE);
    for (int32_t i = 0; i < n; ++i) {
        // The armour comes first in each entry and is checked at once, before a deck is built for
        // it.
        const AccountData::ArmorType armor = CheckedArmor(reader.ReadInt32(), "customDecks");
        AccountData::AccountDeck deck;
        deck.id = reader.ReadInt32();
        deck.name = reader.ReadString();
        // The deck's own card count, checked anew against what is left, because the outer check
        // covered only the minimum size of each deck.
        const int32_t m = ReadCount(reader, "account record item deck cards", CARD_PAIR_SIZE);
        deck.cards.reserve(static_cast<size_t>(m));
        reader.ReadRun(static_cast<size_t>(m) * CARD_PAIR_SIZE, [&deck, m](const uint8_t* at) {
            for (int32_t j = 0; j < m; ++j) {
                const auto cardId = korv::BinaryReader::GetAt<int32_t>(at);
                const auto count = korv::BinaryReader::GetAt<int32_t>(at);
                deck.cards.emplace_back(cardId, count);
            }
        });
        // The flat list is grouped by armour again; decks of one armour keep their order in the
        // record, which decides the fallback in ReadCurrentDecks.
        a.customDecks[armor].push_back(std::move(deck));
    }
}

void ReadCurrentDecks(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item currentDecks", CURRENT_DECK_SIZE);
    for (int32_t i = 0; i < n; ++i) {
        const AccountData::ArmorType armor = CheckedArmor(reader.ReadInt32(), "currentDecks");
        // If an armour is named twice, the later entry wins.
        a.currentDecks[static_cast<size_t>(armor)] = reader.ReadInt32();
    }
    // Every armour with decks has one of them current, also one the item leaves
    // out, so that what is read writes and reads back the same.
    for (const auto& [armor, decks] : a.customDecks) {
        // A reference into currentDecks, so the assignment below changes the account itself. With
        // decks 4 and 7 and a current id of 9, it becomes 4.
        int32_t& current = a.currentDecks[static_cast<size_t>(armor)];
        // The emptiness test is needed because none_of is true for an empty list, and front() must
        // not be called on one.
        if (!decks.empty() && std::none_of(decks.begin(), decks.end(), [&current](const AccountData::AccountDeck& deck) {
                return deck.id == current;
            }))
            current = decks.front().id;
    }
}

// The armour levels, the energy and token refills and the PvP standing.
void ReadLevelsAndStanding(korv::BinaryReader& reader, AccountData& a) {
    // These levels have no count in front of them, so ARMORS_COUNT is part of the layout: changing
    // it would shift every field that follows in existing records.
    std::vector<int32_t> levels(AccountData::ARMORS_COUNT);
    for (int32_t& level : levels) level = reader.ReadInt32();
    a.armorLevels = std::move(levels);
    a.maxEnergy = reader.ReadInt32();
    a.nextFillEnergyTime = reader.ReadInt64();
    a.league = reader.ReadInt32();
    a.cachedLeague = reader.ReadInt32();
    a.rank = reader.ReadInt32();
    a.cachedRank = reader.ReadInt32();
    a.seasonPvpMatchesAmount = reader.ReadInt32();
    a.maxTokens = reader.ReadInt32();
    a.nextFillTokensTime = reader.ReadInt64();
    a.cachedLeagueRank = reader.ReadInt32();
}

void ReadTempBoosts(korv::BinaryReader& reader, AccountData& a) {
    const int32_t n = ReadCount(reader, "account record item tempBoosts", BOOST_SIZE);
    // Collected aside and moved in at the end, so a read that throws halfway leaves tempBoosts
    // untouched.
    korv::List<AccountData::TempBoostData> boosts;
    for (int32_t i = 0; i < n; ++i) {
        const auto type = static_cast<BoostTypes>(reader.ReadInt32());
        const int32_t value = reader.ReadInt32();
        const int64_t lastDay = reader.ReadInt64();
        boosts.emplace_back(type, value, lastDay);
    }
    a.tempBoosts = std::move(boosts);
}

// An id -> count item (shards, runes): a later pair of an id replaces the earlier.
void ReadCounts(korv::BinaryReader& reader, korv::Dictionary<int32_t, int32_t>& counts, const char* what) {
    const int32_t n = ReadCount(reader, what, CARD_PAIR_SIZE);
    counts.Clear();
    reader.ReadRun(static_cast<size_t>(n) * CARD_PAIR_SIZE, [&counts, n](const uint8_t* at) {
        for (int32_t i = 0; i < n; ++i) {
            // The id is read in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated. With both reads inside the Set call, the count could be
            // taken first.
            const auto id = korv::BinaryReader::GetAt<int32_t>(at);
            counts.Set(id, korv::BinaryReader::GetAt<int32_t>(at));
        }
    });
}

// The card of an owned-cards entry or of a deck's card.
const AccountData::AccountCard& CardOf(const std::pair<const int32_t, AccountData::AccountCard>& entry) {
    // The two overloads let WriteCardPairs loop over a map or over a plain list with the same
    // code: this one takes the card out of a map entry, the other returns the card as it is.
    return entry.second;
}
const AccountData::DeckCard& CardOf(const AccountData::DeckCard& card) { return card; }

// A run of card id and count pairs.
template <class Cards>
void WriteCardPairs(korv::BinaryWriter& writer, size_t count, const Cards& cards) {
    WriteCount(writer, count);
    // The size passed here must agree with the loop, which writes one 8-byte pair per entry. The
    // count therefore has to be the exact number of elements in cards.
    writer.WriteRun(count * CARD_PAIR_SIZE, [&cards](uint8_t* at) {
        for (const auto& entry : cards) {
            const auto& card = CardOf(entry);
            // PutAt returns the position after the value written; dropping the result would make
            // the next value overwrite this one.
            at = korv::BinaryWriter::PutAt(at, card.cardId);
            at = korv::BinaryWriter::PutAt(at, card.count);
        }
    });
}

void WriteOwnedCards(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCardPairs(writer, a.cardsOwned.Count(), a.cardsOwned);
}

// No legacy armour deck is written: the count and one absent flag per armour.
void WriteNoLegacyArmourDecks(korv::BinaryWriter& writer) {
    WriteCount(writer, AccountData::ARMORS_COUNT);
    // A false flag is a complete entry for SkipLegacyArmourDecks, so the item takes four bytes and
    // one more per armour.
    for (int i = 0; i < AccountData::ARMORS_COUNT; ++i) writer.Write(false);
}

void WriteSelectedMates(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCount(writer, a.selectedMates.size());
    // One byte per unit, as ReadSelectedMates expects; higher bits of the value are cut off.
    for (AccountData::PlayerUnits unit : a.selectedMates)
        writer.Write(static_cast<uint8_t>(static_cast<int32_t>(unit) & 0xFF));
}

void WritePrefs(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCount(writer, a.prefs.size());
    for (uint8_t b : a.prefs) writer.Write(b);
}

void WriteCompletedChallengesData(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCount(writer, a.completedChallengesData.size());
    writer.WriteRun(a.completedChallengesData.size() * CHALLENGE_SIZE, [&a](uint8_t* at) {
        for (const AccountData::ChallengeAccountData& challenge : a.completedChallengesData) {
            at = korv::BinaryWriter::PutAt(at, challenge.challengeId);
            // Widened to four bytes to fill the place the reader and CHALLENGE_SIZE give it.
            at = korv::BinaryWriter::PutAt(at, static_cast<int32_t>(challenge.buyStatus));
            at = korv::BinaryWriter::PutAt(at, challenge.accomplishmentDatetime);
        }
    });
}

void WriteCustomDecks(korv::BinaryWriter& writer, const AccountData& a) {
    size_t deckCount = 0;
    // Decks are stored as one flat list, each with its armour, so the total has to be known before
    // the first is written. Two armours with 2 and 3 decks give a count of 5.
    for (const auto& [armor, decks] : a.customDecks) deckCount += decks.size();
    WriteCount(writer, deckCount);
    for (const auto& [armor, decks] : a.customDecks)
        for (const AccountData::AccountDeck& deck : decks) {
            writer.Write(static_cast<int32_t>(armor));
            writer.Write(deck.id);
            writer.Write(deck.name);
            WriteCardPairs(writer, deck.cards.size(), deck.cards);
        }
}

void WriteCurrentDecks(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCount(writer, a.currentDecks.size());
    for (size_t i = 0; i < a.currentDecks.size(); ++i) {
        // The position in the array is the armour index, written out because the reader places
        // each id by it.
        writer.Write(static_cast<int32_t>(i));
        writer.Write(a.currentDecks[i]);
    }
}

// Exactly one level per armour (slots missing from the array are written as
// 0), then the refills and the PvP standing.
void WriteLevelsAndStanding(korv::BinaryWriter& writer, const AccountData& a) {
    for (size_t i = 0; i < static_cast<size_t>(AccountData::ARMORS_COUNT); ++i)
        writer.Write(i < a.armorLevels.size() ? a.armorLevels[i] : int32_t{0});
    // The order has to stay that of ReadLevelsAndStanding, because the fields carry no tags and a
    // swap of two of the same width would go unnoticed.
    writer.Write(a.maxEnergy);
    writer.Write(a.nextFillEnergyTime);
    writer.Write(a.league);
    writer.Write(a.cachedLeague);
    writer.Write(a.rank);
    writer.Write(a.cachedRank);
    writer.Write(a.seasonPvpMatchesAmount);
    writer.Write(a.maxTokens);
    writer.Write(a.nextFillTokensTime);
    writer.Write(a.cachedLeagueRank);
}

void WriteTempBoosts(korv::BinaryWriter& writer, const AccountData& a) {
    WriteCount(writer, a.tempBoosts.size());
    for (const AccountData::TempBoostData& boost : a.tempBoosts) {
        writer.Write(static_cast<int32_t>(boost.BoostType));
        writer.Write(boost.Value);
        writer.Write(boost.LastDay);
    }
}

void WriteCounts(korv::BinaryWriter& writer, const korv::Dictionary<int32_t, int32_t>& counts) {
    WriteCount(writer, counts.Count());
    for (const auto& [id, count] : counts) {
        writer.Write(id);
        writer.Write(count);
    }
}

}  // namespace

// Level, then rest time. Write puts them in the same order, and MATE_SIZE is the sum of both.
AccountData::MateConfig AccountData::MateConfig::Read(korv::BinaryReader& reader) {
    MateConfig mate;
    mate.level = reader.ReadInt32();
    mate.timeWhenRested = reader.ReadInt64();
    return mate;
}

void AccountData::MateConfig::Write(korv::BinaryWriter& writer) const {
    writer.Write(level);
    writer.Write(timeWhenRested);
}

AccountData::UnlockedUpgradeSlot AccountData::UnlockedUpgradeSlot::Read(korv::BinaryReader& reader) {
    UnlockedUpgradeSlot slot;
    // The target type takes one byte and the slot index four, the same widths Write uses.
    slot.targetType = static_cast<UpgradeData::TargetType>(reader.ReadByte());
    slot.slotIndex = reader.ReadInt32();
    return slot;
}

void AccountData::UnlockedUpgradeSlot::Write(korv::BinaryWriter& writer) const {
    writer.Write(static_cast<uint8_t>(targetType));
    writer.Write(slotIndex);
}

// The default constructor runs first, so items that an older record lacks keep their default
// values.
AccountData::AccountData(korv::Stream& stream) : AccountData() {
    if (auto* memory = dynamic_cast<korv::MemoryStream*>(&stream)) {
        // An empty stream is not an error: it gives a default account.
        if (memory->Length() == 0) return;
        korv::BinaryReader reader(*memory);
        ReadRecord(reader);
        return;
    }
    // Other streams are read into memory first, so that every count can be
    // checked against the bytes left.
    const korv::Bytes bytes = stream.ReadToEnd();
    if (bytes.empty()) return;
    // The reader works on a view of bytes, so the buffer has to stay alive until ReadRecord is
    // done.
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    ReadRecord(reader);
}

// Items have neither tags nor lengths, so they have to be read in exactly the order Write puts
// them. An additional item belongs at the end, behind a new version constant and its own early
// return; anywhere else it would break the reading of existing records.
void AccountData::ReadRecord(korv::BinaryReader& reader) {
    const int32_t version = reader.ReadInt32();
    id = reader.ReadInt32();
    name = reader.ReadString();
    selectedArmor = static_cast<ArmorType>(reader.ReadByte());
    isVexiteAddonPurchased = reader.ReadBoolean();
    ReadCash(reader, *this);
    ReadMates(reader, *this);
    ReadIntList(reader, completedChallenges, "account record item completedChallenges");
    ReadIntList(reader, upgrades, "account record item upgrades");
    // Passed straight on to the legacy decks, whose indices can be checked only against this list.
    const std::vector<int32_t> legacyCardIds = ReadOwnedCards(reader, version, *this);
    SkipLegacyArmourDecks(reader, version, legacyCardIds);
    ReadSelectedMates(reader, *this);
    // Read only to step over the four bytes.
    reader.ReadInt32();  // reserved
    ReadIntList(reader, randomMissions, "account record item randomMissions");
    // Records of version 7 and below end here; returning keeps the reader from running past their
    // last byte.
    if (version < VERSION_PREFS) return;

    ReadPrefs(reader, *this);
    if (version < VERSION_CRAFT_GROUPS) return;

    ReadCraftGroups(reader, *this);
    if (version < VERSION_PVP) return;

    legendaryLadderPlace = reader.ReadInt32();
    pvpRating = reader.ReadInt32();
    ReadCompletedChallengesData(reader, *this);
    if (version < VERSION_DELETION) return;

    daysLeftForDelete = reader.ReadInt32();
    if (version < VERSION_DECKS) return;

    ReadCustomDecks(reader, *this);
    // Has to come after ReadCustomDecks, not just for the byte order: it compares the current ids
    // with the decks already read.
    ReadCurrentDecks(reader, *this);
    ReadLevelsAndStanding(reader, *this);
    if (version < VERSION_BOOSTS) return;

    ReadTempBoosts(reader, *this);
    if (version < VERSION_ITEMS) return;

    ReadCounts(reader, shards, "account record item shards");
    ReadCounts(reader, runes, "account record item runes");
}

// Writes every item without version checks, so an account read from an old record gains the later
// items, with the values it holds for them, when it is written again.
void AccountData::Write(korv::Stream& stream) const {
    korv::BinaryWriter writer(stream);
    // ReadRecord decides by this number how far to read. Below VERSION_ITEMS it would stop before
    // the shards and runes written at the end.
    writer.Write(VERSION);
    writer.Write(id);
    writer.Write(name);
    writer.Write(static_cast<uint8_t>(selectedArmor));
    writer.Write(isVexiteAddonPurchased);
    // ReadCash accepts at most five values, so a longer list here would make a record that cannot
    // be read back.
    WriteIntList(writer, cash);
    WriteCount(writer, matesData.size());
    for (const MateConfig& mate : matesData) mate.Write(writer);
    WriteIntList(writer, completedChallenges);
    WriteIntList(writer, upgrades);
    WriteOwnedCards(writer, *this);
    WriteNoLegacyArmourDecks(writer);
    WriteSelectedMates(writer, *this);
    writer.Write(int32_t{0});  // reserved
    WriteIntList(writer, randomMissions);
    WritePrefs(writer, *this);
    WriteIntList(writer, craftGroups);
    writer.Write(legendaryLadderPlace);
    writer.Write(pvpRating);
    WriteCompletedChallengesData(writer, *this);
    writer.Write(daysLeftForDelete);
    WriteCustomDecks(writer, *this);
    WriteCurrentDecks(writer, *this);
    WriteLevelsAndStanding(writer, *this);
    WriteTempBoosts(writer, *this);
    WriteCounts(writer, shards);
    WriteCounts(writer, runes);
}

}  // namespace KorvaneServer::GameData
