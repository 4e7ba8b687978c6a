#pragma once
// One challenge row of the after-mission screen: the challenge's text, its
// complete icons (the main mission's set or the additional missions' one), a
// steel plate that turns gold when the challenge was completed in this battle
// (gold from the start for one completed earlier), and its reward cells.
// Rows appear one after another; a row completed now plays its completion
// animation, which calls the hooks below, and then tells the screen.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::QuestEvents {
class QuestEvent;
class QuestEventManager;
}  // namespace KorvaneServer::QuestEvents

namespace KorvaneCommon::UI {

class PlayAudioOnEvent;
class RewardContainerUI;

class VictoryChallengeUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using QuestEvent = KorvaneServer::QuestEvents::QuestEvent;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using RewardItems = std::vector<KorvaneServer::GameData::RewardItemData>;
    using RewardType = KorvaneServer::GameData::RewardType;

    // The icons of one mission kind.
    struct CompleteIconUI {
        Ref<korv::engine::GameObject> _completeIcon, _completeIconBack, _incompleteIconBack;
        void SetVisible(bool visible) const;
        // The complete back when complete, the incomplete back otherwise.
        void SetCompleteBackVisible(bool complete) const;
    };

    static inline const std::string ANIMATION_APPEAR_STATE = "AppearVictoryChallenge";
    static void RegisterType();

    // Set in the scene.
    Ref<korv::engine::Text> _text;
    CompleteIconUI _mainMissionIcons, _additionalMissionIcons;
    Ref<korv::engine::RectTransform> _rewardsContainer;
    // The row's cells are copies of it.
    korv::engine::TemplateRef<RewardContainerUI> _rewardContainerPrefab;
    Ref<korv::engine::Image> _background;
    Ref<korv::engine::GameObject> _animationComplete;
    Ref<korv::engine::GameObject> _completeEffectPrefab;
    Ref<korv::engine::GameObject> _completeIconEffectPrefab;
    std::string _goldPlateSprite, _steelPlateSprite;
    Ref<PlayAudioOnEvent> _steelToGoldChangeSound, _skullAppearSound;

    void Awake() override;
    // An event that is no challenge leaves the row as it was.
    void Init(const QuestEventManager* eventManager, const QuestEvent* questEvent, bool isMainMission,
              std::function<void()> completeAnimationCallback);
    void SetAppearDelay(float seconds) { _appearAnimationDelay = seconds; }
    void SetAppearSecondDelay(float seconds) { _appearAnimationSecondDelay = seconds; }
    void StartAppearAnimation();
    // Only for a row completed now.
    void StartCompleteAnimation();

    // Hooks of the row's animations.
    void OnCompleteAppearAnimation() { StartCompleteAnimation(); }
    void OnEnableCompleteIcon();
    void OnEndCompleteAnimation();

    // The reward cells: the rows the player sees for the event (Init calls it).
    void SetupRewards(RewardItems items, bool isCompleted, bool isReusable, const RewardItems* precalculated);

    const QuestEvent* questEvent = nullptr;
    bool isCompleteNow = false;
    const std::vector<Ref<RewardContainerUI>>& RewardContainers() const { return _rewardContainers; }
    // The copy of the completion effect (null until a row completed now makes it).
    korv::engine::GameObject* CompleteEffect() const { return _completeEffect.get(); }
    bool IsGoldPlate() const;

    // Each distinct id with its count, in the order the ids first appear.
    static std::vector<std::pair<int32_t, int32_t>> ConvertRewardToDictionary(const std::vector<int32_t>& ids);

private:
    template <class Bundle>
    void SetupReward(const Bundle* bundle, int& index);
    void SetupRewardsOfType(const std::vector<int32_t>* values, RewardType type, int& index);
    void GrowTo(int count);
    void SetPlate(bool gold);
    static korv::engine::Routine AppearRoutine(Ref<VictoryChallengeUI> row);
    static korv::engine::Routine CompleteRoutine(Ref<VictoryChallengeUI> row);

    const CompleteIconUI* _completeIcons = nullptr;
    float _appearAnimationDelay = 0;
    float _appearAnimationSecondDelay = 0;
    Ref<korv::engine::Animator> _animator;
    std::function<void()> _completeAnimationCallback;
    std::vector<Ref<RewardContainerUI>> _rewardContainers;
    Ref<korv::engine::GameObject> _completeEffect;
};

}  // namespace KorvaneCommon::UI
