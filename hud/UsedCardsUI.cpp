/*
 * Plays queued cards one at a time, with Update moving the chain along. AddUsedCard fills the
 * queue, StartAnimation spawns the first card and enables the component, and Update spawns the
 * next once the current card's appear callback has put it on the deletion list. When the queue
 * runs dry, the remaining cards join that list, a hold timer runs and DestroyCards removes them;
 * the following Update then disables the component. A separate record of the cards added since the
 * last Clear serves the enlarged view.
 */
#include "hud/UsedCardsUI.h"

#include <algorithm>
#include <limits>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hud/PopupFxUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UsedCardsUI::RegisterType() {
    engine::ComponentTypes::Register<UsedCardsUI>("UsedCardsUI")
        .Field("_cardPrefab", &UsedCardsUI::_cardPrefab)
        .Field("_usedCard1", &UsedCardsUI::_usedCard1)
        .Field("_afterAnimEndShowDuration", &UsedCardsUI::_afterAnimEndShowDuration)
        .Field("_chainSpeedUpPercent", &UsedCardsUI::_chainSpeedUpPercent)
        .Field("_bigCardContainer", &UsedCardsUI::_bigCardContainer)
        .Field("_bigCardPanel", &UsedCardsUI::_bigCardPanel)
        .Field("_chainFx", &UsedCardsUI::_chainFx)
        .Field("_popupFXContainer", &UsedCardsUI::_popupFXContainer)
        .Field("_containerAngle", &UsedCardsUI::_containerAngle)
        .Field("_containerScaleSize", &UsedCardsUI::_containerScaleSize);
}

void UsedCardsUI::Awake() {
    if (!_cardPrefab || !_usedCard1 || !_chainFx) {
        Log::Error(MISSING_FIELDS);
        // The flag turns AddUsedCard, StartAnimation and Clear into no-ops, so the queue stays
        // empty and nothing is instantiated from a missing template.
        _isInert = true;
        SetEnabled(false);
        return;
    }
    _defaultAfterAnimEndShowDuration = _afterAnimEndShowDuration;
    if (_bigCardContainer) {
        CardUI* big = engine::World::Current().Instantiate(_cardPrefab.get());
        big->SetCanRotate(true);
        UtilitesScene::ParentTo(big->gameObject(), _bigCardContainer->transform());
        _bigCard = big;
        _bigCardContainer->SetActive(false);
    }
    _chainFxInstance = engine::World::Current().Instantiate(_chainFx.get(), transform()->parent());
    // Comes last because it hides the chain effect just created and leaves Update off until
    // StartAnimation.
    Clear();
}

void UsedCardsUI::AddUsedCard(const CardData* card, bool isTriggered) {
    if (!card || _isInert) return;
    _usedCards.push_back(card);
    _usedCardsQueue.emplace_back(card, isTriggered);
    // Cards that have finished appearing go at once instead of waiting out the hold. A card still
    // appearing is not on the deletion list and stays.
    DestroyCards();
}

bool UsedCardsUI::StartAnimation(bool isRageAttack) {
    if (_isInert) return false;
    _isRageAttack = isRageAttack;
    const bool started = SpawnCard();
    // An earlier chain may still be running when the queue is empty, so an enabled component
    // counts as started too.
    const bool on = enabled() || started;
    SetEnabled(on);
    return on;
}

// Turns true once the last queued card has appeared; cards may still be on screen for the hold.
bool UsedCardsUI::IsAnimEnd() const { return !HasAnimatedCard() && _usedCardsQueue.empty(); }

void UsedCardsUI::Clear() {
    if (_isInert) return;
    _currentAnimatedCard = nullptr;
    _usedCards.clear();
    _usedCardsQueue.clear();
    // This list also holds cards that are still appearing, which DestroyCards alone would leave,
    // as it goes through the deletion list only.
    for (const Ref<engine::GameObject>& object : _animatedCards) {
        if (!object) continue;
        UIUtils::NewClearCardsTextures(object.get());
        engine::World::Current().Destroy(object.get());
    }
    _animatedCards.clear();
    DestroyCards();
    _canDestroyCardsAfterAnimationFinish = true;
    if (_chainFxInstance) _chainFxInstance->gameObject()->SetActive(false);
    SetEnabled(false);
}

bool UsedCardsUI::SpawnCard() {
    if (_usedCardsQueue.empty()) return false;
    const auto [card, isTriggered] = _usedCardsQueue.front();
    _usedCardsQueue.pop_front();
    CardUI* widget = engine::World::Current().Instantiate(_cardPrefab.get());
    widget->SetListener(this);
    _animatedCards.emplace_back(widget->gameObject());
    UtilitesScene::ParentTo(widget->gameObject(), _usedCard1.get());
    widget->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -_containerAngle));
    widget->transform()->SetLocalScale(engine::Vector3{_containerScaleSize.x, _containerScaleSize.y, 0});
    widget->SetCard(card, true, true);
    widget->gameObject()->SetActive(false);
    // Set before the effect or the appearance starts: StartAppear works on this card, and
    // HasAnimatedCard uses it to hold back the next spawn.
    _currentAnimatedCard = widget;
    _isTriggered = isTriggered;
    // A rage attack skips the chain effect even for a triggered card, yet _isTriggered is already
    // recorded and still shortens the hold.
    if (!isTriggered || _isRageAttack)
        StartAppear();
    else
        _chainFxInstance->Show([this] { StartAppear(); }, "", true);
    return true;
}

