/*
 * Plays the used cards as a chain driven by Update, which is enabled only while there is work.
 * AddUsedCard puts a card in a lasting list and in a queue; StartAnimation takes the first from
 * the queue, and Update takes the next whenever the current flight and the chain popup are over.
 * When the queue runs dry, the chain's objects move from _animatedCards to _objectsToDelete, where
 * a timer counts down their stay before DestroyCards removes them. Awake must have found its
 * required references first, or the public calls that add, start or clear do nothing.
 */
#include "legacy/battle/UsedCardsUI.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/TriggerCardTween.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void UsedCardsUI::RegisterType() {
    using U = UsedCardsUI;
    engine::ComponentTypes::Register<U>("OldToolkit.UsedCardsUI")
        .Field("cardPrefab", &U::cardPrefab)
        .Field("usedCard1", &U::usedCard1)
        .Field("usedCard2", &U::usedCard2)
        .Field("afterAnimEndShowDuration", &U::afterAnimEndShowDuration)
        .Field("bigCardContainer", &U::bigCardContainer)
        .Field("bigCardMask", &U::bigCardMask)
        .Field("chainFx", &U::chainFx);
}

void UsedCardsUI::Awake() {
    if (!cardPrefab || !usedCard1 || !usedCard2 || !chainFx) {
        Log::Error("Missing fields!");
        SetEnabled(false);
        return;
    }
    _isSet = true;
    // The step from one slot to the next. With slots at x 0 and 120 it is 120, so a third card
    // lands at 240 although only two slots are given.
    _usedCardOffset = usedCard2->localPosition() - usedCard1->localPosition();
    _lastPosition = usedCard1->localPosition();
    _defaultAfterAnimEndShowDuration = afterAnimEndShowDuration;
    if (bigCardContainer) {
        // One enlarged card is made here and refilled by each later ShowBigCard or OnCardClick.
        CardUI* big = engine::World::Current().Instantiate(cardPrefab.get());
        big->SetCanRotate(true);
        UtilitesScene::ParentTo(big->gameObject(), bigCardContainer->transform());
        _bigCard = big;
        bigCardContainer->SetActive(false);
    }
    _chainFxCopy = UtilitesScene::InstatiateAndParent(chainFx.get(), transform()->parent(), false);
    // Nothing is queued yet; StartAnimation switches Update back on.
    SetEnabled(false);
}

void UsedCardsUI::AddUsedCard(const CardData* card, bool isTriggered) {
    if (!_isSet || !card) return;
    // This list keeps its cards until Clear, while the queue below loses each card as it is
    // spawned. ShowBigCard indexes this one.
    _usedCards.push_back(card);
    _usedCardsQueue.emplace_back(card, isTriggered);
    // Removes only a chain that has already ended; the objects of a running chain are still in
    // _animatedCards, and the new card simply joins its queue.
    DestroyCards();
}

bool UsedCardsUI::StartAnimation(bool isRageAttack) {
    if (!_isSet) return false;
    _isRageAttack = isRageAttack;
    const bool started = SpawnCard();
    // With an empty queue the strip still counts as busy while Update is enabled for an earlier
    // chain.
    const bool on = enabled() || started;
    SetEnabled(on);
    return on;
}

bool UsedCardsUI::SpawnCard() {
    if (_usedCardsQueue.empty()) return false;
    const auto [card, isTriggered] = _usedCardsQueue.front();
    _usedCardsQueue.pop_front();
    StartAnimateCard(card, isTriggered);
    return true;
}

void UsedCardsUI::StartAnimateCard(const CardData* card, bool isTriggered) {
    if (!card) return;
    CardUI* widget = engine::World::Current().Instantiate(cardPrefab.get());
    widget->listener = this;
    engine::GameObject* object = widget->gameObject();
    object->SetActive(true);
    if (auto* box = object->GetComponent<engine::BoxCollider>()) box->center.z = -10;
    // Added at the back, where StartCurrentTweener looks for the card to show.
    _animatedCards.emplace_back(object);
    UtilitesScene::ParentTo(object, usedCard1->parent());
    widget->SetCard(card, true, true);
    // Later cards are drawn above earlier ones: the first is raised by 0, the second by 20, the
    // third by 40.
    UIUtils::IncreaseWidgetDepth(object, _currentDepth);
    _currentDepth += DEPTH_STEP;
    // Stays hidden until its tween starts, so a triggered card is not seen while the chain popup
    // is up.
    object->SetActive(false);
    _currentTweener = object->GetComponent<TriggerCardTween>();
    if (!isTriggered || _isRageAttack)
        StartCurrentTweener();
    else
        _chainFxCopy->Show([this] { StartCurrentTweener(); }, "", true);
}

