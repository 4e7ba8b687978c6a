#include "tools/data/BattleFileChecks.h"

#include <memory>

#include "core/Log.h"
#include "core/Stream.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/QuestValueRanges.h"
#include "tools/data/DataCheck.h"
#include "tools/data/SavedGameRecord.h"

namespace korv::dataexport {

namespace {

using KorvaneServer::QuestEvents::QuestEventManager;

Bytes FromHex(const std::string& hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    Bytes bytes;
    for (size_t n = 0; n + 1 < hex.size(); n += 2)
        bytes.push_back(static_cast<uint8_t>(digit(hex[n]) * 16 + digit(hex[n + 1])));
    return bytes;
}

// What a battle does not change of a script: its events' names and ids, and their
// effects with their parameters, in order.
std::string EventSignature(const QuestEventManager& script) {
    std::string signature;
    for (const auto& event : script.GetEvents()) {
        signature += event->name + "#" + std::to_string(event->GetId()) + "(";
        for (const auto& effect : event->GetEffects()) {
            signature += std::to_string(static_cast<int32_t>(effect->type()));
            for (const auto& [key, value] : effect->parameters)
                signature += " " + std::to_string(key) + "=" +
                             (std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                                          : std::to_string(std::get<int32_t>(value)));
            signature += ";";
        }
        signature += ")";
    }
    return signature;
}

}  // namespace

std::unique_ptr<QuestEventManager> ReadMissionScript(std::span<const uint8_t> bytes, size_t* read) {
    auto script = std::make_unique<QuestEventManager>(nullptr, nullptr);
    SpanStream stream(bytes);
    script->Load(stream);
    if (read) *read = static_cast<size_t>(stream.Position());
    return script;
}

std::optional<std::string> LeftoverProblem(const std::string& fileName, size_t length, size_t read) {
    if (read >= length) return std::nullopt;
    return LeftoverError(fileName, length - read);
}

std::vector<std::string> MissionScriptProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                               int32_t teamCount, size_t* read) {
    if (bytes.empty()) return {fileName + ": empty: a battle without its mission script can end only in a defeat"};
    std::unique_ptr<QuestEventManager> script;
    try {
        script = ReadMissionScript(bytes, read);
    } catch (const std::exception& e) {
        return {fileName + ": " + Log::ToString(e)};
    }
    std::vector<std::string> problems;
    for (const std::string& problem : KorvaneServer::QuestEvents::QuestValueProblems(*script, teamCount))
        problems.push_back(fileName + ": " + problem);
    return problems;
}

std::vector<std::string> SavedBattleProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                             std::span<const uint8_t> missionScript, size_t* read) {
    constexpr int32_t LAST = KorvaneServer::ServerGameLogic::SAVE_VERSION;
    if (bytes.empty()) return {fileName + ": empty"};
    if (bytes[0] < 1 || bytes[0] > LAST)
        return {fileName + ": Saved battle: version " + std::to_string(bytes[0]) +
                " is not one this reader knows (1 to " + std::to_string(LAST) + ")"};
    Json record;
    try {
        record = SavedGameToJson(bytes);
        if (read) *read = SavedGameFromJson(record, fileName).size();
    } catch (const std::exception& e) {
        return {fileName + ": " + Log::ToString(e)};
    }
    std::vector<std::string> problems;
    const Json& units = record["board"]["units"];
    if (units.empty()) problems.push_back(fileName + ": no unit on the board: a battle without units cannot go on");
    const int32_t diedHero = record["diedHeroId"].get<int32_t>();
    for (const Json& unit : units) {
        const int32_t id = unit["id"].get<int32_t>(), health = unit["health"].get<int32_t>();
        if (health < 0 && id != diedHero)
            problems.push_back(fileName + ": unit " + std::to_string(id) + " has health " + std::to_string(health) +
                               ": only the dead hero kept for a revive is below 0");
    }
    if (missionScript.empty()) return problems;
    try {
        const Bytes saved = FromHex(record["board"]["missionScript"].get<std::string>());
        if (EventSignature(*ReadMissionScript(saved)) != EventSignature(*ReadMissionScript(missionScript)))
            problems.push_back(fileName + ": its mission script holds other events than the mission's own: "
                               "a saved battle of another mission");
    } catch (const std::exception& e) {
        problems.push_back(fileName + ": the mission's own script does not read to compare with: " +
                           Log::ToString(e));
    }
    return problems;
}

}  // namespace korv::dataexport
