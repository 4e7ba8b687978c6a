/*
 * Converts account records between their binary form and JSON. BuildAccount parses a source, lets
 * AccountFromJson check it and fill an AccountData, and has that object write itself; DumpAccount
 * reads a record and passes it to AccountToJson. Fields and Place carry the checking: Fields
 * settles which names an object may hold, and Place follows the path down so that a fault names
 * the exact value. The first fault throws. The two JSON functions mirror each other, so a field
 * added to one must be added to the other with the same name and shape.
 */
#include "tools/data/AccountSource.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"

namespace korv::dataexport {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BoostTypes;
using KorvaneServer::GameData::ChallengeStatus;

namespace {

using A = AccountData;

// Where a value sits in the source, for messages: "fake_account_data.json: matesData[3].level".
class Place {
public:
    explicit Place(std::string file, std::string path = "") : file_(std::move(file)), path_(std::move(path)) {}
    // Returns a new Place and leaves this one as it is, so one parent can serve many children. At
    // the root the path is empty and no dot is put in front: Field("matesData"), Item(3),
    // Field("level") gives "matesData[3].level".
    Place Field(const std::string& name) const { return Place(file_, path_.empty() ? name : path_ + "." + name); }
    Place Item(size_t index) const { return Place(file_, path_ + "[" + std::to_string(index) + "]"); }
    const std::string& Path() const { return path_; }
    // Marked as never returning, which is why ToInteger and ToArmor may end in a call to it
    // without a return value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw InvalidDataException(file_ + ": " + (path_.empty() ? "" : path_ + ": ") + message);
    }

private:
    std::string file_;
    std::string path_;
};

// Leaves the type and range check to JsonInteger and turns its error, which knows nothing of the
// position, into one that names the file and field. The range text is only for the message; min
// and max do the limiting.
int64_t ToInteger(const Json& value, const Place& place, int64_t min, int64_t max, const char* range) {
    try {
        return JsonInteger(value, min, max, range);
    } catch (const JsonValueError& e) {
        place.Fail(e.message);
    }
}

int32_t ToInt32(const Json& value, const Place& place) {
    // The cast cannot lose anything, because ToInteger has already refused values outside these
    // limits.
    return static_cast<int32_t>(ToInteger(value, place, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max(), "the 32-bit range"));
}

int64_t ToInt64(const Json& value, const Place& place) {
    return ToInteger(value, place, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                     "the 64-bit range");
}

// The record keeps these values in one byte.
uint8_t ToByte(const Json& value, const Place& place) {
    return static_cast<uint8_t>(ToInteger(value, place, 0, 255, "the one-byte range 0 to 255"));
}

// An array, of exactly `size` elements when size is given.
const Json& ToArray(const Json& value, const Place& place, std::optional<size_t> size = std::nullopt,
                    const char* elements = "elements") {
    if (!value.is_array()) place.Fail("expected an array, found " + JsonKindName(value));
    if (size && value.size() != *size)
        place.Fail("expected " + std::to_string(*size) + " " + elements + ", found " + std::to_string(value.size()));
    return value;
}

// Runs convert on each element with that element's own place, so a fault deep in a list still
// shows its index. The kind and the length are checked before the first element is converted.
template <class T, class Convert>
std::vector<T> ToList(const Json& value, const Place& place, Convert convert, std::optional<size_t> size = std::nullopt,
                      const char* elements = "elements") {
    const Json& items = ToArray(value, place, size, elements);
    std::vector<T> list;
    list.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) list.push_back(convert(items[i], place.Item(i)));
    return list;
}

// An object holding exactly the given fields, each read by name.
class Fields {
public:
    // optionalNames may be left out.
    Fields(const Json& value, Place place, std::initializer_list<const char*> names,
           std::initializer_list<const char*> optionalNames = {})
        : value_(value), place_(std::move(place)) {
        // Comes first because the checks below treat the value as an object with keys.
        if (!value.is_object()) place_.Fail("expected an object, found " + JsonKindName(value));
        // Unknown names are looked for before missing ones, so a misspelt field is reported as the
        // name that was typed and not as the absence of the right one.
        HashSet<std::string> known;
        for (const char* name : names) known.Add(name);
        for (const char* name : optionalNames) known.Add(name);
        for (const auto& [key, item] : value.items())
            if (!known.Contains(key)) place_.Fail("unknown field \"" + key + "\"");
        for (const char* name : names)
            if (!value.contains(name)) place_.Fail("missing field \"" + std::string(name) + "\"");
    }

