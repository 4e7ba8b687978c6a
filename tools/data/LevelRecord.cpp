/*
 * Converts a level between three shapes: the bytes of a level file, a LevelRecord and the JSON
 * source. Building goes from JSON through LevelFromJson to WriteLevelRecord, and dumping from
 * ReadLevelRecord to LevelToJson. The two binary functions must go through the same fields in the
 * same order and widths, and the two JSON functions must agree on key names and array layouts.
 * Field checks kinds and ranges and names the place of an error, and EnumJson prints enumeration
 * bytes in a form that Field reads back.
 */
#include "tools/data/LevelRecord.h"

#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/ai/Brain.h"
#include "rules/units/UnitDirection.h"

namespace korv::dataexport {

using Behavior = KorvaneServer::AI::Brain::BehaviorType;
using Direction = KorvaneServer::UnitDirection;

// ---- binary ----

LevelRecord ReadLevelRecord(std::span<const uint8_t> bytes) {
    // The format has no tags or offsets, so every read must come in exactly this order; one field
    // skipped or read at another width shifts all that follow. Values are taken as stored, and the
    // version is not compared with anything here.
    BinaryReader r(bytes);
    LevelRecord level;
    level.version = r.ReadByte();
    // The calls in a braced list run from left to right, so the first stored number lands in
    // reserved[0].
    level.reserved = {r.ReadInt32(), r.ReadInt32()};
    level.cellNumI = r.ReadInt32();
    level.cellNumJ = r.ReadInt32();
    level.cells.resize(static_cast<size_t>(r.ReadCount("cellCount")));
    for (auto& cell : level.cells)
        for (uint8_t& b : cell) b = r.ReadByte();
    level.links.resize(static_cast<size_t>(r.ReadCount("linkCount")));
    for (auto& link : level.links)
        for (uint8_t& b : link) b = r.ReadByte();
    level.spawners.resize(static_cast<size_t>(r.ReadCount("spawnerCount")));
    for (auto& s : level.spawners) {
        s.questObjectId = r.ReadInt32();
        s.team = r.ReadInt32();
        s.unitsQuestObjectId = r.ReadInt32();
        s.spawnUnitsCount = r.ReadInt32();
        s.spawnOnStart = r.ReadBoolean();
        s.isPlayerSpawn = r.ReadBoolean();
        s.aiBehavior = r.ReadByte();
        s.cells.resize(static_cast<size_t>(r.ReadCount("spawn cell count")));
        for (auto& cell : s.cells)
            for (uint8_t& b : cell) b = r.ReadByte();
        // One count serves three lists, stored one after another and not interleaved. With a count
        // of 2 the six numbers are two units, two levels, two weights.
        const size_t units = static_cast<size_t>(r.ReadCount("spawner unit count"));
        for (auto* list : {&s.units, &s.unitsLevel, &s.unitsWeight})
            for (size_t n = 0; n < units; ++n) list->push_back(r.ReadInt32());
    }
    level.units.resize(static_cast<size_t>(r.ReadCount("unitCount")));
    for (auto& u : level.units) {
        u.questObjectId = r.ReadInt32();
        u.i = r.ReadByte();
        u.j = r.ReadByte();
        u.team = r.ReadInt32();
        u.direction = r.ReadByte();
        u.unitId = r.ReadInt32();
        u.creepGroup = r.ReadInt32();
        u.aiBehavior = r.ReadByte();
    }
    level.zones.resize(static_cast<size_t>(r.ReadCount("zoneCount")));
    for (auto& z : level.zones) {
        z.questObjectId = r.ReadInt32();
        z.reactOnLastStep = r.ReadBoolean();
        z.cells.resize(static_cast<size_t>(r.ReadCount("zone cell count")));
        for (auto& cell : z.cells)
            for (uint8_t& b : cell) b = r.ReadByte();
    }
    return level;
}

// Writes what ReadLevelRecord reads, field by field, so a change to either one belongs in both.
Bytes WriteLevelRecord(const LevelRecord& level) {
    MemoryStream stream;
    BinaryWriter w(stream);
    // Counts are narrowed to int32_t like the other stored integers; a bare size_t has a different
    // width on 64-bit platforms.
    auto count = [&](size_t n) { w.Write(static_cast<int32_t>(n)); };
    w.Write(level.version);
    w.Write(level.reserved[0]);
    w.Write(level.reserved[1]);
    w.Write(level.cellNumI);
    w.Write(level.cellNumJ);
    count(level.cells.size());
    for (const auto& cell : level.cells)
        for (uint8_t b : cell) w.Write(b);
    count(level.links.size());
    for (const auto& link : level.links)
        for (uint8_t b : link) w.Write(b);
    count(level.spawners.size());
    for (const auto& s : level.spawners) {
        w.Write(s.questObjectId);
        w.Write(s.team);
        w.Write(s.unitsQuestObjectId);
        w.Write(s.spawnUnitsCount);
        w.Write(s.spawnOnStart);
        w.Write(s.isPlayerSpawn);
        w.Write(s.aiBehavior);
        count(s.cells.size());
        for (const auto& cell : s.cells)
            for (uint8_t b : cell) w.Write(b);
        // Only the length of units is written, so unitsLevel and unitsWeight must match it or a
        // reader would lose its place. LevelFromJson enforces this, and ReadLevelRecord fills all
        // three to one length.
        count(s.units.size());
        for (const auto* list : {&s.units, &s.unitsLevel, &s.unitsWeight})
            for (int32_t v : *list) w.Write(v);
    }
    count(level.units.size());
    for (const auto& u : level.units) {
        // Written member by member rather than as a block, since the struct may hold padding
        // between its byte and int members.
        w.Write(u.questObjectId);
        w.Write(u.i);
        w.Write(u.j);
        w.Write(u.team);
        w.Write(u.direction);
        w.Write(u.unitId);
        w.Write(u.creepGroup);
        w.Write(u.aiBehavior);
    }
    count(level.zones.size());
    for (const auto& z : level.zones) {
        w.Write(z.questObjectId);
        w.Write(z.reactOnLastStep);
        count(z.cells.size());
        for (const auto& cell : z.cells)
            for (uint8_t b : cell) w.Write(b);
    }
    return stream.ToArray();
}

// ---- JSON ----

namespace {

// Reads one source value; errors name the place ("spawners[1].cells[0]").
class Field {
public:
    Field(const Json& value, std::string place) : value_(value), place_(std::move(place)) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw InvalidDataException("level source: " + place_ + ": " + message);
    }
    // Steps into a required key; the result still refers to the same document, with ".key" added
    // to its place.
    const Field At(const char* key) const {
        if (!value_.is_object()) Fail("expected an object, found " + JsonKindName(value_));
        if (!value_.contains(key)) Fail(std::string("missing \"") + key + "\"");
        return Field(value_.at(key), place_ + "." + key);
    }
    // An exactSize of 0 means that any length will do, an empty array included. Each entry gets
    // its index in the place, as in "level.spawners[1].cells[0]".
    std::vector<Field> Items(size_t exactSize = 0) const {
        if (!value_.is_array()) Fail("expected an array, found " + JsonKindName(value_));
        if (exactSize && value_.size() != exactSize) Fail("expected " + std::to_string(exactSize) + " entries");
        std::vector<Field> items;
        for (size_t n = 0; n < value_.size(); ++n) items.emplace_back(value_[n], place_ + "[" + std::to_string(n) + "]");
        return items;
    }
    int64_t Integer(int64_t min, int64_t max, const std::string& range) const {
        try {
            // JsonInteger does not know where the value stands, so its message is passed on with
            // the place: a 300 in the first column of the fourth cell gives "level source:
            // level.cells[3][0]: integer 300 is out of 0 to 255".
            return JsonInteger(value_, min, max, range);
        } catch (const JsonValueError& e) {
            Fail(e.message);
        }
    }
    // The range is checked on the 64-bit value, so the casts here and in Byte cannot cut anything
    // off.
    int32_t Int32() const { return static_cast<int32_t>(Integer(INT32_MIN, INT32_MAX, "the 32-bit range")); }
    uint8_t Byte() const { return static_cast<uint8_t>(Integer(0, 255, "0 to 255")); }
    bool Bool() const {
        if (!value_.is_boolean()) Fail("expected true or false, found " + JsonKindName(value_));
        return value_.get<bool>();
    }
    // A member name of the enumeration or a byte.
    template <class Enum>
    uint8_t EnumByte() const {
        // A string must match a member name exactly and fails otherwise; other kinds of value go
        // to Byte, so a number without a name can still be given.
        if (value_.is_string()) {
            for (const auto& [member, name] : EnumNamesOf(Enum{}).entries)
                if (value_.get<std::string>() == name) return static_cast<uint8_t>(member);
            Fail("unknown name \"" + value_.get<std::string>() + "\"");
        }
        return Byte();
    }
    std::vector<int32_t> Ints() const {
        std::vector<int32_t> values;
        for (const Field& item : Items()) values.push_back(item.Int32());
        return values;
    }
    // Reads an array of rows of exactly N columns. The column enumColumn may hold a direction
    // name; its default of N matches no column, so every entry is then a plain byte.
    template <size_t N>
    std::vector<std::array<uint8_t, N>> ByteRows(size_t enumColumn = N) const {
        std::vector<std::array<uint8_t, N>> rows;
        for (const Field& item : Items()) {
            std::array<uint8_t, N> row{};
            const auto columns = item.Items(N);
            for (size_t c = 0; c < N; ++c)
                row[c] = c == enumColumn ? columns[c].EnumByte<Direction>() : columns[c].Byte();
            rows.push_back(row);
        }
        return rows;
    }

private:
    // A reference into the parsed document, so no Field may be used after the Json it was made
    // from is gone.
    const Json& value_;
    std::string place_;
};

// The reverse of Field::EnumByte: a value without a member name stays a number, which EnumByte
// accepts again, so a dump can be built back to the same byte.
template <class Enum>
Json EnumJson(uint8_t value) {
    for (const auto& [member, name] : EnumNamesOf(Enum{}).entries)
        if (static_cast<uint8_t>(member) == value) return name;
    return value;
}

}  // namespace

