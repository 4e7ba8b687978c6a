#pragma once
// The older strip of the cards used in a turn: queued cards fly one after
// another into a row of slots (a triggered card after the chain popup, unless
// it is a rage attack), stay on view a moment of game time after the last one
// lands and are then destroyed; the next used card clears a finished chain at
// once. A tap on a strip card, or an index, shows it enlarged.

#include <deque>
#include <utility>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Vector.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/TriggerCardTween.h"

namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

class UsedCardsUI : public korv::engine::Behaviour, public CardUI::IListener {
public:
    using CardData = KorvaneServer::GameData::CardData;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();
    // How much each further card of a chain is raised in drawing depth.
    static constexpr int DEPTH_STEP = 20;

    korv::engine::TemplateRef<CardUI> cardPrefab;
    // The first two slots: their difference is the step between slots.
    Ref<korv::engine::Transform> usedCard1, usedCard2;
    float afterAnimEndShowDuration = 0.5f;
    Ref<korv::engine::GameObject> bigCardContainer, bigCardMask;
    korv::engine::TemplateRef<PopupFxUI> chainFx;

    void Awake() override;
    void Update() override;

    // Nothing for a null card; destroys a finished chain still on view.
    void AddUsedCard(const CardData* card, bool isTriggered);
    // Starts the next queued card; whether the strip is busy.
    bool StartAnimation(bool isRageAttack);
    bool IsAnimEnd() const { return !HasAnimatedCard() && _usedCardsQueue.empty(); }
    bool IsAppearAnimationEnd() const { return !_currentTweener; }
    void Clear();
    void RestoreAfterAnimEndShowDuration() { afterAnimEndShowDuration = _defaultAfterAnimEndShowDuration; }
    // False keeps a finished chain on view until the next card or Clear.
    void SetCanDestroyAfterAnimationFinish(bool can) { _canDestroyCardsAfterAnimationFinish = can; }
    void ShowBigCard(int cardIndex);
    void SetBigCardVisible(bool visible);
    void HideBigCard() { SetBigCardVisible(false); }
    void OnCardClick(CardUI* cardUI) override;

    // ---- what the strip holds now ----
    // False when one of its required references was missing: it then ignores every call.
    bool IsSet() const { return _isSet; }
    const std::vector<const CardData*>& UsedCards() const { return _usedCards; }
    const std::vector<Ref<korv::engine::GameObject>>& AnimatedCards() const { return _animatedCards; }
    const std::vector<Ref<korv::engine::GameObject>>& ObjectsToDelete() const { return _objectsToDelete; }
    size_t QueuedCount() const { return _usedCardsQueue.size(); }
    CardUI* BigCard() const { return _bigCard.get(); }
    PopupFxUI* ChainFx() const { return _chainFxCopy.get(); }

private:
    bool HasAnimatedCard() const;
    bool SpawnCard();
    void StartAnimateCard(const CardData* card, bool isTriggered);
    void StartCurrentTweener();
    void DestroyCards();
    void ResetChain();

    bool _isSet = false;
    Ref<CardUI> _bigCard;
    Ref<PopupFxUI> _chainFxCopy;
    korv::engine::Vector3 _usedCardOffset, _lastPosition;
    std::vector<Ref<korv::engine::GameObject>> _animatedCards;
    Ref<TriggerCardTween> _currentTweener;
    std::vector<const CardData*> _usedCards;
    std::deque<std::pair<const CardData*, bool>> _usedCardsQueue;
    std::vector<Ref<korv::engine::GameObject>> _objectsToDelete;
    float _deleteTimer = 0;
    int _currentDepth = 0;
    float _defaultAfterAnimEndShowDuration = 0.5f;
    bool _isRageAttack = false;
    bool _canDestroyCardsAfterAnimationFinish = true;
};