    // Does not check that the field is there. The constructor has ensured this for required names;
    // an optional one must be tested with Has first, as ReadCounts does.
    const Json& operator[](const char* name) const { return value_[name]; }
    bool Has(const char* name) const { return value_.contains(name); }
    Place At(const char* name) const { return place_.Field(name); }

    int32_t Int32(const char* name) const { return ToInt32(value_[name], At(name)); }
    int64_t Int64(const char* name) const { return ToInt64(value_[name], At(name)); }
    uint8_t Byte(const char* name) const { return ToByte(value_[name], At(name)); }
    // Accepts true and false only; a number such as 1 is refused and not converted.
    bool Bool(const char* name) const {
        const Json& value = value_[name];
        if (!value.is_boolean()) At(name).Fail("expected a boolean, found " + JsonKindName(value));
        return value.get<bool>();
    }
    std::string Text(const char* name) const {
        const Json& value = value_[name];
        if (!value.is_string()) At(name).Fail("expected a string, found " + JsonKindName(value));
        return value.get<std::string>();
    }
    korv::List<int32_t> Ints(const char* name, std::optional<size_t> size = std::nullopt,
                             const char* elements = "values") const {
        return ToList<int32_t>(value_[name], At(name), ToInt32, size, elements);
    }

private:
    // A reference into the parsed source, not a copy, so the source must outlive this object.
    const Json& value_;
    Place place_;
};

A::DeckCard ToDeckCard(const Json& value, const Place& place) {
    const Fields card(value, place, {"cardId", "count"});
    return A::DeckCard(card.Int32("cardId"), card.Int32("count"));
}

// The armour of a "customDecks" key: "0" to "3".
A::ArmorType ToArmor(const std::string& key, const Place& place) {
    // Compares the text and does not parse it, so each armour has just one spelling: "1" is
    // accepted, while "01" and "+1" are refused.
    for (int32_t armor = 0; armor < A::ARMORS_COUNT; ++armor)
        if (key == std::to_string(armor)) return static_cast<A::ArmorType>(armor);
    place.Fail("\"" + key + "\" is not an armour index 0 to " + std::to_string(A::ARMORS_COUNT - 1));
}

// Fills customDecks armour by armour. ReadCurrentDecks looks its decks up there and so has to run
// afterwards.
void ReadDecks(const Fields& fields, A& account) {
    const Json& decks = fields["customDecks"];
    const Place place = fields.At("customDecks");
    if (!decks.is_object()) place.Fail("expected an object of armour index -> decks, found " + JsonKindName(decks));
    // Shared by all armours, since a deck id may not repeat in another armour either. It keeps the
    // path of the first use for the message.
    Dictionary<int32_t, std::string> placeOfDeckId;
    for (const auto& [key, list] : decks.items()) {
        const Place armorPlace = place.Field(key);
        const A::ArmorType armor = ToArmor(key, armorPlace);
        // An armour without decks has to be left out of the object; an empty array for it is an
        // error.
        if (ToArray(list, armorPlace).empty())
            armorPlace.Fail("expected at least one deck: the record holds no armour without decks");
        // Creates the armour's entry on first access, which is why the empty list is refused
        // before this line.
        korv::List<A::AccountDeck>& armorDecks = account.customDecks[armor];
        for (size_t i = 0; i < list.size(); ++i) {
            const Place deckPlace = armorPlace.Item(i);
            const Fields deck(list[i], deckPlace, {"id", "name", "cards"});
            // The reference is good for this pass of the loop only, as the next emplace_back may
            // move the decks to new memory.
            A::AccountDeck& made = armorDecks.emplace_back(deck.Int32("id"), deck.Text("name"));
            // With id 7 used by the third deck of armour 0 and again by the first of armour 1, the
            // error is placed at "customDecks.1[0]" and says that deck id 7 repeats
            // customDecks.0[2].
            if (const std::string* first = placeOfDeckId.Find(made.id))
                deckPlace.Fail("deck id " + std::to_string(made.id) + " repeats " + *first);
            placeOfDeckId.Add(made.id, deckPlace.Path());
            made.cards = ToList<A::DeckCard>(deck["cards"], deck.At("cards"), ToDeckCard);
        }
    }
}

