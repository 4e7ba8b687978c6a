/*
 * Converts a saved battle between its binary record and JSON through a single description of the
 * layout. SavedGame, Unit and Buff name the fields in file order, and Walker either reads each one
 * into JSON or takes it from JSON and writes it. The version byte comes first and its value
 * decides which later fields exist, in both directions. Walker keeps a pointer to the current JSON
 * object, moved by List and Object around each nested part and put back afterwards. A field added
 * or moved in the description changes the dump and the build together.
 */
#include "tools/data/SavedGameRecord.h"

#include <limits>
#include <optional>

#include "core/Exceptions.h"
#include "core/TextUtils.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::dataexport {

namespace {

// The stored form of a single field; Field uses it to choose the read or write call and the JSON
// check.
enum class Width { Byte, Bool, Int, Long, Float };

// Walks the saved battle's fields in order: from bytes into JSON (dump), or
// from JSON into bytes (build). One list of fields serves both ways.
class Walker {
public:
    // Dump mode. Giving reader_ a value is what selects it: the methods below test reader_ to know
    // their direction.
    Walker(MemoryStream& input, Json& out) : input_(&input), current_(&out) { reader_.emplace(input); }
    // Build mode, with reader_ left empty. The const_cast only lets both modes share current_; the
    // source JSON is not changed. The source name starts the path shown in errors.
    Walker(BinaryWriter& writer, const Json& in, std::string sourceName)
        : writer_(&writer), current_(const_cast<Json*>(&in)), path_(std::move(sourceName)) {}

    // The field's value (for the version gates).
    int64_t Field(const char* name, Width width) {
        if (reader_) {
            Json value;
            int64_t number = 0;
            switch (width) {
                case Width::Byte: value = number = reader_->ReadByte(); break;
                case Width::Bool: value = reader_->ReadBoolean(); number = value.get<bool>(); break;
                case Width::Int: value = number = reader_->ReadInt32(); break;
                case Width::Long: value = number = reader_->ReadInt64(); break;
                // `number` stays 0 for a float, as in build mode, so a float field cannot serve as
                // a version gate.
                case Width::Float: value = reader_->ReadSingle(); break;
            }
            (*current_)[name] = std::move(value);
            return number;
        }
        const Json& value = Member(name);
        try {
            switch (width) {
                case Width::Byte: {
                    // The range is checked before the cast, which would otherwise turn 256 into 0.
                    const auto b = static_cast<uint8_t>(JsonInteger(value, 0, 255, "0 to 255"));
                    writer_->Write(b);
                    return b;
                }
                case Width::Bool:
                    if (!value.is_boolean()) throw JsonValueError{"expected a boolean, found " + JsonKindName(value)};
                    writer_->Write(value.get<bool>());
                    return value.get<bool>();
                case Width::Int: {
                    const int32_t v = JsonInt32(value);
                    writer_->Write(v);
                    return v;
                }
                case Width::Long: {
                    const int64_t v = JsonInteger(value, std::numeric_limits<int64_t>::min(),
                                                  std::numeric_limits<int64_t>::max(), "the 64-bit range");
                    writer_->Write(v);
                    return v;
                }
                case Width::Float:
                    if (!value.is_number()) throw JsonValueError{"expected a number, found " + JsonKindName(value)};
                    writer_->Write(value.get<float>());
                    return 0;
            }
        } catch (const JsonValueError& e) {
            // Adds the path of the field to the message. Fail does not return.
            Fail(name, e.message);
        }
        return 0;
    }
    int64_t Int(const char* name) { return Field(name, Width::Int); }

    // A counted list of records; elementSize is the least size of one, for the count check.
    template <class Each>
    void List(const char* name, size_t elementSize, Each each) {
        // Kept to come back to after each element, so that fields following the list land in the
        // parent again.
        Json* parent = current_;
        const std::string parentPath = path_;
        if (reader_) {
            const int32_t count = reader_->ReadCount(name, elementSize);
            Json list = Json::array();
            for (int32_t n = 0; n < count; ++n) {
                list.push_back(Json::object());
                // Points into `list`, whose elements may move when the next one is pushed, so it
                // is taken anew each round. The finished list is moved into the parent only after
                // the loop.
                current_ = &list.back();
                each();
                current_ = parent;
            }
            (*parent)[name] = std::move(list);
            return;
        }
        const Json& list = Member(name);
        if (!list.is_array()) Fail(name, "expected an array, found " + JsonKindName(list));
        writer_->Write(static_cast<int32_t>(list.size()));
        for (size_t n = 0; n < list.size(); ++n) {
            // Built from parentPath each time, so that indexes do not pile up. With the source
            // "a.json", a missing health in the third unit is reported as
            // "a.json.board.units[2].health: is missing"; indexes count from 0.
            path_ = parentPath + "." + name + "[" + std::to_string(n) + "]";
            // No name is passed, because path_ already ends with this element.
            if (!list[n].is_object()) Fail(nullptr, "expected an object, found " + JsonKindName(list[n]));
            current_ = const_cast<Json*>(&list[n]);
            each();
            current_ = parent;
        }
        path_ = parentPath;
    }

