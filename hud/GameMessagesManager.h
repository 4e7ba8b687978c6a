#pragma once
// Shows one battle message of the mission script on the battle screen: a
// character's line in the hero dialog, a short text as a pop-up effect, the
// start of a survival-arena wave, or a challenge reward through the reward
// pop-up. The battle screen's message queue hands it one message at a time.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "rules/engine/GameEvents.h"

namespace korv::engine {
class Transform;
}
namespace KorvaneServer::QuestEvents {
class QuestEvent;
class QuestEventManager;
}  // namespace KorvaneServer::QuestEvents

namespace KorvaneCommon::UI {

class GameMessageUI;
class PopupFxUI;
class PopupRewardMessageUI;

class GameMessagesManager : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using GameEvent = KorvaneServer::GameEvents::GameEvent;
    using QuestEvent = KorvaneServer::QuestEvents::QuestEvent;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    static void RegisterType();

    static constexpr const char* NO_QUEST_MANAGER_ERROR = "GameMessagesManager:QuestManager==null!";
    static constexpr const char* ARENA_REWARD_TITLE = "label_promo_rewards_cash";
    static constexpr const char* REWARD_TITLE = "popup_reward_message_hint";

    // Parent of the two pop-ups made from the templates below.
    Ref<korv::engine::Transform> _popupsFxRoot;
    Ref<GameMessageUI> _heroDialog;
    // The templates of the text pop-up effect and of the reward pop-up.
    korv::engine::TemplateRef<PopupFxUI> _popupMessage;
    korv::engine::TemplateRef<PopupRewardMessageUI> _popupRewardMessage;

    // Makes the two pop-ups from their templates, inactive.
    void Awake() override;

    void Init(QuestEventManager* questManager) { _questManager = questManager; }
    QuestEventManager* QuestManager() const { return _questManager; }
    // Shows the message by its kind; nothing for none or another kind.
    void Show(const GameEvent* e, bool isFirstMessage);
    // A message is on screen.
    bool IsEnabled() const;
    void SetEnabled(bool value);
    // The hero dialog's reveal, or a pop-up, still plays.
    bool IsAnimate() const;
    void EndAnimation();
    // The wave line of a survival arena: the final wave's, or the current wave
    // ("ArenaWave" plus delta) as a Roman numeral up to XX, in decimal beyond.
    std::string GetPvEArenaWaveText(int delta, bool isComplete, bool isFinalWave) const;

    // How a reward message shows: the quest event of its challenge (none when
    // missing), the pop-up's title and its text (none: the pop-up's default).
    // None at all: the message shows nothing.
    struct RewardMessage {
        QuestEvent* questEvent = nullptr;
        std::string title;
        std::optional<std::string> text;
    };
    std::optional<RewardMessage> RewardMessageOf(const KorvaneServer::GameEvents::GameRewardMessageEvent& e) const;

    // The pop-ups made at creation.
    PopupFxUI* PopupMessageFx() const;
    PopupRewardMessageUI* PopupRewardMessage() const;
    GameMessageUI* HeroDialog() const;

private:
    void ShowHeroLine(const KorvaneServer::GameEvents::GameMessageEvent& e, bool isFirstMessage);
    void ShowReward(const KorvaneServer::GameEvents::GameRewardMessageEvent& e);

    QuestEventManager* _questManager = nullptr;
    Ref<PopupFxUI> _popupMessageInstance;
    Ref<PopupRewardMessageUI> _popupRewardMessageInstance;
};

}  // namespace KorvaneCommon::UI
