/*
 * Decides whether an engine can be saved now and lists what is wrong with a restored one.
 * RestoredBattleProblems passes the units' health to SavedUnitsProblems, then has
 * OtherMissionProblem read the mission's own script and compare the two by their event signatures.
 * The problems found come back as text, and an empty list or nullopt means none was found.
 */
#include "rules/engine/SavedBattleChecks.h"

#include <variant>

#include "core/Log.h"
#include "core/Stream.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer {

namespace {

using QuestEvents::QuestEventManager;

// What a battle does not change of a script: its events' names and ids, and their
// effects with their parameters, in order.
std::string EventSignature(const QuestEventManager& script) {
    // An event named Start with id 7 and one effect of type 2 with parameter 1 set to 5 gives
    // "Start#7(2 1=5;)". Since everything is appended in order, the same events in another order
    // give another signature.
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

bool IsSavePoint(const ServerGameLogic& engine) {
    const GameData::LevelData* level = engine.GetLevel();
    const ServerUnit* current = engine.GetCurrentUnit();
    // The level is tested here because the loop below reads its units.
    if (!level || !engine.IsStarted() || engine.IsGameEnded() || engine.HasQueuedWork()) return false;
    if (!current || !current->GetCell()) return false;
    for (const ServerUnit* unit : level->units) {
        if (!unit->GetCell() || !unit->IsTurnStateInRecord()) return false;
        // The ooze != unit test keeps an ooze from counting as a unit standing on itself.
        for (const ServerUnit* ooze : level->oozes)
            if (ooze != unit && unit->IsMovable() && ooze->GetCell() == unit->GetCell()) return false;
    }
    return true;
}

std::vector<std::string> SavedUnitsProblems(const std::vector<SavedUnitHealth>& units, int32_t diedHeroId) {
    std::vector<std::string> problems;
    if (units.empty()) problems.push_back("no unit on the board: a battle without units cannot go on");
    // With diedHeroId 5, unit 5 at -3 and unit 6 at 0 pass, while unit 7 at -1 is reported.
    for (const SavedUnitHealth& unit : units)
        if (unit.health < 0 && unit.id != diedHeroId)
            problems.push_back("unit " + std::to_string(unit.id) + " has health " + std::to_string(unit.health) +
                               ": only the dead hero kept for a revive is below 0");
    return problems;
}

std::unique_ptr<QuestEventManager> ReadMissionScript(std::span<const uint8_t> bytes, size_t* read) {
    auto script = std::make_unique<QuestEventManager>(nullptr, nullptr);
    korv::SpanStream stream(bytes);
    script->Load(stream);
    // Set only once Load has returned, so *read keeps its old value when the reader throws.
    if (read) *read = static_cast<size_t>(stream.Position());
    return script;
}

std::optional<std::string> OtherMissionProblem(const QuestEventManager& saved, std::span<const uint8_t> missionScript) {
    try {
        if (EventSignature(saved) == EventSignature(*ReadMissionScript(missionScript))) return std::nullopt;
    } catch (const std::exception& e) {
        // A script that fails to read becomes a problem sentence of its own, so the caller can
        // tell it from a script that reads but differs.
        return "the mission's own script does not read to compare with: " + Log::ToString(e);
    }
    return "its mission script holds other events than the mission's own: a saved battle of another mission";
}

std::vector<std::string> RestoredBattleProblems(const ServerGameLogic& engine, std::span<const uint8_t> missionScript) {
    // The engine must already have its board, which EndRegistration creates.
    const GameData::LevelData& level = *engine.GetLevel();
    std::vector<SavedUnitHealth> units;
    for (const ServerUnit* unit : level.units) units.push_back({unit->id, unit->health});
    std::vector<std::string> problems = SavedUnitsProblems(units, engine.DiedHero() ? engine.DiedHero()->id : 0);
    // Without a script on both sides there is nothing to compare, and the unit problems are the
    // whole answer.
    if (missionScript.empty() || !level.GetQuestEventManager()) return problems;
    if (std::optional<std::string> other = OtherMissionProblem(*level.GetQuestEventManager(), missionScript))
        problems.push_back(*other);
    return problems;
}

}  // namespace KorvaneServer