    // A counted list of ints.
    void Ids(const char* name) {
        if (reader_) {
            // Each int takes 4 bytes, which is the least size for the count check.
            const int32_t count = reader_->ReadCount(name, 4);
            Json list = Json::array();
            for (int32_t n = 0; n < count; ++n) list.push_back(reader_->ReadInt32());
            (*current_)[name] = std::move(list);
            return;
        }
        const Json& list = Member(name);
        if (!list.is_array()) Fail(name, "expected an array, found " + JsonKindName(list));
        writer_->Write(static_cast<int32_t>(list.size()));
        for (size_t n = 0; n < list.size(); ++n) {
            try {
                writer_->Write(JsonInt32(list[n]));
            } catch (const JsonValueError& e) {
                Fail((std::string(name) + "[" + std::to_string(n) + "]").c_str(), e.message);
            }
        }
    }

    // The mission script's record: its reader finds where it ends.
    void MissionScript(const char* name) {
        if (reader_) {
            // Load reads from the stream directly, so the reader is dropped first and a new one
            // starts where Load stopped. In between, reader_ is empty and the other methods would
            // take this for build mode, so none may be called.
            reader_.reset();
            const size_t start = input_->Position();
            // Made only to find the end of the record: the bytes between the two stream positions
            // are kept as they are, as text, and the script's content is not turned into JSON.
            KorvaneServer::QuestEvents::QuestEventManager script(nullptr, nullptr);
            script.Load(*input_);
            const Bytes& all = input_->Buffer();
            (*current_)[name] = HexText(std::span<const uint8_t>(all.data() + start, input_->Position() - start));
            reader_.emplace(*input_);
            return;
        }
        const Json& text = Member(name);
        // Two digits make one byte, so an odd length is refused. An empty text passes and gives no
        // bytes.
        if (!text.is_string() || text.get<std::string>().size() % 2 != 0)
            Fail(name, "expected a text of hexadecimal digit pairs");
        const std::string hex = text.get<std::string>();
        Bytes bytes;
        for (size_t n = 0; n < hex.size(); n += 2) {
            const int high = Digit(hex[n]), low = Digit(hex[n + 1]);
            if (high < 0 || low < 0) Fail(name, "holds a character that is no hexadecimal digit");
            // "1f" gives 1 * 16 + 15 = 31. Digit takes capitals too.
            bytes.push_back(static_cast<uint8_t>(high * 16 + low));
        }
        writer_->WriteBytes(bytes);
    }

    // Into an object member (dump creates it).
    template <class Each>
    void Object(const char* name, Each each) {
        Json* parent = current_;
        const std::string parentPath = path_;
        if (reader_) {
            (*parent)[name] = Json::object();
            // The pointer stays good during each(), which adds members to the new object and not
            // to the parent.
            current_ = &(*parent)[name];
        } else {
            const Json& member = Member(name);
            if (!member.is_object()) Fail(name, "expected an object, found " + JsonKindName(member));
            current_ = const_cast<Json*>(&member);
            path_ = parentPath + "." + name;
        }
        each();
        current_ = parent;
        path_ = parentPath;
    }

private:
    static int Digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    const Json& Member(const char* name) const {
        // The test has to come first: current_ is not const, so operator[] would add a null member
        // to the caller's JSON for a missing name.
        if (!current_->is_object() || !current_->contains(name)) Fail(name, "is missing");
        return (*current_)[name];
    }
    // A null name reports path_ alone, for a fault in the element itself.
    [[noreturn]] void Fail(const char* name, const std::string& message) const {
        throw InvalidDataException(path_ + (name ? std::string(".") + name : std::string()) + ": " + message);
    }

