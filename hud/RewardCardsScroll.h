#pragma once
// The reward-card scroll: a recycling list of card views, each cell holding
// one card and revealing it after its time (an opening effect, then the
// reveal effect and a sound) or showing it at once.

#include <functional>
#include <vector>

#include "core/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollPositionController.h"

namespace korv::engine {
class GameObject;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardUI;
class PlayAudioOnEvent;

struct RewardCardData {
    // Revealed with the opening effect.
    bool IsBooster = false;
    korv::engine::Ref<CardUI> Card;
    float RevealTime = 0;
    std::function<void()> ShowCallback;

    RewardCardData() = default;
    RewardCardData(CardUI* card, bool isBooster, float revealTime, std::function<void()> callback);
};

// The scroll hands its cells no context.
struct RewardCardsContext {};

class RewardsCardContainer : public korv::engine::RecyclingListCell<RewardCardData, RewardCardsContext> {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::RectTransform> _cardContainer;
    Ref<korv::engine::GameObject> _cardOpeningEffect;
    Ref<korv::engine::GameObject> _cardRevealEffect;
    Ref<PlayAudioOnEvent> _revealAudio;

    void UpdateContent(const RewardCardData& record) override;
    // Keeps the card in the cell, destroying the one held before.
    void SetCard(CardUI* card);
    // With isBooster the card is revealed after revealTime, then the callback
    // runs; otherwise it shows at once and may rotate.
    void Show(bool isBooster, float revealTime, std::function<void()> callback);
    CardUI* Card() const { return _card.get(); }
    bool IsRevealing() const { return _revealing; }

private:
    static korv::engine::Routine RevealRoutine(Ref<RewardsCardContainer> cell, float revealTime,
                                               std::function<void()> callback);

    Ref<CardUI> _card;
    korv::engine::Coroutine _revealRoutine;
    bool _revealing = false;
};

class RewardCardsScroll : public korv::engine::RecyclingListView<RewardCardData, RewardCardsContext> {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::ScrollPositionController> _scrollPositionController;

    korv::engine::ScrollPositionController* PositionController() const { return _scrollPositionController.get(); }
    // The records as the cells' items: the controller counts them and the visible cells draw them.
    void UpdateData(std::vector<RewardCardData> data);

    // The cells follow the controller's position.
    void Awake() override;
    void OnDestroy() override;

private:
    korv::ListenerId _positionListener;
};

}  // namespace KorvaneCommon::UI
