/*
 * Converts the service state to JSON text and back, and moves the extra account fields between
 * AccountData and AccountExtras. FromJson parses the text, checks the version, then fills a
 * default state section by section through Reader; the first fault throws, so a caller gets a
 * complete state or none. A missing member keeps the default from the struct, and a member with an
 * unknown name is ignored. ToJson and FromJson share no table of names, so a key renamed or added
 * in one must be changed in the other as well. Of drops zero entries, and ApplyTo puts the zeros
 * back for the fields that are plain arrays.
 */
#include "protocol/service/ServiceState.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/JsonText.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
// Written in a fixed order of sections; read as parsed.
using Json = nlohmann::ordered_json;
using Parsed = nlohmann::json;

namespace {

// Reads the fields of the parsed text, each named by its path; every fault names
// the file and the field.
class Reader {
public:
    explicit Reader(const std::string& where) : where_(where) {}

    // Never returns, which is why the readers below can use a value right after their check with
    // no else branch. A rune count written as text under id 5 ends as: field "account.runes.5":
    // not a whole number.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw korv::InvalidDataException(where_ + ": field \"" + path + "\": " + what);
    }

    // Both bounds are inclusive. A number with a fraction part, even 1.0, is parsed as floating
    // point and refused as not whole, and so is one too large for 64 bits.
    int64_t Int(const Parsed& value, const std::string& path, int64_t least, int64_t most) const {
        int64_t number = 0;
        // The unsigned case must come first: the library stores non-negative numbers as unsigned
        // and also answers true to is_number_integer for them. Read directly as int64_t,
        // 9223372036854775808 would turn negative; here it is refused before the cast.
        if (value.is_number_unsigned()) {
            const uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Fail(path, "out of range");
            number = static_cast<int64_t>(u);
        } else if (value.is_number_integer()) {
            number = value.get<int64_t>();
        } else {
            Fail(path, "not a whole number");
        }
        if (number < least || number > most) Fail(path, "out of range");
        return number;
    }
    int32_t Int32(const Parsed& value, const std::string& path) const {
        // The cast loses nothing, because Int has already refused what does not fit: 2147483648
        // fails as out of range instead of wrapping.
        return static_cast<int32_t>(
            Int(value, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    int64_t Int64(const Parsed& value, const std::string& path) const {
        return Int(value, path, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    bool Bool(const Parsed& value, const std::string& path) const {
        if (!value.is_boolean()) Fail(path, "not true or false");
        return value.get<bool>();
    }
    std::string Text(const Parsed& value, const std::string& path) const {
        if (!value.is_string()) Fail(path, "not a text");
        return value.get<std::string>();
    }
    // Hands back the same value it was given, so a call can serve as a check alone or be chained
    // into a loop. The reference is good only while the parsed document lives.
    const Parsed& Object(const Parsed& value, const std::string& path) const {
        if (!value.is_object()) Fail(path, "not an object");
        return value;
    }
    const Parsed& Array(const Parsed& value, const std::string& path) const {
        if (!value.is_array()) Fail(path, "not a list");
        return value;
    }
    // Order and duplicates are kept, and an empty list gives an empty vector. The index goes into
    // the path, so a bad third entry is named as "pendingRewards[2]".
    std::vector<int32_t> Ints(const Parsed& value, const std::string& path) const {
        std::vector<int32_t> list;
        const Parsed& array = Array(value, path);
        for (size_t i = 0; i < array.size(); ++i) list.push_back(Int32(array[i], path + "[" + std::to_string(i) + "]"));
        return list;
    }
    // The card fields read with this default to two zeros, so the exact size check keeps them at
    // two elements whichever way they are filled.
    std::vector<int32_t> Pair(const Parsed& value, const std::string& path) const {
        std::vector<int32_t> pair = Ints(value, path);
        if (pair.size() != 2) Fail(path, "not two numbers");
        return pair;
    }
    // An object whose keys are ids (whole numbers from 0 below `keys`) written as text.
    template <class Value, class ReadValue>
    korv::Dictionary<int32_t, Value> ById(const Parsed& value, const std::string& path, int64_t keys,
                                          ReadValue read) const {
        korv::Dictionary<int32_t, Value> map;
        for (const auto& [key, item] : Object(value, path).items()) {
            const std::string at = path + "." + key;
            int32_t id = 0;
            // from_chars takes no leading space or plus sign and stops at the first character that
            // is not a digit. So "12a" fails because end is short of the key's end, "99999999999"
            // fails with a range error, and "-1" parses but fails the id < 0 test. With the
            // default limit the largest id accepted is 2147483646.
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (key.empty() || error != std::errc() || end != key.data() + key.size() || id < 0 || id >= keys)
                Fail(at, "the key is not an id");
            // Different texts can give the same number: "7" and "07" are two keys of the object
            // but one id, so the second is refused rather than overwriting the first.
            if (map.ContainsKey(id)) Fail(at, "the id is there twice");
            map.Add(id, read(item, at));
        }
        return map;
    }
    // Only the keys are limited here; the values may be any 32-bit number, negative ones included.
    // A caller that needs counts of zero or more checks that itself, as FromJson does for
    // openedLootboxes.
    korv::Dictionary<int32_t, int32_t> Counts(const Parsed& value, const std::string& path,
                                              int64_t keys = std::numeric_limits<int32_t>::max()) const {
        return ById<int32_t>(value, path, keys, [&](const Parsed& v, const std::string& at) { return Int32(v, at); });
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the reader. In
    // FromJson it is the caller's `where`, which lasts for the whole call.
    const std::string& where_;
};

// The object's member, or null.
const Parsed* Member(const Parsed& object, const char* name) {
    // A member holding JSON null is found and returned, so "runes": null fails its kind check
    // instead of counting as missing. On a value that is not an object, find gives end, so callers
    // check with Object first; otherwise a section of the wrong kind would pass as an empty one.
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The inverse of Reader::ById: ids become decimal text keys, since JSON objects allow no others.
// Keys are written in the order the map iterates.
template <class Value>
Json ById(const korv::Dictionary<int32_t, Value>& map) {
    // Made an object explicitly: a default Json is null, and an empty map would then be written as
    // null, which the reader refuses as not an object.
    Json object = Json::object();
    for (const auto& [id, value] : map) object[std::to_string(id)] = value;
    return object;
}

Json PiggybanksJson(const std::vector<ServiceState::AccountExtras::Piggybank>& piggybanks) {
    // An explicit array for the same reason: no piggybanks must be written as [], not null.
    Json list = Json::array();
    for (const auto& piggy : piggybanks)
        list.push_back({{"id", piggy.id}, {"counterOnActivation", piggy.counterOnActivation}, {"endTime", piggy.endTime}});
    return list;
}

// The position in the vector becomes the id, so 0, 5, 0, -2 gives {1: 5, 3: -2}. Negative values
// are kept; only zero is dropped.
template <class Value>
korv::Dictionary<int32_t, Value> NonZero(const std::vector<Value>& values) {
    korv::Dictionary<int32_t, Value> map;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != 0) map.Add(static_cast<int32_t>(i), values[i]);
    return map;
}

// The same filter for fields that are already maps: an entry held at zero and a missing entry come
// out alike, which keeps states comparable with ==.
template <class Value>
korv::Dictionary<int32_t, Value> NonZero(const korv::Dictionary<int32_t, Value>& values) {
    korv::Dictionary<int32_t, Value> map;
    for (const auto& [id, value] : values)
        if (value != 0) map.Add(id, value);
    return map;
}

// The paths in the messages are fixed to "account.piggybanks", so this serves that one list. A
// field missing from an item stays 0, and items keep the order of the list.
std::vector<ServiceState::AccountExtras::Piggybank> ReadPiggybanks(const Reader& read, const Parsed& value) {
    std::vector<ServiceState::AccountExtras::Piggybank> piggybanks;
    const Parsed& list = read.Array(value, "account.piggybanks");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "account.piggybanks[" + std::to_string(i) + "]";
        const Parsed& item = read.Object(list[i], at);
        ServiceState::AccountExtras::Piggybank piggy;
        if (const Parsed* v = Member(item, "id")) piggy.id = read.Int32(*v, at + ".id");
        if (const Parsed* v = Member(item, "counterOnActivation"))
            piggy.counterOnActivation = read.Int32(*v, at + ".counterOnActivation");
        if (const Parsed* v = Member(item, "endTime")) piggy.endTime = read.Int64(*v, at + ".endTime");
        piggybanks.push_back(piggy);
    }
    return piggybanks;
}

ServiceState::AccountExtras ReadExtras(const Reader& read, const Parsed& section) {
    ServiceState::AccountExtras extras;
    // Called for its check alone. It has to come before the first Member call, which would find
    // nothing in a list or a number.
    read.Object(section, "account");
    if (const Parsed* v = Member(section, "registrationDate"))
        extras.registrationDate = read.Text(*v, "account.registrationDate");
    if (const Parsed* v = Member(section, "daysInGame")) extras.daysInGame = read.Int32(*v, "account.daysInGame");
    // The limit matters beyond this file's text: ApplyTo uses these ids as vector indexes with no
    // check of its own, so an id of RATINGS_COUNT or more must be stopped here.
    if (const Parsed* v = Member(section, "ratings"))
        extras.ratings = read.Counts(*v, "account.ratings", AccountData::RATINGS_COUNT);
    // Limited for ApplyTo like the ratings. The values are 64-bit, so Counts, which reads 32-bit
    // ones, does not fit.
    if (const Parsed* v = Member(section, "eventCounters"))
        extras.eventCounters = read.ById<int64_t>(*v, "account.eventCounters", AccountData::EVENT_COUNTERS_COUNT,
                                                  [&](const Parsed& n, const std::string& at) { return read.Int64(n, at); });
    if (const Parsed* v = Member(section, "runes")) extras.runes = read.Counts(*v, "account.runes");
    if (const Parsed* v = Member(section, "shards")) extras.shards = read.Counts(*v, "account.shards");
    if (const Parsed* v = Member(section, "lootboxes")) extras.lootboxes = read.Counts(*v, "account.lootboxes");
    if (const Parsed* v = Member(section, "saveCard")) extras.saveCard = read.Pair(*v, "account.saveCard");
    if (const Parsed* v = Member(section, "lastCraftedCard"))
        extras.lastCraftedCard = read.Pair(*v, "account.lastCraftedCard");
    if (const Parsed* v = Member(section, "extraMates")) extras.extraMates = read.Ints(*v, "account.extraMates");
    if (const Parsed* v = Member(section, "piggybanks")) extras.piggybanks = ReadPiggybanks(read, *v);
    if (const Parsed* v = Member(section, "boughtOrShownPiggybanks"))
        extras.boughtOrShownPiggybanks =
            read.ById<bool>(*v, "account.boughtOrShownPiggybanks", std::numeric_limits<int32_t>::max(),
                            [&](const Parsed& b, const std::string& at) { return read.Bool(b, at); });
    return extras;
}

}  // namespace

// Takes a copy of the fields, so later changes to the account do not show in the result until this
// is called again.
ServiceState::AccountExtras ServiceState::AccountExtras::Of(const AccountData& account) {
    AccountExtras extras;
    extras.registrationDate = account.registrationDate;
    extras.daysInGame = account.daysInGame;
    extras.ratings = NonZero(account.ratings);
    extras.eventCounters = NonZero(account.eventsCounters);
    extras.runes = NonZero(account.runes);
    extras.shards = NonZero(account.shards);
    extras.lootboxes = NonZero(account.lootboxes);
    extras.saveCard = account.saveCard;
    extras.lastCraftedCard = account.lastCraftedCard;
    extras.extraMates = account.extraMates;
    // The braces fill Piggybank by position: id, counterOnActivation, endTime. Reordering the
    // members of that struct would change what lands where.
    for (const AccountData::AccountPiggybankData& piggy : account.accountPiggybanks)
        extras.piggybanks.push_back({piggy.piggyId, piggy.eventCounterValueOnActivation, piggy.endTime});
    // Copied whole, not through NonZero: false is a meaningful entry here (shown and gone) and the
    // filter would drop it.
    extras.boughtOrShownPiggybanks = account.boughtOrShownPiggybanks;
    return extras;
}

// Replaces the fields rather than merging into them: whatever the account held in them before is
// lost, including entries that these extras do not have.
void ServiceState::AccountExtras::ApplyTo(AccountData& account) const {
    account.registrationDate = registrationDate;
    account.daysInGame = daysInGame;
    // Sized and zeroed first, so the indexes below land inside the vector and ratings absent from
    // the map read as 0. With {3: 50}, slot 3 becomes 50 and the rest are 0.
    account.ratings.assign(AccountData::RATINGS_COUNT, 0);
    for (const auto& [index, value] : ratings) account.ratings[static_cast<size_t>(index)] = value;
    account.eventsCounters.assign(AccountData::EVENT_COUNTERS_COUNT, 0);
    for (const auto& [index, value] : eventCounters) account.eventsCounters[static_cast<size_t>(index)] = value;
    account.runes = runes;
    account.shards = shards;
    account.lootboxes = lootboxes;
    account.saveCard = saveCard;
    account.lastCraftedCard = lastCraftedCard;
    account.extraMates = extraMates;
    // Cleared before the loop appends; otherwise applying the extras twice would double the
    // piggybanks.
    account.accountPiggybanks.clear();
    for (const Piggybank& piggy : piggybanks) {
        AccountData::AccountPiggybankData record;
        record.piggyId = piggy.id;
        record.eventCounterValueOnActivation = piggy.counterOnActivation;
        record.endTime = piggy.endTime;
        account.accountPiggybanks.push_back(record);
    }
    account.boughtOrShownPiggybanks = boughtOrShownPiggybanks;
}

// Sections appear in the file in the order they are assigned here, because ordered_json keeps
// insertion order. Empty sections are written too, so a default state still lists each of them.
std::string ServiceState::ToJson() const {
    Json json = Json::object();
    json["version"] = VERSION;
    // A braced list whose items are all pairs starting with a text becomes a JSON object, not a
    // list of lists. The names must match those in ReadExtras.
    json["account"] = {{"registrationDate", account.registrationDate},
                       {"daysInGame", account.daysInGame},
                       {"ratings", ById(account.ratings)},
                       {"eventCounters", ById(account.eventCounters)},
                       {"runes", ById(account.runes)},
                       {"shards", ById(account.shards)},
                       {"lootboxes", ById(account.lootboxes)},
                       {"saveCard", account.saveCard},
                       {"lastCraftedCard", account.lastCraftedCard},
                       {"extraMates", account.extraMates},
                       {"piggybanks", PiggybanksJson(account.piggybanks)},
                       {"boughtOrShownPiggybanks", ById(account.boughtOrShownPiggybanks)}};
    json["pendingRewards"] = pendingRewards;
    json["altRewardGroups"] = altRewardGroups;
    json["battlePass"] = {{"season", battlePass.season},
                          {"points", battlePass.points},
                          {"premiumLastDay", battlePass.premiumLastDay},
                          {"commonClaimed", battlePass.commonClaimed},
                          {"premiumClaimed", battlePass.premiumClaimed}};
    // Built as an array up front, so a day without tasks is written as [], which FromJson accepts.
    // The runs and bought offers below do the same.
    Json tasks = Json::array();
    for (const DailyTask& task : dailyTasks.tasks)
        tasks.push_back({{"id", task.id}, {"points", task.points}, {"rewardTaken", task.rewardTaken}});
    // The task list is moved into the section, so `tasks` must not be used after this.
    json["dailyTasks"] = {{"day", dailyTasks.day}, {"tasks", std::move(tasks)}};
    json["rewardedVideosLeft"] = rewardedVideosLeft;
    Json runs = Json::array();
    for (const PersonalTournament& run : personalTournaments)
        runs.push_back({{"id", run.id},
                        {"tournamentDataId", run.tournamentDataId},
                        {"endTime", run.endTime},
                        {"points", run.points},
                        {"keys", run.keys},
                        {"claimedSlots", run.claimedSlots}});
    json["personalTournaments"] = std::move(runs);
    json["openedLootboxes"] = ById(openedLootboxes);
    Json tournamentRuns = Json::array();
    for (const Tournament& run : tournaments)
        tournamentRuns.push_back({{"id", run.id},
                                  {"tournamentDataId", run.tournamentDataId},
                                  {"groupId", run.groupId},
                                  {"dateShow", run.dateShow},
                                  {"earnedRewards", run.earnedRewards}});
    json["tournaments"] = std::move(tournamentRuns);
    Json bought = Json::array();
    for (const SubsOffers::Bought& offer : subscriptionOffers.bought)
        bought.push_back({{"id", offer.id}, {"lastStep", offer.lastStep}, {"lastStepDate", offer.lastStepDate}});
    json["subscriptionOffers"] = {{"enabled", subscriptionOffers.enabled},
                                  {"shown", ById(subscriptionOffers.shown)},
                                  {"bought", std::move(bought)},
                                  {"finished", subscriptionOffers.finished}};
    // Indented by two spaces. dump throws on text that is not valid UTF-8, which concerns
    // registrationDate, the only free text in the state.
    return json.dump(2) + "\n";
}

ServiceState ServiceState::FromJson(std::string_view text, const std::string& where) {
    const Parsed json = korv::ParseJsonText(text, where, 16);
    const Reader read(where);
    // Checked apart from Fail, as there is no field to name when the whole text is, say, a list.
    if (!json.is_object()) throw korv::InvalidDataException(where + ": not a JSON object");
    const Parsed* version = Member(json, "version");
    // The one member that must be present. It is checked before any section is read, so text of
    // another layout is refused as a whole: version 2 fails even if its sections would parse.
    if (!version) read.Fail("version", "missing");
    const int32_t number = read.Int32(*version, "version");
    if (number != VERSION)
        read.Fail("version", std::to_string(number) + " is not the version " + std::to_string(VERSION) + " this build reads");

    // Starts from the defaults, which are not all zero: without their members, rewardedVideosLeft
    // stays 3 and dailyTasks.day stays -1.
    ServiceState state;
    if (const Parsed* section = Member(json, "account")) state.account = ReadExtras(read, *section);
    if (const Parsed* pending = Member(json, "pendingRewards")) state.pendingRewards = read.Ints(*pending, "pendingRewards");
    if (const Parsed* groups = Member(json, "altRewardGroups")) state.altRewardGroups = read.Ints(*groups, "altRewardGroups");
    if (const Parsed* pass = Member(json, "battlePass")) {
        read.Object(*pass, "battlePass");
        if (const Parsed* v = Member(*pass, "season")) state.battlePass.season = read.Int32(*v, "battlePass.season");
        if (const Parsed* v = Member(*pass, "points")) state.battlePass.points = read.Int32(*v, "battlePass.points");
        if (const Parsed* v = Member(*pass, "premiumLastDay"))
            state.battlePass.premiumLastDay = read.Int64(*v, "battlePass.premiumLastDay");
        if (const Parsed* v = Member(*pass, "commonClaimed"))
            state.battlePass.commonClaimed = read.Ints(*v, "battlePass.commonClaimed");
        if (const Parsed* v = Member(*pass, "premiumClaimed"))
            state.battlePass.premiumClaimed = read.Ints(*v, "battlePass.premiumClaimed");
    }
    if (const Parsed* daily = Member(json, "dailyTasks")) {
        read.Object(*daily, "dailyTasks");
        if (const Parsed* v = Member(*daily, "day")) state.dailyTasks.day = read.Int32(*v, "dailyTasks.day");
        if (const Parsed* v = Member(*daily, "tasks")) {
            const Parsed& tasks = read.Array(*v, "dailyTasks.tasks");
            for (size_t i = 0; i < tasks.size(); ++i) {
                const std::string at = "dailyTasks.tasks[" + std::to_string(i) + "]";
                const Parsed& item = read.Object(tasks[i], at);
                // A fresh task for each item, so a field missing from one item gets its default
                // and not the value of the item before.
                DailyTask task;
                if (const Parsed* f = Member(item, "id")) task.id = read.Int32(*f, at + ".id");
                if (const Parsed* f = Member(item, "points")) task.points = read.Int64(*f, at + ".points");
                if (const Parsed* f = Member(item, "rewardTaken")) task.rewardTaken = read.Bool(*f, at + ".rewardTaken");
                state.dailyTasks.tasks.push_back(task);
            }
        }
    }
    if (const Parsed* v = Member(json, "rewardedVideosLeft")) {
        state.rewardedVideosLeft = read.Int32(*v, "rewardedVideosLeft");
        // Int32 lets the whole 32-bit range through, so the lower bound is set here. Zero is valid
        // and differs from a missing member, which leaves 3.
        if (state.rewardedVideosLeft < 0) read.Fail("rewardedVideosLeft", "negative");
    }
    if (const Parsed* v = Member(json, "personalTournaments")) {
        const Parsed& runs = read.Array(*v, "personalTournaments");
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string at = "personalTournaments[" + std::to_string(i) + "]";
            const Parsed& item = read.Object(runs[i], at);
            PersonalTournament run;
            // A personal run's id is 64-bit, while the id of a run under "tournaments" is 32-bit.
            if (const Parsed* f = Member(item, "id")) run.id = read.Int64(*f, at + ".id");
            if (const Parsed* f = Member(item, "tournamentDataId"))
                run.tournamentDataId = read.Int32(*f, at + ".tournamentDataId");
            if (const Parsed* f = Member(item, "endTime")) run.endTime = read.Int64(*f, at + ".endTime");
            if (const Parsed* f = Member(item, "points")) run.points = read.Int32(*f, at + ".points");
            if (const Parsed* f = Member(item, "keys")) run.keys = read.Int32(*f, at + ".keys");
            if (const Parsed* f = Member(item, "claimedSlots")) run.claimedSlots = read.Ints(*f, at + ".claimedSlots");
            state.personalTournaments.push_back(std::move(run));
        }
    }
    if (const Parsed* v = Member(json, "openedLootboxes")) {
        state.openedLootboxes = read.Counts(*v, "openedLootboxes");
        // Counts accepts negative values, so they are refused in a second pass; a count of 0 is
        // kept. The path is rebuilt from the number, so a key "05" is reported as
        // openedLootboxes.5.
        for (const auto& [id, count] : state.openedLootboxes)
            if (count < 0) read.Fail("openedLootboxes." + std::to_string(id), "negative");
    }
    if (const Parsed* v = Member(json, "tournaments")) {
        const Parsed& runs = read.Array(*v, "tournaments");
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string at = "tournaments[" + std::to_string(i) + "]";
            const Parsed& item = read.Object(runs[i], at);
            Tournament run;
            if (const Parsed* f = Member(item, "id")) run.id = read.Int32(*f, at + ".id");
            if (const Parsed* f = Member(item, "tournamentDataId"))
                run.tournamentDataId = read.Int32(*f, at + ".tournamentDataId");
            if (const Parsed* f = Member(item, "groupId")) run.groupId = read.Int32(*f, at + ".groupId");
            if (const Parsed* f = Member(item, "dateShow")) run.dateShow = read.Int64(*f, at + ".dateShow");
            if (const Parsed* f = Member(item, "earnedRewards")) run.earnedRewards = read.Ints(*f, at + ".earnedRewards");
            state.tournaments.push_back(std::move(run));
        }
    }
    if (const Parsed* section = Member(json, "subscriptionOffers")) {
        read.Object(*section, "subscriptionOffers");
        // Filled in place through a reference. A missing "enabled" leaves it false, and then no
        // offers are listed, sold or paid out, whatever the other members hold.
        ServiceState::SubsOffers& offers = state.subscriptionOffers;
        if (const Parsed* v = Member(*section, "enabled")) offers.enabled = read.Bool(*v, "subscriptionOffers.enabled");
        if (const Parsed* v = Member(*section, "shown"))
            offers.shown = read.ById<int64_t>(*v, "subscriptionOffers.shown", std::numeric_limits<int32_t>::max(),
                                              [&](const Parsed& n, const std::string& at) { return read.Int64(n, at); });
        if (const Parsed* v = Member(*section, "bought")) {
            const Parsed& list = read.Array(*v, "subscriptionOffers.bought");
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string at = "subscriptionOffers.bought[" + std::to_string(i) + "]";
                const Parsed& item = read.Object(list[i], at);
                ServiceState::SubsOffers::Bought offer;
                if (const Parsed* f = Member(item, "id")) offer.id = read.Int32(*f, at + ".id");
                if (const Parsed* f = Member(item, "lastStep")) offer.lastStep = read.Int32(*f, at + ".lastStep");
                if (const Parsed* f = Member(item, "lastStepDate")) offer.lastStepDate = read.Int64(*f, at + ".lastStepDate");
                // The claim of the next step indexes the offer's items with lastStep itself, after
                // testing only the upper end. A stored -1 would pass that test and index far
                // outside the list, so it is stopped here.
                if (offer.lastStep < 0) read.Fail(at + ".lastStep", "negative");
                offers.bought.push_back(offer);
            }
        }
        if (const Parsed* v = Member(*section, "finished")) offers.finished = read.Ints(*v, "subscriptionOffers.finished");
    }
    // Reached only when each member read has passed its checks. Those look at one value at a time;
    // sections are not compared with each other.
    return state;
}

}  // namespace KorvaneServer::Service