    MemoryStream* input_ = nullptr;
    std::optional<BinaryReader> reader_;
    BinaryWriter* writer_ = nullptr;
    // The JSON object whose members are being read or filled.
    Json* current_;
    // Kept up to date by List and Object in build mode only, for messages.
    std::string path_;
};

// Four bytes and four ints, 20 bytes in all: the element size given for "buffs" and "armorTraits"
// below. A change here has to be carried over there.
void Buff(Walker& w) {
    w.Field("conditionType", Width::Byte);
    w.Field("eventType", Width::Byte);
    w.Field("useType", Width::Byte);
    w.Field("specialType", Width::Byte);
    w.Int("cardId");
    w.Int("useCount");
    w.Int("value");
    w.Int("useCounter");
}

void Unit(Walker& w, int64_t version) {
    // The names stand in file order, here and in the other loops; sorting them would put values
    // under the wrong names.
    for (const char* name : {"questObjectId", "id", "unitLevel", "team", "deckId", "dataId", "defencePoints"})
        w.Int(name);
    w.Field("direction", Width::Byte);
    w.Int("health");
    w.Int("actionsCount");
    w.Field("aiBehavior", Width::Byte);
    w.Int("creepGroup");
    w.Int("effort");
    w.Field("firstFill", Width::Bool);
    w.Field("isEnraged", Width::Bool);
    w.Field("overwatchUsed", Width::Bool);
    w.Field("rage", Width::Float);
    for (const char* name : {"statusIdCounter", "spawnerUnitIndex", "usedCardsInCurrentTurn", "usedCardsInLastTurn",
                             "deathCardId", "deathCardModifierVal", "ownerId"})
        w.Int(name);
    w.Field("cellI", Width::Byte);
    w.Field("cellJ", Width::Byte);
    w.Ids("deck");
    w.Ids("discardPile");
    w.Ids("hand");
    for (const char* slot : {"equipment0", "equipment1"})
        w.Object(slot, [&] {
            // A cardId of 0 marks an empty slot and ends it: no further fields are stored. In a
            // build, other members of such a slot are passed over.
            if (w.Int("cardId") == 0) return;
            w.Int("ammoCapacity");
            w.Int("weaponImprovementId");
        });
    // At least 25 bytes each: the id (4), the type (1) and five ints (20). The "hidden" flag of
    // version 6 and later adds one more, but the least size has to suit older files too.
    w.List("statuses", 25, [&] {
        w.Int("id");
        w.Field("type", Width::Byte);
        for (const char* name : {"cardId", "power", "duration", "userId", "userTeam"}) w.Int(name);
        if (version > 5) w.Field("hidden", Width::Bool);
    });
    w.List("buffs", 20, [&] { Buff(w); });
    // Later versions only add to the end of the unit: version 4 stops before this line, 5 adds the
    // range, 6 the turn index, and 7 the last two.
    if (version >= 5) w.Int("visibilityRange");
    if (version >= 6) w.Field("turnIndex", Width::Long);
    if (version >= 7) {
        w.Field("isFirstTurnAction", Width::Bool);
        w.List("armorTraits", 20, [&] { Buff(w); });
    }
}

void SavedGame(Walker& w) {
    // Read before all else, since the gates below need it. In a build it comes from the JSON, so
    // changing it there also changes which members are required: 8 asks for "selectedWave", 7
    // ignores it.
    const int64_t version = w.Field("version", Width::Byte);
    w.Object("board", [&] {
        w.Int("currentTurn");
        w.Int("createUnitIndex");
        w.Int("teamForTurnCounter");
        // From version 3 on. An int and a bool make the 5 bytes of an entry, as in "teams".
        if (version > 2)
            w.List("turnFlags", 5, [&] {
                w.Int("unitId");
                w.Field("acted", Width::Bool);
            });
        // Only a lower bound for the count check: the first seven ints of a unit alone take 28
        // bytes.
        w.List("units", 24, [&] { Unit(w, version); });
        w.Ids("grenades");
        w.Ids("aggroedGroups");
        w.Ids("aggroedUnits");
        w.List("teams", 5, [&] {
            w.Int("team");
            w.Field("human", Width::Bool);
        });
        if (version > 1) w.Int("mainPlayerSpawnerQuestId");
        if (version > 5) {
            w.Field("currentTurnIndex", Width::Long);
            // Two ints, so 8 bytes each.
            w.List("kills", 8, [&] {
                w.Int("team");
                w.Int("kills");
            });
        }
        // Ends the board. No length is stored for it, so the position of the fields below depends
        // on where the script's own reader stops.
        w.MissionScript("missionScript");
    });
    w.Int("currentUnitId");
    if (version > 3) w.Field("canUnitTurn", Width::Bool);
    w.Int("diedHeroId");
    w.Field("isHeroRevived", Width::Bool);
    w.Field("isGameEnded", Width::Bool);
    w.Int("winnerTeam");
    w.Field("needGenerateGameEndedEvent", Width::Bool);
    w.Field("isStarted", Width::Bool);
    w.Ids("collectedRewards");
    // The highest gate: versions from 8 up are all walked with the same layout.
    if (version > 7) w.Int("selectedWave");
}

}  // namespace

Json SavedGameToJson(std::span<const uint8_t> bytes) {
    // The stream works on a copy of the bytes, as the span is read-only.
    MemoryStream input(Bytes(bytes.begin(), bytes.end()));
    Json root = Json::object();
    Walker walker(input, root);
    SavedGame(walker);
    return root;
}

Bytes SavedGameFromJson(const Json& root, const std::string& sourceName) {
    MemoryStream out;
    BinaryWriter writer(out);
    Walker walker(writer, root, sourceName);
    // The first missing or wrong member throws out of the walk, so the bytes are taken only from a
    // complete record.
    SavedGame(walker);
    return out.TakeBytes();
}

}  // namespace korv::dataexport