// An optional object of id -> count ("runes", "shards"), kept in the file's order.
void ReadCounts(const Fields& fields, const char* name, Dictionary<int32_t, int32_t>& counts) {
    // A field left out is no error and leaves the counts as they are, which is empty for a new
    // account.
    if (!fields.Has(name)) return;
    const Json& value = fields[name];
    const Place place = fields.At(name);
    if (!value.is_object()) place.Fail("expected an object of id -> count, found " + JsonKindName(value));
    for (const auto& [key, count] : value.items()) {
        const Place itemPlace = place.Field(key);
        int32_t id = 0;
        // from_chars stops at the first character that does not fit and still reports success, so
        // the end has to be compared too: "12x" would otherwise pass as 12. An id beyond 32 bits
        // comes back as an error. A leading minus is accepted, a leading plus is not.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size() || key.empty())
            itemPlace.Fail("\"" + key + "\" is not a 32-bit id");
        // Different keys can give the same number: "5" and "05" are both id 5, so the parsed id is
        // tested and not the key.
        if (counts.ContainsKey(id)) itemPlace.Fail("id " + std::to_string(id) + " is listed twice");
        counts.Add(id, ToInt32(count, itemPlace));
    }
}

// Writes the ids as decimal text, the form that ReadCounts parses.
Json CountsToJson(const Dictionary<int32_t, int32_t>& counts) {
    Json out = Json::object();
    for (const auto& [id, count] : counts) out[std::to_string(id)] = count;
    return out;
}

void ReadCurrentDecks(const Fields& fields, A& account) {
    // The fixed length makes the index by armour in the loop below valid.
    account.currentDecks = fields.Ints("currentDecks", A::ARMORS_COUNT, "deck ids, one per armour");
    for (int32_t armor = 0; armor < A::ARMORS_COUNT; ++armor) {
        const korv::List<A::AccountDeck>* decks = account.customDecks.Find(static_cast<A::ArmorType>(armor));
        // An armour without decks has nothing to match, so any id is accepted for it.
        if (!decks) continue;
        const int32_t id = account.currentDecks[armor];
        bool found = false;
        // If armour 1 holds decks 4 and 9, its current deck must be 4 or 9; a 5 fails at
        // "currentDecks[1]".
        for (const A::AccountDeck& deck : *decks) found = found || deck.id == id;
        if (!found)
            fields.At("currentDecks")
                .Item(armor)
                .Fail("deck " + std::to_string(id) + " is not a deck of armour " + std::to_string(armor) +
                      " (the record would read it as the armour's first deck)");
    }
}

}  // namespace

