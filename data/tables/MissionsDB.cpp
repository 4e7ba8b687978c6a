/*
 * Describes the mission rows, finds the highest chapter and orders the campaign missions into a
 * chain. The chain follows each mission's first opening challenge to the mission that owns it, so
 * the challenges table must be loaded before the chain is first requested. The finished chain is
 * cached until the missions table is cleared; if building it throws, nothing is cached and the
 * next call tries again.
 */
#include "data/tables/MissionsDB.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "data/tables/ChallengesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& MissionData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<MissionData, AbstractData>("MissionData", "KorvaneServer.GameData.MissionData")
            .Field<&MissionData::sceneName>("sceneName", 1, "scene_name")
            .Field<&MissionData::requiredChallenge>("requiredChallenge", 2, "required_challenge")
            .Field<&MissionData::requiredChallenge2>("requiredChallenge2", 3, "required_challenge2")
            .Field<&MissionData::isMainMission>("isMainMission", 4, "is_main_mission")
            .Field<&MissionData::isKeyMission>("isKeyMission", 5, "is_key_mission")
            .Field<&MissionData::forcedMateId>("forcedMateId", 6, "forced_mate_id")
            .Field<&MissionData::minCreepsLevel>("minCreepsLevel", 7, "min_creeps_level")
            .Field<&MissionData::maxCreepsLevel>("maxCreepsLevel", 8, "max_creeps_level")
            .Field<&MissionData::chapter>("chapter", 9, "chapter")
            .Field<&MissionData::noMates>("noMates", 10, "no_mates")
            .Field<&MissionData::lobbyIndex>("lobbyIndex", 11, "lobby_index")
            .Field<&MissionData::optionalNpcDataId>("optionalNpcDataId", 12, "optional_npc_data_id")
            .Field<&MissionData::lobbyDialogs>("lobbyDialogs", 13, "not_available_actions_in_lobby")
            .Field<&MissionData::missionType>("missionType", 14, "mission_type")
            .Field<&MissionData::energyCost>("energyCost", 15, "energy_cost")
            .Field<&MissionData::killsLimit>("killsLimit", 16, "kills_limit")
            .Build();
    return info;
}

const std::vector<int32_t>& MissionsDB::GetMissionsChain() {
    if (!_missionsChain) _missionsChain = CreateMissionsChain();
    return *_missionsChain;
}

int32_t MissionsDB::GetChaptersAmount() {
    if (Count() == 0) throw korv::InvalidOperationException(FullName() + " has no missions: no chapter count");
    // Starting from a real row rather than 0 keeps the result right even if every chapter is
    // negative.
    int32_t chapters = (*Iterator().begin())->chapter;
    for (const MissionData* mission : Iterator()) chapters = std::max(chapters, mission->chapter);
    return chapters;
}

void MissionsDB::OnClear() {
    // References handed out by GetMissionsChain end here. The raised generation tells holders of
    // other derived data to rebuild it.
    _missionsChain.reset();
    ++_generation;
}

std::vector<int32_t> MissionsDB::CreateMissionsChain() {
    std::vector<int32_t> result;
    korv::HashSet<int32_t> added;
    // The filter picks only the starting points. A mission they depend on joins the chain whatever
    // its type, and one without an opening challenge gets in only this way. The second opening
    // challenge does not affect the order.
    for (const MissionData* mission : Iterator())
        if (mission->requiredChallenge != 0 && mission->missionType == MissionData::MissionType::PveCampaign)
            AddMissionRecursively(result, added, *mission);
    return result;
}

namespace {

std::string DescribeMission(const MissionData& mission) {
    return "mission " + std::to_string(mission.id) + " (\"" + mission.sceneName + "\")";
}

// The missions on the way, from the first needing a challenge of the second and
// so on, back to the repeated one.
[[noreturn]] void ThrowCycle(const std::vector<const MissionData*>& path, const MissionData& repeated) {
    // Leaves out the missions that merely lead into the cycle. For a path of 1, 2, 3 where 3 needs
    // 2 again, the text starts at 2: 2 needs 3, which needs 2. The caller has already found the
    // repeated mission on the path, so the search succeeds.
    auto first = std::find(path.begin(), path.end(), &repeated);
    std::string text = "The opening challenges of the missions form a cycle: ";
    for (auto it = first; it != path.end(); ++it)
        text += DescribeMission(**it) + (it == first ? " needs a challenge of " : ", which needs a challenge of ");
    throw korv::InvalidDataException(text + DescribeMission(repeated));
}

}  // namespace

// Puts the mission into the chain right after the mission whose challenge opens
// it, adding that one first when it is not there yet. The missions waiting for
// the one they need are kept on an explicit path, so that a long chain cannot
// exhaust the call stack and a cycle is found rather than followed forever.
void MissionsDB::AddMissionRecursively(std::vector<int32_t>& result, korv::HashSet<int32_t>& added,
                                       const MissionData& mission) {
    // Each entry on the path waits for the one after it. If 3 needs 2 and 2 needs 1, the path
    // grows to 3, 2, 1; then 1 is placed, 2 goes after it and 3 after that, giving 1, 2, 3.
    std::vector<const MissionData*> path = {&mission};
    while (!path.empty()) {
        const MissionData& current = *path.back();
        // True when the starting mission was already placed as a requirement of an earlier one;
        // placing it again would duplicate it.
        if (added.Contains(current.id)) {
            path.pop_back();
            continue;
        }
        if (current.requiredChallenge != 0) {
            const int32_t previousId = ChallengesDB::Get(current.requiredChallenge)->sceneId;
            if (!added.Contains(previousId)) {
                const MissionData* previous = Get(previousId);
                // The check comes before the push, since a mission already waiting on the path can
                // never be placed. A mission opened by its own challenge is caught this way too.
                if (std::find(path.begin(), path.end(), previous) != path.end()) ThrowCycle(path, *previous);
                path.push_back(previous);
                // The current mission stays on the path and is looked at again once the one it
                // needs has been placed.
                continue;
            }
            // An id enters the added set only after it is in the result, so this search finds it
            // and position + 1 is a valid place to insert.
            auto position = std::find(result.begin(), result.end(), previousId);
            // Inserting directly behind the needed mission puts later siblings first: with 1, 2 in
            // the chain, a mission 3 that also needs 1 gives 1, 3, 2. Each mission still follows
            // the one it needs.
            result.insert(position + 1, current.id);
        } else {
            result.push_back(current.id);
        }
        added.Add(current.id);
        path.pop_back();
    }
}

}  // namespace KorvaneServer::GameData
