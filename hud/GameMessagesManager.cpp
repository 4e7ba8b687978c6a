/*
 * Presents one mission event at a time, choosing the hero dialog, the text pop-up or the reward
 * pop-up by the event's dynamic type. Awake creates the two pop-ups, and the showing, closing and
 * state queries work on those instances, so it has to run before a pop-up can appear. The quest
 * manager passed to Init supplies the wave counter and the challenges behind rewards. Reward
 * pop-ups are handed to the GameUI found among the parents, which does the actual showing.
 */
#include "hud/GameMessagesManager.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "data/tables/CharactersDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hud/GameMessageUI.h"
#include "hud/GameUI.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
namespace Events = KorvaneServer::GameEvents;
using KorvaneServer::GameData::CharactersDB;

namespace {

// The script's global parameter that counts a survival arena's waves.
constexpr const char* ARENA_WAVE = "ArenaWave";

// Tests the hierarchy and not just the object's own flag, so a pop-up under an inactive parent
// does not count as shown. A null pointer gives false.
bool ActiveAndEnabled(const engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy() && b->enabled(); }

}  // namespace

void GameMessagesManager::RegisterType() {
    engine::ComponentTypes::Register<GameMessagesManager>("GameMessagesManager")
        .Field("_popupsFxRoot", &GameMessagesManager::_popupsFxRoot)
        .Field("_heroDialog", &GameMessagesManager::_heroDialog)
        .Field("_popupMessage", &GameMessagesManager::_popupMessage)
        .Field("_popupRewardMessage", &GameMessagesManager::_popupRewardMessage);
}

PopupFxUI* GameMessagesManager::PopupMessageFx() const { return _popupMessageInstance.get(); }
PopupRewardMessageUI* GameMessagesManager::PopupRewardMessage() const { return _popupRewardMessageInstance.get(); }
GameMessageUI* GameMessagesManager::HeroDialog() const { return _heroDialog.get(); }

void GameMessagesManager::Awake() {
    engine::World& world = engine::World::Current();
    // Without a dedicated root the pop-ups become children of this object.
    engine::Transform* root = _popupsFxRoot ? _popupsFxRoot.get() : transform();
    if (_popupMessage) {
        PopupFxUI* popup = world.Instantiate(_popupMessage.get(), root);
        // Deactivated straight away, so IsEnabled and IsAnimate do not report a pop-up that has
        // shown nothing yet.
        popup->gameObject()->SetActive(false);
        _popupMessageInstance = popup;
    }
    if (_popupRewardMessage) {
        PopupRewardMessageUI* popup = world.Instantiate(_popupRewardMessage.get(), root);
        popup->gameObject()->SetActive(false);
        _popupRewardMessageInstance = popup;
    }
}

// isFirstMessage matters only to the hero dialog, where it starts the reveal; the pop-up kinds
// ignore it.
void GameMessagesManager::Show(const GameEvent* e, bool isFirstMessage) {
    if (!e) return;
    if (const auto* line = dynamic_cast<const Events::GameMessageEvent*>(e)) {
        ShowHeroLine(*line, isFirstMessage);
    } else if (const auto* popup = dynamic_cast<const Events::GamePopupMessageEvent*>(e)) {
        if (PopupFxUI* fx = _popupMessageInstance.get()) fx->Show(nullptr, popup->text, true);
    } else if (const auto* wave = dynamic_cast<const Events::GameCurrentWaveMessageEvent*>(e)) {
        // This text comes already localized from GetPvEArenaWaveText, so the last argument is
        // false, unlike for the script's own pop-up text above.
        if (PopupFxUI* fx = _popupMessageInstance.get()) fx->Show(nullptr, GetPvEArenaWaveText(0, false, wave->finalWave), false);
    } else if (const auto* reward = dynamic_cast<const Events::GameRewardMessageEvent*>(e)) {
        ShowReward(*reward);
    }
}

void GameMessagesManager::ShowHeroLine(const Events::GameMessageEvent& e, bool isFirstMessage) {
    GameMessageUI* dialog = _heroDialog.get();
    if (!dialog) return;
    // Enabled before the speaker is looked up, so an unknown speaker still opens the dialog, with
    // the same reveal and message count as a known one.
    dialog->SetEnabled(true, isFirstMessage);
    const auto* character = CharactersDB::TryGet(e.characterId);
    if (!character) {
        // A speaker the table lacks: the empty dialog, not the last speaker's portrait and line.
        dialog->SetPortrait("");
        dialog->SetNameAndText("", "");
        return;
    }
    dialog->SetPortrait(character->portrait);
    dialog->SetNameAndText(character->name, e.text);
}

