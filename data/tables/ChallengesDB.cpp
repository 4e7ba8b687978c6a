/*
 * Maps the columns of a challenge row and keeps a list of challenge ids per mission. Loading and
 * lookup both go through ListOf, so whichever comes first creates the list and the other shares
 * it.
 */
#include "data/tables/ChallengesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& ChallengeData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<ChallengeData, AbstractData>("ChallengeData", "KorvaneServer.GameData.ChallengeData")
            .Field<&ChallengeData::sceneId>("sceneId", 1, "scene_id")
            .Field<&ChallengeData::name>("name", 2, "name")
            .Build();
    return info;
}

const std::vector<int32_t>& ChallengesDB::GetChallenges(int32_t missionId) { return ListOf(missionId); }

std::vector<int32_t>& ChallengesDB::ListOf(int32_t missionId) {
    if (auto* list = _challengesByMission.Find(missionId)) return **list;
    auto list = std::make_unique<std::vector<int32_t>>();
    // Taken before the move, which leaves the local pointer null; the vector itself stays at the
    // same address.
    std::vector<int32_t>& stored = *list;
    _challengesByMission.Add(missionId, std::move(list));
    return stored;
}

void ChallengesDB::ItemAdded(ChallengeData& item) { ListOf(item.sceneId).push_back(item.id); }

void ChallengesDB::OnClear() {
    for (auto& [missionId, list] : _challengesByMission) list->clear();
    _challengesByMission.Clear();
    // Adding rows does not change this number.
    ++_generation;
}

}  // namespace KorvaneServer::GameData