LevelRecord LevelFromJson(const Json& source) {
    const Field root(source, "level");
    LevelRecord level;
    level.version = root.At("version").Byte();
    const auto reserved = root.At("reserved").Items(2);
    level.reserved = {reserved[0].Int32(), reserved[1].Int32()};
    const auto size = root.At("size").Items(2);
    level.cellNumI = size[0].Int32();
    level.cellNumJ = size[1].Int32();
    // The Field made by At is gone once the loop starts, but the entries refer to the document and
    // not to that Field, so the loop may use them.
    for (const Field& cell : root.At("cells").Items()) {
        const auto c = cell.Items(5);
        // The three flags must be true or false in the source and are stored as the bytes 1 and 0.
        level.cells.push_back({c[0].Byte(), c[1].Byte(), c[2].Bool(), c[3].Bool(), c[4].Bool()});
    }
    level.links = root.At("links").ByteRows<4>();
    for (const Field& s : root.At("spawners").Items()) {
        LevelRecord::Spawner spawner;
        spawner.questObjectId = s.At("questObjectId").Int32();
        spawner.team = s.At("team").Int32();
        spawner.unitsQuestObjectId = s.At("unitsQuestObjectId").Int32();
        spawner.spawnUnitsCount = s.At("spawnUnitsCount").Int32();
        spawner.spawnOnStart = s.At("spawnOnStart").Bool();
        spawner.isPlayerSpawn = s.At("isPlayerSpawn").Bool();
        spawner.aiBehavior = s.At("aiBehavior").EnumByte<Behavior>();
        // Column 2 is the direction, given by name or number; columns 0 and 1 are plain bytes.
        spawner.cells = s.At("cells").ByteRows<3>(2);
        spawner.units = s.At("units").Ints();
        spawner.unitsLevel = s.At("unitsLevel").Ints();
        spawner.unitsWeight = s.At("unitsWeight").Ints();
        // The file stores a single count for the three lists, so unequal lengths cannot be
        // represented.
        if (spawner.unitsLevel.size() != spawner.units.size() || spawner.unitsWeight.size() != spawner.units.size())
            s.Fail("\"units\", \"unitsLevel\" and \"unitsWeight\" must be of one length");
        level.spawners.push_back(std::move(spawner));
    }
    for (const Field& u : root.At("units").Items()) {
        LevelRecord::PlacedUnit unit;
        unit.questObjectId = u.At("questObjectId").Int32();
        unit.i = u.At("i").Byte();
        unit.j = u.At("j").Byte();
        unit.team = u.At("team").Int32();
        unit.direction = u.At("direction").EnumByte<Direction>();
        unit.unitId = u.At("unitId").Int32();
        unit.creepGroup = u.At("creepGroup").Int32();
        unit.aiBehavior = u.At("aiBehavior").EnumByte<Behavior>();
        level.units.push_back(unit);
    }
    for (const Field& z : root.At("zones").Items()) {
        LevelRecord::Zone zone;
        zone.questObjectId = z.At("questObjectId").Int32();
        zone.reactOnLastStep = z.At("reactOnLastStep").Bool();
        zone.cells = z.At("cells").ByteRows<2>();
        level.zones.push_back(std::move(zone));
    }
    return level;
}