std::optional<GameMessagesManager::RewardMessage> GameMessagesManager::RewardMessageOf(
    const Events::GameRewardMessageEvent& e) const {
    if (!_questManager) {
        Log::Error(NO_QUEST_MANAGER_ERROR);
        return std::nullopt;
    }
    RewardMessage message;
    // Ids below 1 stand for no challenge. The first event with a matching id is taken, and the
    // pointer kept is borrowed from the quest manager, so the result must not outlive that event.
    if (e.challengeId >= 1)
        for (const auto& event : _questManager->GetEvents())
            if (event->challengeId == e.challengeId) {
                message.questEvent = event.get();
                break;
            }
    // Stays false when no quest event was found, so such a reward is never treated as the final
    // one.
    const bool finalWave = message.questEvent && message.questEvent->IsVictoryQuest();
    const bool skulls = _questManager->IsSkullsArena();
    if (skulls || _questManager->IsArena()) {
        message.title = ARENA_REWARD_TITLE;
        // An ordinary arena's reward names the wave one below the counter: with ArenaWave at 5,
        // the delta of -1 gives wave 4. A victory quest gets the closing text, which has no
        // number.
        if (!skulls)
            message.text = GetPvEArenaWaveText(-1, true, finalWave);
        else if (message.questEvent)
            message.text = LocalizationUtils::LocalizeText(message.questEvent->GetTextId());
        // A skulls arena's reward whose challenge the script lacks keeps the pop-up's default text.
    } else {
        // The victory quest's reward shows on the battle-end screen.
        if (finalWave) return std::nullopt;
        message.title = REWARD_TITLE;
    }
    return message;
}

void GameMessagesManager::ShowReward(const Events::GameRewardMessageEvent& e) {
    const std::optional<RewardMessage> message = RewardMessageOf(e);
    if (!message) return;
    korv::client::GameUI* hud = gameObject()->GetComponentInParent<korv::client::GameUI>();
    if (!hud) return;
    // A missing text is passed on as an empty one, which the challenge pop-up replaces with its
    // default.
    const std::string text = message->text.value_or(std::string());
    // A found challenge takes precedence and the event's own reward list is then not used. With
    // neither a challenge nor rewards, nothing is shown.
    if (message->questEvent)
        hud->ShowChallengeCompletePopupMessage(message->questEvent, _popupRewardMessageInstance.get(), text, false, true,
                                               message->title);
    else if (!e.rewardsList.empty())
        hud->ShowRewardPopupMessage(e.rewardsList, _popupRewardMessageInstance.get(), text, false, true, message->title);
}

std::string GameMessagesManager::GetPvEArenaWaveText(int delta, bool isComplete, bool isFinalWave) const {
    if (isFinalWave)
        return LocalizationUtils::LocalizeText(isComplete ? "label_arena_challenge_complete" : "label_arena_final_wave");
    // Without a quest manager the counter is taken as 0.
    const int32_t base = _questManager ? _questManager->GetGlobalParameterValueByName(ARENA_WAVE) : 0;
    // The sum is made in 64 bits, so a counter near the 32-bit limit does not overflow in signed
    // arithmetic.
    const int32_t wave = static_cast<int32_t>(static_cast<int64_t>(base) + delta);
    std::string number = UtilitesCore::NumeralToRoman(wave);
    // An empty result means the number has no Roman form here, and decimal digits are used: wave 4
    // reads "IV", wave 21 reads "21".
    if (number.empty()) number = std::to_string(wave);
    return LocalizationUtils::LocalizeText(isComplete ? "label_arena_wave_complete" : "label_arena_wave_number", {number});
}

bool GameMessagesManager::IsEnabled() const {
    return (_heroDialog && _heroDialog->IsEnabled()) || ActiveAndEnabled(_popupMessageInstance.get()) ||
           ActiveAndEnabled(_popupRewardMessageInstance.get());
}

// Differs from IsEnabled only in the hero dialog, which stops counting once its reveal has ended.
// A pop-up counts as animating for as long as it is active.
bool GameMessagesManager::IsAnimate() const {
    return (_heroDialog && _heroDialog->IsAnimate()) || ActiveAndEnabled(_popupMessageInstance.get()) ||
           ActiveAndEnabled(_popupRewardMessageInstance.get());
}

void GameMessagesManager::SetEnabled(bool value) {
    // Enabling concerns the hero dialog alone and passes false for the first message, so no reveal
    // is started. Disabling goes on to close both pop-ups.
    if (_heroDialog) _heroDialog->SetEnabled(value, false);
    if (value) return;
    // The text effect is closed through its own end handler, while the reward pop-up is simply
    // deactivated.
    if (PopupFxUI* fx = _popupMessageInstance.get()) fx->OnEndAnimation();
    if (PopupRewardMessageUI* reward = _popupRewardMessageInstance.get()) reward->gameObject()->SetActive(false);
}

// Cuts short the hero dialog's reveal only; an active pop-up plays on, so IsAnimate can still be
// true afterwards.
void GameMessagesManager::EndAnimation() {
    if (_heroDialog) _heroDialog->EndAnimation();
}

}  // namespace KorvaneCommon::UI