void UsedCardsUI::StartAppear() {
    CardUI* card = _currentAnimatedCard.get();
    if (!card) return;
    if (!_animatedCards.empty() && _animatedCards.back()) _animatedCards.back()->SetActive(true);
    Ref<engine::GameObject> object = card->gameObject();
    card->SetActivate(true, [this, object] {
        if (object) PutToDelete(object.get());
    });
}

bool UsedCardsUI::IsWaitingForDeletion(const engine::GameObject* object) const {
    return std::any_of(_objectsToDelete.begin(), _objectsToDelete.end(),
                       [object](const Ref<engine::GameObject>& waiting) { return waiting.get() == object; });
}

// The appear callback and the end of the chain can both hand in the same card, so a repeat is
// dropped here.
void UsedCardsUI::PutToDelete(engine::GameObject* object) {
    if (object && !IsWaitingForDeletion(object)) _objectsToDelete.emplace_back(object);
}

bool UsedCardsUI::HasAnimatedCard() const {
    if (_currentAnimatedCard && !IsWaitingForDeletion(_currentAnimatedCard->gameObject())) return true;
    // An active chain effect holds back the next spawn as well.
    return _chainFxInstance && _chainFxInstance->gameObject()->activeSelf();
}

void UsedCardsUI::Update() {
    if (!_currentAnimatedCard && _objectsToDelete.empty()) {
        SetEnabled(false);
        return;
    }
    if (!HasAnimatedCard() && !SpawnCard()) {
        // The chain has ended: every card waits for the hold to run out.
        _currentAnimatedCard = nullptr;
        for (const Ref<engine::GameObject>& object : _animatedCards) PutToDelete(object.get());
        _animatedCards.clear();
        _usedCardsQueue.clear();
    }
    // While the flag is false the timer stands still, so the hold does not run out in the
    // meantime.
    if (!_currentAnimatedCard && _canDestroyCardsAfterAnimationFinish) {
        _deleteTimer += engine::Time::unscaledDeltaTime();
        float hold = _afterAnimEndShowDuration;
        // _isTriggered belongs to the last card spawned. With the default values the hold becomes
        // 0.5 / 1.5, about 0.33 seconds. Tutorial mode skips the division, which keeps its maximum
        // hold whole.
        if (_isTriggered && !_isTutorial) hold /= _chainSpeedUpPercent;
        if (_deleteTimer > hold) {
            DestroyCards();
            _isTriggered = false;
        }
    }
}

void UsedCardsUI::DestroyCards() {
    for (const Ref<engine::GameObject>& object : _objectsToDelete) {
        if (!object) continue;
        UIUtils::NewClearCardsTextures(object.get());
        engine::World::Current().Destroy(object.get());
    }
    _objectsToDelete.clear();
    _deleteTimer = 0;
    // SetCanDestroyAfterAnimationFinish(false) therefore lasts only until the next DestroyCards,
    // which AddUsedCard also triggers.
    _canDestroyCardsAfterAnimationFinish = true;
}

// The index counts cards in the order added since the last Clear, including those whose widgets
// are gone. After three additions 0 to 2 are valid and 3 is ignored.
void UsedCardsUI::ShowBigCard(int cardIndex) {
    if (cardIndex < 0 || !_bigCardContainer || !_bigCard) return;
    if (cardIndex >= static_cast<int>(_usedCards.size())) return;
    _bigCard->SetCard(_usedCards[static_cast<size_t>(cardIndex)], true, true);
    SetBigCardVisible(true);
}

void UsedCardsUI::SetBigCardVisible(bool visible) {
    if (!_bigCardContainer) return;
    UIUtils::SetActive(_bigCardContainer.get(), visible, true);
    UIUtils::SetActive(_bigCardPanel.get(), visible, false);
}

void UsedCardsUI::OnCardClick(CardUI* cardUI) {
    if (!_bigCardContainer || !_bigCard || !cardUI) return;
    _bigCard->SetCard(cardUI->GetCard(), true, true);
    SetBigCardVisible(true);
}

void UsedCardsUI::SetMaximumEndShowDurationTime() {
    _afterAnimEndShowDuration = std::numeric_limits<float>::max();
    _isTutorial = true;
}

void UsedCardsUI::RestoreAfterAnimEndShowDuration() {
    _isTutorial = false;
    _afterAnimEndShowDuration = _defaultAfterAnimEndShowDuration;
}

// Ends the hold early, but only if no card is still appearing. Once the chain has ended
// _animatedCards is empty, which counts as all waiting.
void UsedCardsUI::TryToClearCards() {
    const bool allWaiting = std::all_of(_animatedCards.begin(), _animatedCards.end(), [this](const Ref<engine::GameObject>& o) {
        return !o || IsWaitingForDeletion(o.get());
    });
    if (allWaiting) DestroyCards();
}

}  // namespace KorvaneCommon::UI