void UsedCardsUI::StartCurrentTweener() {
    TriggerCardTween* tween = _currentTweener.get();
    if (!tween) return;
    if (!_animatedCards.empty() && _animatedCards.back()) _animatedCards.back()->SetActive(true);
    // _lastPosition is the slot this card flies to. It is advanced only after Begin has received
    // it, so the first card takes the place of usedCard1 and the second that of usedCard2.
    tween->startPosition.x = _lastPosition.x;
    tween->Begin(_lastPosition, usedCard1->localScale());
    _lastPosition += _usedCardOffset;
}

bool UsedCardsUI::HasAnimatedCard() const {
    if (_currentTweener && !_currentTweener->IsEnd()) return true;
    // The popup counts as activity too, which keeps Update from spawning another card while the
    // current one still waits for it.
    return _chainFxCopy && _chainFxCopy->gameObject()->activeSelf();
}

void UsedCardsUI::Update() {
    // No chain is running and none is on view, so Update turns itself off until the next
    // StartAnimation.
    if (!_currentTweener && _objectsToDelete.empty()) {
        SetEnabled(false);
        return;
    }
    // SpawnCard runs only when nothing is moving, and it starts the next card as a side effect;
    // this block is reached when it found the queue empty.
    if (!HasAnimatedCard() && !SpawnCard()) {
        // The chain has ended: its cards wait for the hold to run out.
        _currentTweener = nullptr;
        // The references must be copied before ResetChain empties _animatedCards, or the objects
        // could no longer be destroyed.
        _objectsToDelete.insert(_objectsToDelete.end(), _animatedCards.begin(), _animatedCards.end());
        _usedCardsQueue.clear();
        ResetChain();
    }
    if (!_currentTweener && _canDestroyCardsAfterAnimationFinish) {
        _deleteTimer += engine::Time::deltaTime();
        // The timer must pass the duration: with 0.5 and frames of 0.2 seconds the cards go on the
        // third frame, at 0.6.
        if (_deleteTimer > afterAnimEndShowDuration) DestroyCards();
    }
}

void UsedCardsUI::ResetChain() {
    _animatedCards.clear();
    _lastPosition = usedCard1->localPosition();
    _currentDepth = 0;
}

void UsedCardsUI::DestroyCards() {
    for (const Ref<engine::GameObject>& object : _objectsToDelete) {
        if (!object) continue;
        UIUtils::ClearCardsTextures(object.get());
        engine::World::Current().Destroy(object.get());
    }
    _objectsToDelete.clear();
    _deleteTimer = 0;
    // The permission is restored with each clearing, so a caller that wants the next chain to stay
    // on view has to withdraw it again.
    _canDestroyCardsAfterAnimationFinish = true;
}

void UsedCardsUI::Clear() {
    if (!_isSet) return;
    _currentTweener = nullptr;
    _usedCards.clear();
    _usedCardsQueue.clear();
    // Cards of a running chain are not yet in _objectsToDelete, so they are destroyed here before
    // ResetChain drops their references; DestroyCards takes those of a finished one.
    for (const Ref<engine::GameObject>& object : _animatedCards) {
        if (!object) continue;
        UIUtils::ClearCardsTextures(object.get());
        engine::World::Current().Destroy(object.get());
    }
    DestroyCards();
    ResetChain();
    if (_chainFxCopy) _chainFxCopy->gameObject()->SetActive(false);
    SetEnabled(false);
}

void UsedCardsUI::ShowBigCard(int cardIndex) {
    if (cardIndex < 0 || !bigCardContainer || !_bigCard) return;
    // With three used cards, indices 0 to 2 are accepted. Negative ones were refused above, which
    // keeps the cast to size_t valid.
    if (cardIndex >= static_cast<int>(_usedCards.size())) return;
    _bigCard->SetCard(_usedCards[static_cast<size_t>(cardIndex)], true, true);
    SetBigCardVisible(true);
}

void UsedCardsUI::SetBigCardVisible(bool visible) {
    if (!bigCardContainer) return;
    UIUtils::SetActive(bigCardContainer.get(), visible, true);
    UIUtils::SetActive(bigCardMask.get(), visible);
}

void UsedCardsUI::OnCardClick(CardUI* cardUI) {
    if (!bigCardContainer || !_bigCard || !cardUI) return;
    _bigCard->SetCard(cardUI->GetCard(), true, true);
    SetBigCardVisible(true);
}
