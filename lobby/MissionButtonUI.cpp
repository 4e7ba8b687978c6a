/*
 * Turns an account and a mission id into the look of one mission button. The account overload of
 * Configure hides the object, works out the mission's type and progress from the mission and
 * challenge tables, and passes them to the second, virtual overload, which sets the images and the
 * input. When the first overload returns before that hand-over, the images keep their earlier
 * state on a hidden object.
 */
#include "lobby/MissionButtonUI.h"

#include "account/AccountData.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void MissionButtonUI::RegisterType() {
    engine::ComponentTypes::Register<MissionButtonUI>("MissionButtonUI")
        .Field("_imageKey", &MissionButtonUI::_imageKey)
        .Field("_imagePrimary", &MissionButtonUI::_imagePrimary)
        .Field("_imageOptional", &MissionButtonUI::_imageOptional)
        .Field("_imageFinished", &MissionButtonUI::_imageFinished)
        .Field("_imageFinishedAll", &MissionButtonUI::_imageFinishedAll)
        .Field("_currentMissionGlow", &MissionButtonUI::_currentMissionGlow)
        .Field("_missionId", &MissionButtonUI::_missionId)
        .Field("_disableForNewTutorial", &MissionButtonUI::_disableForNewTutorial)
        .Field("_disableForOldTutorial", &MissionButtonUI::_disableForOldTutorial)
        .Field("_buttonCanvasGroup", &MissionButtonUI::_buttonCanvasGroup)
        .Field("_deactivatedAlpha", &MissionButtonUI::_deactivatedAlpha)
        .Field("_gameButtonUi", &MissionButtonUI::_gameButtonUi);
}

bool MissionButtonUI::Configure(const KorvaneServer::GameData::AccountData& account, int32_t missionId, bool isOnMap) {
    gameObject()->SetActive(false);
    // Id 0 stands for no mission; the button stays hidden and _missionId keeps its earlier value.
    if (missionId == 0) return false;
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::TryGet(missionId);
    _missionId = missionId;
    // A mission the table lacks stays hidden: nothing about it can be shown.
    if (!mission) return false;
    // With three challenges and one done, completed is true and allCompleted false, which gives
    // the partly finished image. With no challenges the loop leaves false and true, and neither
    // finished image shows because both need completed.
    bool completed = false, allCompleted = true;
    for (int32_t challenge : KorvaneServer::GameData::ChallengesDB::GetChallenges(missionId)) {
        if (account.IsChallengeCompleted(challenge))
            completed = true;
        else
            allCompleted = false;
    }
    if (mission->isKeyMission && completed) return false;
    gameObject()->SetActive(true);
    // The key flag is tested first, so a mission marked both key and main counts as Key.
    const MissionType type = mission->isKeyMission    ? MissionType::Key
                             : mission->isMainMission ? MissionType::Primary
                                                      : MissionType::Optional;
    const bool available = account.IsMissionAvailable(*mission);
    Configure(type, completed, allCompleted, isOnMap, available);
    return available;
}

void MissionButtonUI::Configure(MissionType type, bool completed, bool allCompleted, bool, bool isAvailible) {
    auto show = [](const engine::Ref<engine::GameObject>& o, bool visible) {
        if (o) o->SetActive(visible);
    };
    show(_imageOptional, type == MissionType::Optional);
    // A main mission shows either this image or the glow, not both: the glow needs it to be open
    // and without a completed challenge, and this condition is the exact opposite.
    show(_imagePrimary, type == MissionType::Primary && (completed || !isAvailible));
    show(_currentMissionGlow, type == MissionType::Primary && !completed && isAvailible);
    show(_imageKey, type == MissionType::Key);
    show(_imageFinished, completed && !allCompleted);
    show(_imageFinishedAll, completed && allCompleted);
    if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) {
        // Alpha changes only the look; the two flags below are what stop a dimmed button from
        // taking clicks.
        group->alpha = isAvailible ? 1.0f : _deactivatedAlpha;
        group->interactable = isAvailible;
        group->blocksRaycasts = isAvailible;
    }
}

}  // namespace KorvaneCommon::UI
