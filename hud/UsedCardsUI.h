#pragma once
// A strip of the cards a side has just played: they appear one after another
// (a triggered card after a chain effect), stay a short time of real time
// after the last one, and are then destroyed; a tap on one opens it enlarged.

#include <deque>
#include <utility>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Vector.h"
#include "hud/CardUI.h"
#include "hud/PopupFxUI.h"

namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UsedCardsUI : public korv::engine::Behaviour, public CardUI::IListener {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using CardData = KorvaneServer::GameData::CardData;
    static void RegisterType();
    static constexpr const char* MISSING_FIELDS = "Missing fields!";

    // Templates of the shipped resources: the strip's card and the chain effect.
    korv::engine::TemplateRef<CardUI> _cardPrefab;
    Ref<korv::engine::Transform> _usedCard1;
    float _afterAnimEndShowDuration = 0.5f;
    float _chainSpeedUpPercent = 1.5f;
    Ref<korv::engine::GameObject> _bigCardContainer;
    Ref<korv::engine::GameObject> _bigCardPanel;
    korv::engine::TemplateRef<PopupFxUI> _chainFx;
    // Kept for the template, not read by the code.
    Ref<korv::engine::Transform> _popupFXContainer;
    float _containerAngle = 20;
    korv::engine::Vector2 _containerScaleSize{0.35f, 0.35f};

    void Awake() override;
    void Update() override;

    void AddUsedCard(const CardData* card, bool isTriggered);
    bool StartAnimation(bool isRageAttack);
    bool IsAnimEnd() const;
    bool IsAppearAnimationEnd() const { return !_currentAnimatedCard; }
    void Clear();
    void ShowBigCard(int cardIndex);
    void SetBigCardVisible(bool visible);
    void OnCardClick(CardUI* cardUI) override;
    void SetMaximumEndShowDurationTime();
    void RestoreAfterAnimEndShowDuration();
    void SetCanDestroyAfterAnimationFinish(bool can) { _canDestroyCardsAfterAnimationFinish = can; }
    void TryToClearCards();

    // ---- what the strip holds now ----
    const std::vector<const CardData*>& UsedCards() const { return _usedCards; }
    const std::vector<Ref<korv::engine::GameObject>>& AnimatedCards() const { return _animatedCards; }
    const std::vector<Ref<korv::engine::GameObject>>& ObjectsToDelete() const { return _objectsToDelete; }
    size_t QueuedCount() const { return _usedCardsQueue.size(); }
    CardUI* BigCard() const { return _bigCard.get(); }
    PopupFxUI* ChainFx() const { return _chainFxInstance.get(); }
    float HoldTime() const { return _afterAnimEndShowDuration; }

private:
    bool SpawnCard();
    void StartAppear();
    bool HasAnimatedCard() const;
    bool IsWaitingForDeletion(const korv::engine::GameObject* object) const;
    void PutToDelete(korv::engine::GameObject* object);
    void DestroyCards();

    Ref<CardUI> _bigCard;
    Ref<PopupFxUI> _chainFxInstance;
    std::vector<Ref<korv::engine::GameObject>> _animatedCards;
    Ref<CardUI> _currentAnimatedCard;
    std::vector<const CardData*> _usedCards;
    std::deque<std::pair<const CardData*, bool>> _usedCardsQueue;
    std::vector<Ref<korv::engine::GameObject>> _objectsToDelete;
    float _deleteTimer = 0;
    float _defaultAfterAnimEndShowDuration = 0.5f;
    bool _isRageAttack = false;
    bool _canDestroyCardsAfterAnimationFinish = true;
    bool _isTriggered = false;
    bool _isTutorial = false;
    // Set when a required field is missing: the strip then does nothing.
    bool _isInert = false;
};

}  // namespace KorvaneCommon::UI
