/*
 * Builds, dumps and checks mission scripts. Building fills a QuestEventManager from JSON and lets
 * it save itself, and dumping loads one and prints it under the same keys, so no byte layout
 * appears here. The check loads the script twice: once alone, for its version, counts and length,
 * and once into the manager of a loaded board, where ValidationErrors runs on it. A file that does
 * not load ends the check at once, while problems inside a loaded script are printed one by one
 * and clear one shared flag.
 */
#include "tools/data/MissionFileKind.h"

#include <memory>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/GameDataManager.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "tools/data/BattleFileChecks.h"
#include "tools/data/DataCheck.h"

namespace korv::dataexport {

namespace {

using namespace KorvaneServer::QuestEvents;

template <class E>
E TypeByName(const Json& value, const std::string& where) {
    // A missing "type" arrives as null from the callers and fails the string test, so it is
    // reported as "unknown type null".
    E type{};
    if (!value.is_string() || !korv::EnumTryParse(value.get<std::string>(), type))
        throw InvalidDataException(where + ": unknown type " + value.dump());
    return type;
}

int32_t KeyOf(const std::string& key, const std::string& where) {
    try {
        size_t used = 0;
        // stoi stops at the first character that does not belong to the number, so used tells
        // whether the whole key was one: "12" uses 2 of 2 characters and passes, "12a" uses 2 of 3
        // and falls through to the throw.
        const int32_t number = std::stoi(key, &used);
        if (used == key.size()) return number;
    } catch (const std::exception&) {
    }
    // Also reached when stoi itself threw, as it does for a key with no digits.
    throw InvalidDataException(where + ": parameter key \"" + key + "\" is not a number");
}

// Turns JsonValueError into InvalidDataException with the place added; BuildMission handles only
// the latter and the JSON library's exceptions.
int32_t Int(const Json& value, const std::string& where) {
    try {
        return JsonInt32(value);
    } catch (const JsonValueError& e) {
        throw InvalidDataException(where + ": " + e.message);
    }
}

std::unique_ptr<QuestCondition> ConditionFrom(const Json& j, const std::string& where) {
    auto condition = std::make_unique<QuestCondition>();
    condition->SetType(TypeByName<QuestCondition::Type>(j.value("type", Json()), where));
    // value() gives the default for a missing key but throws for one of the wrong kind;
    // BuildMission turns that into an InvalidDataException.
    condition->inverse = j.value("inverse", false);
    condition->SetTextId(j.value("textId", std::string()));
    // Kept in a local because items() only refers to the object it walks; the temporary from
    // value() could be gone before the loop body runs.
    const Json parameters = j.value("parameters", Json::object());
    for (const auto& [key, value] : parameters.items())
        condition->parameters.Set(KeyOf(key, where), Int(value, where + ".parameters." + key));
    return condition;
}

std::unique_ptr<QuestEffect> EffectFrom(const Json& j, const std::string& where) {
    auto effect = std::make_unique<QuestEffect>();
    effect->SetType(TypeByName<QuestEffect::Type>(j.value("type", Json()), where));
    const Json parameters = j.value("parameters", Json::object());
    for (const auto& [key, value] : parameters.items()) {
        const int32_t k = KeyOf(key, where);
        // The key decides the kind of value: keys that are not valid are refused, string keys take
        // only strings and the others only 32-bit integers. This test stands first so that
        // IsStringKey is asked about valid keys only.
        if (!QuestEffect::IsValidKey(k)) throw InvalidDataException(where + ": parameter key " + key + " is not stored");
        if (QuestEffect::IsStringKey(k)) {
            if (!value.is_string()) throw InvalidDataException(where + ".parameters." + key + ": expected a string");
            effect->parameters.Set(k, value.get<std::string>());
        } else {
            effect->parameters.Set(k, Int(value, where + ".parameters." + key));
        }
    }
    effect->SetDelay(j.value("delay", 0.0f));
    return effect;
}

}  // namespace

Bytes BuildMission(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    // Parsed outside the try, because these errors already name the file and the handlers below
    // would add it again.
    const Json root = ParseJsonSource(source, sourceName);
    QuestEventManager script(nullptr, nullptr);
    try {
        for (const Json& p : root.value("globalParameters", Json::array()))
            script.AddGlobalParameter(p.value("name", std::string()), Int(p.value("value", Json(0)), "globalParameters"));
        int n = 0;
        for (const Json& e : root.value("events", Json::array())) {
            // The counter steps after its use, so the first event is "events[0]" and its second
            // effect "events[0].effects[1]".
            const std::string where = "events[" + std::to_string(n++) + "]";
            auto event = std::make_unique<QuestEvent>(e.value("name", std::string()), Int(e.value("id", Json(0)), where),
                                                      nullptr);
            // An event is active unless the source says otherwise, while the other flags default
            // to false.
            event->SetActive(e.value("active", true));
            event->isShowAsObjective = e.value("showAsObjective", false);
            event->challengeId = Int(e.value("challengeId", Json(0)), where);
            event->isInfinite = e.value("infinite", false);
            event->isReusable = e.value("reusable", false);
            event->SetTextId(e.value("textId", std::string()));
            int c = 0;
            for (const Json& condition : e.value("conditions", Json::array()))
                event->AddCondition(ConditionFrom(condition, where + ".conditions[" + std::to_string(c++) + "]"));
            int f = 0;
            for (const Json& effect : e.value("effects", Json::array()))
                event->AddEffect(EffectFrom(effect, where + ".effects[" + std::to_string(f++) + "]"));
            // Added last, complete with its conditions and effects, since the move leaves event
            // empty.
            script.AddEvent(std::move(event));
        }
    } catch (const nlohmann::json::exception& e) {
        throw InvalidDataException(sourceName + ": " + e.what());
    } catch (const InvalidDataException& e) {
        throw InvalidDataException(sourceName + ": " + e.what());
    }
    MemoryStream out;
    script.Save(out);
    return out.ToArray();
}

Json DumpMission(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string&) {
    // The keys below are the ones BuildMission reads; a flag or number renamed here only would
    // fall back to its default at the next build, without an error.
    const auto script = ReadMissionScript(bytes);
    Json root = Json::object();
    root["globalParameters"] = Json::array();
    for (size_t i = 0; i < script->GetGlobalParameters().size(); ++i)
        root["globalParameters"].push_back(
            {{"name", script->GetGlobalParameterNames()[i]}, {"value", script->GetGlobalParameters()[i]}});
    root["events"] = Json::array();
    for (const auto& event : script->GetEvents()) {
        Json e = {{"name", event->name},          {"id", event->GetId()},
                  {"active", event->isActive()},  {"showAsObjective", event->isShowAsObjective},
                  {"challengeId", event->challengeId}, {"infinite", event->isInfinite},
                  {"reusable", event->isReusable}, {"textId", event->GetTextId()}};
        e["conditions"] = Json::array();
        for (const auto& condition : event->GetConditions()) {
            Json parameters = Json::object();
            // JSON object keys are strings, so the number is printed here and read back by KeyOf.
            for (const auto& [key, value] : condition->parameters) parameters[std::to_string(key)] = value;
            e["conditions"].push_back({{"type", korv::EnumToString(condition->type())},
                                       {"inverse", condition->inverse},
                                       {"textId", condition->GetTextId()},
                                       {"parameters", parameters}});
        }
        e["effects"] = Json::array();
        for (const auto& effect : event->GetEffects()) {
            Json parameters = Json::object();
            // An effect parameter is either a string or a 32-bit integer, and std::get throws on
            // the wrong one, so the kind is asked first.
            for (const auto& [key, value] : effect->parameters)
                parameters[std::to_string(key)] = std::holds_alternative<std::string>(value)
                                                      ? Json(std::get<std::string>(value))
                                                      : Json(std::get<int32_t>(value));
            e["effects"].push_back({{"type", korv::EnumToString(effect->type())},
                                    {"delay", effect->delay()},
                                    {"parameters", parameters}});
        }
        root["events"].push_back(e);
    }
    return root;
}

bool IsMissionFile(const std::string& path) {
    const std::string suffix = ::GameDataManager::FILENAME_QUEST_EVENTS_SUFFIX;
    // The length is tested first: for a shorter path the subtraction would wrap around and compare
    // would throw.
    return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {

// Every problem the script's validations find on the board, not only the first.
std::vector<std::string> ValidationErrors(const QuestEventManager& script) {
    std::vector<std::string> errors;
    const auto check = [&errors](const auto& item) {
        // The try is inside the call for one item, so an item that throws costs only its own
        // remaining tests and the walk goes on; each item adds one error at most.
        try {
            item->ChechForPossibleErrors();
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    };
    for (const auto& event : script.GetEvents()) {
        for (const auto& condition : event->GetConditions()) check(condition);
        for (const auto& effect : event->GetEffects()) check(effect);
    }
    return errors;
}

// The quest objects the script switches, which only a battle scene holds.
std::vector<std::string> UncheckedQuestObjects(const QuestEventManager& script) {
    std::vector<std::string> notes;
    for (const auto& event : script.GetEvents())
        for (const auto& effect : event->GetEffects()) {
            const auto type = effect->type();
            if (type != QuestEffect::Type::ActivateQuestObject && type != QuestEffect::Type::DeactivateQuestObject)
                continue;
            const int32_t objectId = effect->Int(QuestEffect::KEY_QUEST_OBJECT_ID);
            if (objectId == 0) continue;  // the validation reports it
            notes.push_back("QuestEvent name: " + event->name + " effect: " + korv::EnumToString(type) +
                            ": questObject " + std::to_string(objectId) +
                            " not checked: the quest objects are known only in a battle scene");
        }
    return notes;
}

}  // namespace

bool CheckMission(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions& options,
                  std::ostream& out) {
    std::unique_ptr<QuestEventManager> script;
    size_t read = 0;
    try {
        if (bytes.empty()) throw InvalidDataException("empty: a battle without its mission script can end only in a defeat");
        // This first copy supplies the figures below, and read its length in bytes for the
        // leftover test.
        script = ReadMissionScript(bytes, &read);
    } catch (const std::exception& e) {
        return CheckFailed(out, fileName + ": " + Log::ToString(e));
    }
    out << "version " << static_cast<int>(script->GetVersion()) << "\n";
    out << "events " << script->GetEvents().size() << "\n";
    out << "global parameters " << script->GetGlobalParameters().size() << "\n";
    bool ok = true;
    korv::HashSet<int32_t> challenges;
    for (const auto& event : script->GetEvents()) {
        if (!event->IsChallenge()) continue;
        // Add returns false for an id already seen, so three events with challenge id 7 give two
        // error lines.
        if (!challenges.Add(event->challengeId)) {
            out << "error: " << fileName << ": challenge id " << event->challengeId << " is used by more than one event\n";
            ok = false;
        }
    }

    // The reward groups come from the data folder, the zones and spawners from the level.
    const std::string dataDir = options.ValueOr("--data", "Export/");
    const std::string dataProblem = DataFolderProblem(dataDir);
    if (!dataProblem.empty()) return CheckFailed(out, dataProblem);
    const std::string levelPath = options.ValueOr("--level", "");
    KorvaneServer::GameData::LevelData board(nullptr, nullptr, nullptr, -1);
    try {
        MemoryStream level(ReadAllBytes(levelPath));
        board.Init(level, true);
    } catch (const std::exception& e) {
        return CheckFailed(out, "level " + levelPath + ": " + Log::ToString(e));
    }
    // The script is loaded again into the board's own manager, so that ValidationErrors works on
    // events tied to this board.
    QuestEventManager& onBoard = *board.GetQuestEventManager();
    try {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        onBoard.Load(stream);
    } catch (const std::exception& e) {
        return CheckFailed(out, fileName + " on level " + levelPath + ": " + Log::ToString(e));
    }
    for (const std::string& error : ValidationErrors(onBoard)) {
        out << "error: " << error << "\n";
        ok = false;
    }
    // As a local battle: the player's team and the enemies'.
    for (const std::string& error : MissionScriptProblems(bytes, fileName, 2)) {
        out << "error: " << error << "\n";
        ok = false;
    }
    // Uses the length from the first load. Unlike CheckLevel, this clears the flag and goes on, so
    // the notes still follow.
    if (auto leftover = LeftoverProblem(fileName, bytes.size(), read)) {
        out << "error: " << *leftover << "\n";
        ok = false;
    }
    // Notes do not touch ok, so a script with unchecked quest objects can still pass.
    for (const std::string& note : UncheckedQuestObjects(onBoard)) out << "note: " << note << "\n";
    out << (ok ? "OK\n" : "FAILED\n");
    return ok;
}

}  // namespace korv::dataexport
