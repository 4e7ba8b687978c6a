/*
 * Fills one challenge line and, if the challenge was completed in this battle, plays its change
 * from steel to gold. Init decides between the two cases of completed now and completed earlier,
 * sets the plate, icons and reward cells, and prepares hidden effects for the first case.
 * StartCompleteAnimation then shows the effect and starts the background's animation, whose
 * messages reveal the complete icon and finally run the caller's callback. Init has to come first,
 * since it sets _isCompleteNow and picks the icon set that the later steps use.
 */
#include "legacy/battle/VictoryChallengeUI.h"

#include "account/AccountData.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/battle/MissionObjectivesUI.h"
#include "legacy/widgets/ShownObject.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::engine {
// Describes the three references of an icon set as a record, so that each set can be registered as
// a single field of the component.
template <>
struct FieldCodec<VictoryChallengeUI::CompleteIconUI> : RecordCodec<VictoryChallengeUI::CompleteIconUI> {
    using C = VictoryChallengeUI::CompleteIconUI;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("completeIcon", &C::completeIcon),
                                                 Member("completeIconBack", &C::completeIconBack),
                                                 Member("incompleteIconBack", &C::incompleteIconBack)};
        return members;
    }
};
}  // namespace korv::engine

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// Showing a set turns on both backs at once; SetCompleteBackVisible has to follow to leave just
// one of them.
void VictoryChallengeUI::CompleteIconUI::SetVisible(bool visible) const {
    SetShown(completeIcon, visible);
    SetShown(completeIconBack, visible);
    SetShown(incompleteIconBack, visible);
}

void VictoryChallengeUI::CompleteIconUI::SetCompleteBackVisible(bool complete) const {
    SetShown(completeIconBack, complete);
    SetShown(incompleteIconBack, !complete);
}

void VictoryChallengeUI::RegisterType() {
    using V = VictoryChallengeUI;
    engine::ComponentTypes::Register<V>("OldToolkit.VictoryChallengeUI")
        .Field("text", &V::text)
        .Field("mainMissionIcons", &V::mainMissionIcons)
        .Field("additionalMissionIcons", &V::additionalMissionIcons)
        .Field("rewardsContainer", &V::rewardsContainer)
        .Field("rewardsUI", &V::rewardsUI)
        .Field("background", &V::background)
        .Field("completeEffectPrefab", &V::completeEffectPrefab)
        .Field("completeIconEffectPrefab", &V::completeIconEffectPrefab)
        .Field("goldPlateSpriteName", &V::goldPlateSpriteName)
        .Field("steelPlateSpriteName", &V::steelPlateSpriteName)
        .Field("steelToGoldChangeSound", &V::steelToGoldChangeSound)
        .Field("skullAppearSound", &V::skullAppearSound)
        .Message("OnEndCompleteAnimation", &V::OnEndCompleteAnimation)
        .Message("OnEnableCompleteIcon", &V::OnEnableCompleteIcon);
}

void VictoryChallengeUI::SetPlate(bool gold) {
    if (background) background->spriteName = gold ? goldPlateSpriteName : steelPlateSpriteName;
}

void VictoryChallengeUI::Init(const KorvaneServer::QuestEvents::QuestEventManager* eventManager, const QuestEvent* e,
                              bool isMainMission) {
    _questEvent = e;
    if (!e || !e->IsChallenge()) return;
    // Points at a member of this component, so it stays valid as long as the line does.
    _completeIcons = isMainMission ? &mainMissionIcons : &additionalMissionIcons;
    mainMissionIcons.SetVisible(isMainMission);
    additionalMissionIcons.SetVisible(!isMainMission);
    const bool victory = e->IsVictoryQuest();
    if (text)
        text->SetText(victory ? LocalizationUtils::LocalizeText("label_mission_complete") : ObjectiveUI::LocalizedText(e->GetTextId()));
    const auto* account = ServerRequest::account();
    const bool done = account && account->IsChallengeCompleted(e->challengeId);
    bool now = done && e->IsComplete();
    // A victory challenge that was already completed when the mission began would also pass the
    // test above. The manager's flag takes it out, and it then counts as completed earlier.
    if (victory && !e->IsReusable() && eventManager) now = now && !eventManager->isVictoryChallengeCompletedOnInit;
    _isCompleteNow = now;
    // Example: a one-time challenge the account has completed, but not in this battle, gives now
    // false and earlier true, so it starts gold. A reusable one is never shown as completed
    // earlier and starts steel.
    const bool earlier = done && !e->IsReusable() && !now;
    SetPlate(earlier);
    _completeIcons->SetCompleteBackVisible(earlier);
    // For a challenge completed now the icon stays hidden here, as OnEnableCompleteIcon brings it
    // in during the animation.
    SetShown(_completeIcons->completeIcon, earlier);
    const RewardUI::Rewards rewards = e->GetRewards();
    // Storage for the drawn rows. It has to outlive the loop below, because `drawn` may point into
    // it.
    RewardUI::Rewards precalc;
    const RewardUI::Rewards* drawn = RewardUI::PrecalculatedRows(eventManager, e->challengeId, precalc);
    for (const auto& cell : rewardsUI)
        if (cell) cell->SetRewards(&rewards, e->IsReusable(), e->IsReusable(), drawn);
    // Laid out after the cells are filled, because a cell without rows hides itself.
    if (rewardsContainer) rewardsContainer->Reposition();
    // Rewards are shown only for a challenge completed in this battle; otherwise the line is
    // finished here and no effects are created.
    if (!_isCompleteNow) {
        if (rewardsContainer) rewardsContainer->gameObject()->SetActive(false);
        return;
    }
    engine::World& world = engine::World::Current();
    if (completeEffectPrefab && background) {
        _completeEffect = world.Instantiate(completeEffectPrefab.get(), background->transform());
        _completeEffect->SetName(completeEffectPrefab->name());
        // Waits inactive until StartCompleteAnimation shows it.
        _completeEffect->SetActive(false);
    }
    if (engine::GameObject* icon = _completeIcons->completeIcon.get()) {
        // The effect is a child of the icon, so although it is set active it appears only when the
        // icon does.
        if (completeIconEffectPrefab) world.Instantiate(completeIconEffectPrefab.get(), icon->transform())->SetActive(true);
        icon->SetActive(false);
    }
}

void VictoryChallengeUI::StartCompleteAnimation(std::function<void()> onEndAnimation) {
    // The callback is dropped without being called in this case, so a caller that waits for it
    // should check isCompleteNow first.
    if (!_isCompleteNow) return;
    _onEndAnimation = std::move(onEndAnimation);
    SetShown(_completeEffect, true);
    SetPlate(true);
    // Play returns at once; the callback stored above runs only when OnEndCompleteAnimation is
    // called.
    if (background)
        if (auto* animation = background->GetComponent<engine::Animation>()) animation->Play();
    if (steelToGoldChangeSound) steelToGoldChangeSound->Play();
    if (_completeIcons) _completeIcons->SetCompleteBackVisible(true);
}

void VictoryChallengeUI::OnEnableCompleteIcon() {
    if (_completeIcons) SetShown(_completeIcons->completeIcon, true);
    if (skullAppearSound) skullAppearSound->Play();
}

void VictoryChallengeUI::OnEndCompleteAnimation() {
    // Taken out of the member before the call, so the callback may start another animation and
    // store a new one, and a repeated end message does nothing.
    std::function<void()> callback = std::move(_onEndAnimation);
    _onEndAnimation = nullptr;
    if (callback) callback();
}
