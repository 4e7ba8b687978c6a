#pragma once
// One challenge line of the older after-mission screen: a steel plate, or a
// gold one for a challenge completed in an earlier battle, with its complete
// icons and reward cells; a challenge completed in this battle turns from
// steel to gold through the background's animation, which calls the two
// hooks below.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "legacy/battle/RewardUI.h"

namespace korv::engine {
class GameObject;
class UIGrid;
class UILabel;
class UIPlaySound;
class UISprite;
}  // namespace korv::engine
namespace KorvaneServer::QuestEvents {
class QuestEvent;
class QuestEventManager;
}  // namespace KorvaneServer::QuestEvents

class VictoryChallengeUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using RewardUI = ::RewardUI;
    using QuestEvent = KorvaneServer::QuestEvents::QuestEvent;
    struct CompleteIconUI {
        Ref<korv::engine::GameObject> completeIcon, completeIconBack, incompleteIconBack;
        void SetVisible(bool visible) const;
        void SetCompleteBackVisible(bool complete) const;
    };
    static void RegisterType();

    Ref<korv::engine::UILabel> text;
    CompleteIconUI mainMissionIcons, additionalMissionIcons;
    Ref<korv::engine::UIGrid> rewardsContainer;
    std::vector<Ref<RewardUI>> rewardsUI;
    Ref<korv::engine::UISprite> background;
    korv::engine::TemplateRef<korv::engine::GameObject> completeEffectPrefab, completeIconEffectPrefab;
    std::string goldPlateSpriteName, steelPlateSpriteName;
    Ref<korv::engine::UIPlaySound> steelToGoldChangeSound, skullAppearSound;

    // Nothing beyond keeping the event unless it is a challenge.
    void Init(const KorvaneServer::QuestEvents::QuestEventManager* eventManager, const QuestEvent* e, bool isMainMission);
    // Only for a challenge completed in this battle.
    void StartCompleteAnimation(std::function<void()> onEndAnimation);
    void OnEndCompleteAnimation();
    void OnEnableCompleteIcon();
    const QuestEvent* questEvent() const { return _questEvent; }
    bool isCompleteNow() const { return _isCompleteNow; }
    korv::engine::GameObject* CompleteEffect() const { return _completeEffect.get(); }

private:
    void SetPlate(bool gold);

    const QuestEvent* _questEvent = nullptr;
    bool _isCompleteNow = false;
    std::function<void()> _onEndAnimation;
    const CompleteIconUI* _completeIcons = nullptr;
    Ref<korv::engine::GameObject> _completeEffect;
};
