// GameUI: the rage, overwatch and turn pop-up effects, and the reward pop-ups
// of challenges completed in the battle.
#include <string>
#include <utility>
#include <vector>

#include "battle/GameLogic.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hud/GameUI.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/SmoothValue.h"

namespace korv::client {

using KorvaneCommon::UI::PopupFxUI;
using KorvaneCommon::UI::PopupRewardMessageUI;

namespace {

// Plays the battle HUD's pop-up effects from instances that are created once, hidden, and shown
// again whenever they are needed. Registration binds the prefabs, MakePopupEffects turns them into
// instances, and the rage and overwatch calls go through PlayOrFinish, so a caller waiting for the
// end is released even without an effect. The turn pop-ups carry no callback and remember the last
// team shown. Challenge rewards take another path: they are looked up for the account and handed
// to a dialog the caller supplies.
PopupFxUI* MakeEffect(const engine::TemplateRef<PopupFxUI>& prefab, engine::Transform* root) {
    if (!prefab) return nullptr;
    PopupFxUI* effect = engine::World::Current().Instantiate(prefab.get(), root);
    effect->gameObject()->SetActive(false);
    return effect;
}

// Plays the effect with its end callback, or runs the callback at once without one.
void PlayOrFinish(PopupFxUI* effect, std::function<void()> onEndAnimation) {
    if (effect) {
        effect->Show(std::move(onEndAnimation), std::string(), false);
        return;
    }
    if (onEndAnimation) onEndAnimation();
}

}  // namespace

// RegisterType calls this, and it registers under the same "GameUI" name, so these fields belong
// to the same component. MakePopupEffects reads the prefabs bound here.
void GameUI::RegisterRagePopupFields() {
    // The rage bar's easing.
    SmoothValue::RegisterType();
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_rageBar", &GameUI::_rageBar)
        .Field("_popupRageFxPrefab", &GameUI::_popupRageFxPrefab)
        .Field("_popupOverwatchFxPrefab", &GameUI::_popupOverwatchFxPrefab)
        .Field("_popupYourTurnFxPrefab", &GameUI::_popupYourTurnFxPrefab)
        .Field("_popupEnemyTurnFxPrefab", &GameUI::_popupEnemyTurnFxPrefab);
}

// Runs from MakeDialogs during Awake. An unset prefab leaves its effect null, which the Show
// methods allow for. Each call makes new instances and replaces the stored references, so it is
// meant to run once per HUD.
void GameUI::MakePopupEffects(engine::Transform* root) {
    _popupRageFx = MakeEffect(_popupRageFxPrefab, root);
    _popupOverwatchFx = MakeEffect(_popupOverwatchFxPrefab, root);
    _popupYourTurnFx = MakeEffect(_popupYourTurnFxPrefab, root);
    _popupEnemyTurnFx = MakeEffect(_popupEnemyTurnFxPrefab, root);
}

PopupFxUI* GameUI::PopupRageFx() const { return _popupRageFx.get(); }
PopupFxUI* GameUI::PopupOverwatchFx() const { return _popupOverwatchFx.get(); }
PopupFxUI* GameUI::PopupYourTurnFx() const { return _popupYourTurnFx.get(); }
PopupFxUI* GameUI::PopupEnemyTurnFx() const { return _popupEnemyTurnFx.get(); }

// Without an effect the callback runs before this returns, so the caller must have its own state
// ready before calling.
void GameUI::ShowPopupRageFx(std::function<void()> onEndAnimation) {
    PlayOrFinish(_popupRageFx.get(), std::move(onEndAnimation));
}

void GameUI::ShowPopupOverwatchFx(std::function<void()> onEndAnimation) {
    PlayOrFinish(_popupOverwatchFx.get(), std::move(onEndAnimation));
}

// A repeated call for the same team is ignored: after team 1 has been shown, the calls 1, 2, 2
// play one more effect, for team 2. Both effects must exist, even though only one of them plays.
void GameUI::ShowPopupTeamTurnFx(int team) {
    PopupFxUI* ours = _popupYourTurnFx.get();
    PopupFxUI* theirs = _popupEnemyTurnFx.get();
    if (!ours || !theirs || team == _lastTeamPopupFx) return;
    GameLogic* battle = GameLogic::Get();
    // The && binds tighter than the ?:, so with no battle the enemy effect is chosen.
    PopupFxUI* effect = battle && battle->IsOurTeam(team) ? ours : theirs;
    effect->Show(nullptr, std::string(), false);
    // Stored only after showing, so a call that returned early for a missing effect does not count
    // as shown.
    _lastTeamPopupFx = team;
}

// A null event shows nothing, but a missing quest manager or account only leaves the reward list
// empty and the dialog still opens with its text.
void GameUI::ShowChallengeCompletePopupMessage(const KorvaneServer::QuestEvents::QuestEvent* questEvent,
                                               PopupRewardMessageUI* messageUI, const std::string& text, bool autohide,
                                               bool translate, const std::string& rewardTitle) {
    if (!questEvent) return;
    std::vector<KorvaneServer::GameData::RewardItemData> rewards;
    const KorvaneServer::GameData::AccountData* account = KorvaneServer::ServerRequest::account();
    if (const KorvaneServer::QuestEvents::QuestEventManager* script = QuestManager(); script && account)
        rewards = script->GetPrecalculatedChallengeRewardsForUserAndChallenge(account->id, questEvent->challengeId);
    ShowRewardPopupMessage(rewards, messageUI, text, autohide, translate, rewardTitle);
}

void GameUI::ShowRewardPopupMessage(const std::vector<KorvaneServer::GameData::RewardItemData>& rewardsList,
                                    PopupRewardMessageUI* messageUI, const std::string& text, bool autohide,
                                    bool translate, const std::string& rewardTitle) {
    // A message arriving after the end of the game or in a PvE arena is dropped, not kept for
    // later.
    if (_gameEnded || IsPveArena() || !messageUI) return;
    messageUI->ShowDialog(translate, text.empty() ? PopupRewardMessageUI::DEFAULT_TEXT_KEY : text, autohide);
    messageUI->ShowRewards(rewardsList, rewardTitle);
}

void GameUI::ShowPopupMessage(KorvaneCommon::NewUI::PopupMessageType popupType, const std::vector<std::string>& args) {
    if (_popupMessagerController) _popupMessagerController->ShowPopupMessage(popupType, args);
}

}  // namespace korv::client