Json LevelToJson(const LevelRecord& level) {
    // Json keeps insertion order, so the order of these statements is the order in the printed
    // file.
    Json out = Json::object();
    out["version"] = level.version;
    out["reserved"] = {level.reserved[0], level.reserved[1]};
    out["size"] = {level.cellNumI, level.cellNumJ};
    // Set to an array before the loop: without it an empty list would print as null, which
    // Field::Items rejects.
    out["cells"] = Json::array();
    for (const auto& c : level.cells) out["cells"].push_back({c[0], c[1], c[2] != 0, c[3] != 0, c[4] != 0});
    out["links"] = Json::array();
    for (const auto& l : level.links) out["links"].push_back({l[0], l[1], l[2], l[3]});
    out["spawners"] = Json::array();
    for (const auto& s : level.spawners) {
        Json cells = Json::array();
        for (const auto& c : s.cells) cells.push_back({c[0], c[1], EnumJson<Direction>(c[2])});
        // A braced list of pairs that each start with a string becomes an object, while the number
        // lists above become arrays.
        out["spawners"].push_back({{"questObjectId", s.questObjectId},
                                   {"team", s.team},
                                   {"unitsQuestObjectId", s.unitsQuestObjectId},
                                   {"spawnUnitsCount", s.spawnUnitsCount},
                                   {"spawnOnStart", s.spawnOnStart},
                                   {"isPlayerSpawn", s.isPlayerSpawn},
                                   {"aiBehavior", EnumJson<Behavior>(s.aiBehavior)},
                                   {"cells", cells},
                                   {"units", s.units},
                                   {"unitsLevel", s.unitsLevel},
                                   {"unitsWeight", s.unitsWeight}});
    }
    out["units"] = Json::array();
    for (const auto& u : level.units)
        out["units"].push_back({{"questObjectId", u.questObjectId},
                                {"i", u.i},
                                {"j", u.j},
                                {"team", u.team},
                                {"direction", EnumJson<Direction>(u.direction)},
                                {"unitId", u.unitId},
                                {"creepGroup", u.creepGroup},
                                {"aiBehavior", EnumJson<Behavior>(u.aiBehavior)}});
    out["zones"] = Json::array();
    for (const auto& z : level.zones) {
        Json cells = Json::array();
        for (const auto& c : z.cells) cells.push_back({c[0], c[1]});
        out["zones"].push_back(
            {{"questObjectId", z.questObjectId}, {"reactOnLastStep", z.reactOnLastStep}, {"cells", cells}});
    }
    return out;
}

}  // namespace korv::dataexport
