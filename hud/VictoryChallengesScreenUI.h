#pragma once
// The after-mission screen of missions that are neither campaign missions,
// arenas nor PvP: the mission's challenges appear row by row and those
// completed in this battle pay their cash into the frame's cash panel; then
// the mission's reward cards, then the cards won at random from challenges,
// and at last the fade out of the level. One step a Continue (the frame's
// right button, Escape, a tap on a card); an empty card step is passed over.
// The account's cash is shown from the balance before the mission and ends
// as it was when the screen opened.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "hud/CardUI.h"
#include "hud/RewardCardsScroll.h"

class SmoothValue;

namespace korv::engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace korv::engine

namespace KorvaneServer {
namespace GameData {
class CardData;
}
namespace QuestEvents {
class QuestEventManager;
}
}  // namespace KorvaneServer

namespace KorvaneCommon::UI {

class Frame;
class ShowHideWithCallbackUI;
class VictoryChallengeUI;

enum class VictoryChallengesScreenState : int32_t { Challenges = 0, Cards = 1, SpecialCards = 2, Exit = 3 };

class VictoryChallengesScreenUI : public korv::engine::Behaviour, public CardUI::IListener {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using CardData = KorvaneServer::GameData::CardData;

    static inline const std::string SKULLS_TUTORIAL_ID = "Skulls";
    static inline const std::string CHALLENGES_TUTORIAL_ID = "Challenges";
    static inline const std::string CARDS_TUTORIAL_ID = "Cards";
    static constexpr float REVEAL_TIME_STEP = 0.5f;
    static void RegisterType();

    // Set in the scene.
    Ref<Frame> _frame;
    Ref<VictoryChallengeUI> _challengePrefab;
    Ref<korv::engine::RectTransform> _challengesParent;
    float challengeAppearDelayIncrement = 0.05f;
    float challengeAppearDelayOpen = 0.25f;
    Ref<SmoothValue> _xpSkullProgressController;
    Ref<korv::engine::Text> _levelLabel;
    korv::engine::TemplateRef<CardUI> _cardPrefab;
    Ref<korv::engine::GameObject> _cardsWindow;
    Ref<korv::engine::RectTransform> cardsGrid;
    Ref<korv::engine::Text> _cardsNumLabel;
    Ref<korv::engine::GameObject> _skullsTutorial;
    Ref<ShowHideWithCallbackUI> _fadePanel;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void Show();
    void Init(const QuestEventManager* questEventManager, bool isMainMission);
    bool IsShown() const;
    // Continue: the frame's right button, Escape, a tap on a card.
    void OnContinueClick();
    void OnCardClick(CardUI* card) override;

    // Hooks of the designer-made animations and events.
    void OnFrameAnimationFinished();
    void OnChallengeAppearFinished() { OnChallengeAnimationFinished(); }
    void OnChallengeAppearPartialComplete() {}
    void OnLevelUpAnimEnd();
    // The rows' completion callback: pays the next row completed now.
    void OnChallengeAnimationFinished();
    void OnFadeAnimationFinished();

    static void KillCardsGrid(korv::engine::Transform* parent);

    const QuestEventManager* QuestManager() const { return _questEventManager; }
    bool IsMainMission() const { return _isMainMission; }
    VictoryChallengesScreenState State() const { return _state; }
    const std::vector<Ref<VictoryChallengeUI>>& Rows() const { return _rows; }
    const std::vector<Ref<CardUI>>& CardViews() const { return rewardCardsVisual; }
    const std::vector<RewardCardData>& CardRecords() const { return _cardRecords; }
    bool IsAnyCompletedNow() const { return _isAnyCompletedNow; }

private:
    bool NeedCompleteTutorial(const std::string& id) const;
    static std::string GetTutorialMessage(const std::string& id) { return "VictoryScreen:" + id; }
    void InitCardsScreen(const std::vector<const CardData*>& cards, bool isSpecial);
    void OnCardAnimationFinished();
    void RefreshCash();
    void LeaveLevel();
    void ConnectFrame();

    const QuestEventManager* _questEventManager = nullptr;
    bool _isMainMission = false;
    std::deque<Ref<VictoryChallengeUI>> _challenges;
    std::vector<Ref<VictoryChallengeUI>> _rows;
    std::deque<RewardCardData> _cards;
    std::vector<RewardCardData> _cardRecords;
    std::vector<int32_t> _accountCash;
    VictoryChallengesScreenState _state = VictoryChallengesScreenState::Challenges;
    std::vector<const CardData*> _rewardCards;
    std::vector<const CardData*> _randomRewardCards;
    std::vector<Ref<CardUI>> rewardCardsVisual;
    bool _isAnyCompletedNow = false;
    korv::ListenerId _frameAnimationListener;
    bool _frameConnected = false;
};

}  // namespace KorvaneCommon::UI
