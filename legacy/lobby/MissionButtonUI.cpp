/*
 * Turns the account's progress on a mission into the set of images to show. The first Configure
 * decides whether the button is visible and sums up the challenges; the second only maps that
 * summary to images and can be called directly with known values.
 */
#include "legacy/lobby/MissionButtonUI.h"

#include "account/AccountData.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "legacy/widgets/ShownObject.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::MissionsDB;

void MissionButtonUI::RegisterType() {
    using M = MissionButtonUI;
    engine::ComponentTypes::Register<M>("OldToolkit.MissionButtonUI")
        .Field("imageKey", &M::imageKey)
        .Field("imagePrimary", &M::imagePrimary)
        .Field("imageOptional", &M::imageOptional)
        .Field("imageFinished", &M::imageFinished)
        .Field("imageFinishedAll", &M::imageFinishedAll)
        .Field("currentMissionGlow", &M::currentMissionGlow);
}

void MissionButtonUI::Configure(const KorvaneServer::GameData::AccountData& account, int32_t missionId, bool isOnMap) {
    // Hidden first, so that every early return below leaves the button hidden, even if it showed
    // another mission before.
    gameObject()->SetActive(false);
    if (missionId == 0) return;
    const auto* mission = MissionsDB::TryGet(missionId);
    if (!mission || !account.IsMissionAvailable(*mission)) return;
    // With one of three challenges done this ends as completed true, allCompleted false. With no
    // challenges allCompleted stays true, which is why the images test completed as well.
    bool completed = false, allCompleted = true;
    for (int32_t challenge : ChallengesDB::GetChallenges(missionId)) {
        const bool done = account.IsChallengeCompleted(challenge);
        completed = completed || done;
        allCompleted = allCompleted && done;
    }
    if (mission->isKeyMission && completed) return;
    gameObject()->SetActive(true);
    // The key flag wins when a mission is marked both key and main.
    const MissionType type = mission->isKeyMission ? MissionType::Key : mission->isMainMission ? MissionType::Primary : MissionType::Optional;
    Configure(type, completed, allCompleted, isOnMap);
}

// A primary mission shows its image once any challenge is done and the glow before that, never
// both. The two finished marks also exclude each other, and neither shows while nothing is done.
void MissionButtonUI::Configure(MissionType type, bool completed, bool allCompleted, bool) {
    SetShown(imageOptional, type == MissionType::Optional);
    SetShown(imagePrimary, type == MissionType::Primary && completed);
    SetShown(currentMissionGlow, type == MissionType::Primary && !completed);
    SetShown(imageKey, type == MissionType::Key);
    SetShown(imageFinished, completed && !allCompleted);
    SetShown(imageFinishedAll, completed && allCompleted);
}