std::unique_ptr<AccountData> AccountFromJson(const Json& source, const std::string& sourceName) {
    // Checks all names of the top-level object at once, before any value is read, so the reads
    // below can rely on each required field being there.
    const Fields f(source, Place(sourceName),
                   {"id", "name", "selectedArmor", "isVexiteAddonPurchased", "cash", "matesData",
                    "completedChallenges", "upgrades", "cardsOwned", "selectedMates", "randomMissions", "prefs",
                    "craftGroups", "legendaryLadderPlace", "pvpRating", "completedChallengesData",
                    "daysLeftForDelete", "customDecks", "currentDecks", "armorLevels", "maxEnergy",
                    "nextFillEnergyTime", "league", "cachedLeague", "rank", "cachedRank", "seasonPvpMatchesAmount",
                    "maxTokens", "nextFillTokensTime", "cachedLeagueRank", "tempBoosts"},
                   {"runes", "shards"});
    auto account = std::make_unique<A>();
    A& a = *account;
    a.id = f.Int32("id");
    a.name = f.Text("name");
    // Any number from 0 to 255 is kept, whether or not the enum has a name for it, so an unusual
    // value survives a dump and a rebuild.
    a.selectedArmor = static_cast<A::ArmorType>(f.Byte("selectedArmor"));
    a.isVexiteAddonPurchased = f.Bool("isVexiteAddonPurchased");
    a.cash = f.Ints("cash", 5, "values (credits, parts, energy, PvP tokens, gold)");
    // The lambda receives the place of its own mate, so an error in the fourth one reads
    // "matesData[3].level".
    a.matesData = ToList<A::MateConfig>(
        f["matesData"], f.At("matesData"),
        [](const Json& value, const Place& place) {
            const Fields mate(value, place, {"level", "timeWhenRested"});
            return A::MateConfig(mate.Int32("level"), mate.Int64("timeWhenRested"));
        },
        A::MATES_COUNT, "mates");
    a.completedChallenges = f.Ints("completedChallenges");
    a.upgrades = f.Ints("upgrades");

    const Json& cards = ToArray(f["cardsOwned"], f.At("cardsOwned"));
    for (size_t i = 0; i < cards.size(); ++i) {
        const Place place = f.At("cardsOwned").Item(i);
        const Fields card(cards[i], place, {"cardId", "count"});
        const int32_t cardId = card.Int32("cardId");
        // The cards are stored by id, while the source is an array that could name one twice; such
        // a source is refused and neither entry wins.
        if (a.cardsOwned.ContainsKey(cardId)) place.Fail("card " + std::to_string(cardId) + " is listed twice");
        a.cardsOwned.Add(cardId, A::AccountCard(cardId, card.Int32("count")));
    }

    for (uint8_t unit : ToList<uint8_t>(f["selectedMates"], f.At("selectedMates"), ToByte))
        a.selectedMates.push_back(static_cast<A::PlayerUnits>(unit));
    a.randomMissions = f.Ints("randomMissions");
    a.prefs = ToList<uint8_t>(f["prefs"], f.At("prefs"), ToByte, A::PREFS_SIZE, "bytes");
    a.craftGroups = f.Ints("craftGroups");
    // An empty list would come back from the record as a list holding one 0, and a dump would no
    // longer match the source.
    if (a.craftGroups.empty())
        f.At("craftGroups").Fail("expected at least one craft group (the record reads an empty list as {0})");
    a.legendaryLadderPlace = f.Int32("legendaryLadderPlace");
    a.pvpRating = f.Int32("pvpRating");
    a.completedChallengesData = ToList<A::ChallengeAccountData>(
        f["completedChallengesData"], f.At("completedChallengesData"), [](const Json& value, const Place& place) {
            const Fields challenge(value, place, {"challengeId", "buyStatus", "accomplishmentDatetime"});
            return A::ChallengeAccountData(challenge.Int32("challengeId"),
                                           static_cast<ChallengeStatus>(challenge.Byte("buyStatus")),
                                           challenge.Int64("accomplishmentDatetime"));
        });
    a.daysLeftForDelete = f.Int32("daysLeftForDelete");
    // The order of these two calls matters: ReadCurrentDecks checks its ids against the decks that
    // ReadDecks has stored.
    ReadDecks(f, a);
    ReadCurrentDecks(f, a);
    a.armorLevels = f.Ints("armorLevels", A::ARMORS_COUNT, "levels, one per armour");
    a.maxEnergy = f.Int32("maxEnergy");
    a.nextFillEnergyTime = f.Int64("nextFillEnergyTime");
    a.league = f.Int32("league");
    a.cachedLeague = f.Int32("cachedLeague");
    a.rank = f.Int32("rank");
    a.cachedRank = f.Int32("cachedRank");
    a.seasonPvpMatchesAmount = f.Int32("seasonPvpMatchesAmount");
    a.maxTokens = f.Int32("maxTokens");
    a.nextFillTokensTime = f.Int64("nextFillTokensTime");
    a.cachedLeagueRank = f.Int32("cachedLeagueRank");
    a.tempBoosts = ToList<A::TempBoostData>(
        f["tempBoosts"], f.At("tempBoosts"), [](const Json& value, const Place& place) {
            const Fields boost(value, place, {"BoostType", "Value", "LastDay"});
            // The boost type may take the full 32-bit range, unlike the squad values and the
            // challenge status, which must fit one byte.
            return A::TempBoostData(static_cast<BoostTypes>(boost.Int32("BoostType")), boost.Int32("Value"),
                                    boost.Int64("LastDay"));
        });
    ReadCounts(f, "runes", a.runes);
    ReadCounts(f, "shards", a.shards);
    return account;
}

// Writes the names and shapes that AccountFromJson demands. That function refuses unknown and
// missing fields alike, so a name changed here alone makes the dump unusable as a source.
Json AccountToJson(const AccountData& a) {
    auto deckCards = [](const korv::List<A::DeckCard>& cards) {
        Json list = Json::array();
        for (const A::DeckCard& card : cards) list.push_back({{"cardId", card.cardId}, {"count", card.count}});
        return list;
    };
    Json out = Json::object();
    out["id"] = a.id;
    out["name"] = a.name;
    // Enums are written as their numbers, the form in which AccountFromJson reads them.
    out["selectedArmor"] = static_cast<int32_t>(a.selectedArmor);
    out["isVexiteAddonPurchased"] = a.isVexiteAddonPurchased;
    out["cash"] = a.cash;
    // Set to an array before the loop, so an account without entries dumps as [] and not as null,
    // which ToArray would refuse. The other lists filled by a loop do the same.
    out["matesData"] = Json::array();
    for (const A::MateConfig& mate : a.matesData)
        out["matesData"].push_back({{"level", mate.level}, {"timeWhenRested", mate.timeWhenRested}});
    out["completedChallenges"] = a.completedChallenges;
    out["upgrades"] = a.upgrades;
    out["cardsOwned"] = Json::array();
    for (const auto& [cardId, card] : a.cardsOwned)
        out["cardsOwned"].push_back({{"cardId", card.cardId}, {"count", card.count}});
    out["selectedMates"] = Json::array();
    for (A::PlayerUnits unit : a.selectedMates) out["selectedMates"].push_back(static_cast<int32_t>(unit));
    out["randomMissions"] = a.randomMissions;
    out["prefs"] = a.prefs;
    out["craftGroups"] = a.craftGroups;
    out["legendaryLadderPlace"] = a.legendaryLadderPlace;
    out["pvpRating"] = a.pvpRating;
    out["completedChallengesData"] = Json::array();
    for (const A::ChallengeAccountData& challenge : a.completedChallengesData)
        out["completedChallengesData"].push_back({{"challengeId", challenge.challengeId},
                                                  {"buyStatus", static_cast<int32_t>(challenge.buyStatus)},
                                                  {"accomplishmentDatetime", challenge.accomplishmentDatetime}});
    out["daysLeftForDelete"] = a.daysLeftForDelete;
    // Starts as an object for the same reason: ReadDecks accepts {} but not null.
    out["customDecks"] = Json::object();
    for (const auto& [armor, decks] : a.customDecks) {
        Json list = Json::array();
        for (const A::AccountDeck& deck : decks)
            list.push_back({{"id", deck.id}, {"name", deck.name}, {"cards", deckCards(deck.cards)}});
        // The armour's number as text becomes the key, for example "2", which ToArmor reads back.
        // The list is moved, as it is not needed again.
        out["customDecks"][std::to_string(static_cast<int32_t>(armor))] = std::move(list);
    }
    out["currentDecks"] = a.currentDecks;
    out["armorLevels"] = a.armorLevels;
    out["maxEnergy"] = a.maxEnergy;
    out["nextFillEnergyTime"] = a.nextFillEnergyTime;
    out["league"] = a.league;
    out["cachedLeague"] = a.cachedLeague;
    out["rank"] = a.rank;
    out["cachedRank"] = a.cachedRank;
    out["seasonPvpMatchesAmount"] = a.seasonPvpMatchesAmount;
    out["maxTokens"] = a.maxTokens;
    out["nextFillTokensTime"] = a.nextFillTokensTime;
    out["cachedLeagueRank"] = a.cachedLeagueRank;
    out["tempBoosts"] = Json::array();
    for (const A::TempBoostData& boost : a.tempBoosts)
        out["tempBoosts"].push_back(
            {{"BoostType", static_cast<int32_t>(boost.BoostType)}, {"Value", boost.Value}, {"LastDay", boost.LastDay}});
    // Left out when empty. AccountFromJson reads an absent field and an empty object alike, as
    // none held.
    if (!a.runes.empty()) out["runes"] = CountsToJson(a.runes);
    if (!a.shards.empty()) out["shards"] = CountsToJson(a.shards);
    return out;
}

Bytes BuildAccount(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    // All checks on the source happen in this line; a fault throws before any byte of the record
    // is written.
    const std::unique_ptr<AccountData> account = AccountFromJson(ParseJsonSource(source, sourceName), sourceName);
    MemoryStream out;
    account->Write(out);
    return out.ToArray();
}

Json DumpAccount(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&) {
    // The stream gets its own copy of the bytes, as the span only refers to memory held by the
    // caller.
    MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
    const AccountData account(stream);
    return AccountToJson(account);
}

}  // namespace korv::dataexport
