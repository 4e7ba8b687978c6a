#pragma once
// The older deck editor's card slot: one card, or a fanned pack of copies
// each drawn behind the one before, with its count badge (a number on one
// of three backs: some cards, no cards, the deck limit) and its press, hold
// and click handling: a press held for holdDuration seconds tells the hold
// listener, and the click that follows its release is swallowed once.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "legacy/widgets/CardUI.h"

namespace korv::engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace korv::engine
class UIFixedRotate;

// The press, hold and click rule the older slots share.
struct OlderSlotPress {
    bool _isHoldTimerStarted = false;
    float _holdTimer = 0;
    // Set when a hold fired: the click that follows its release is swallowed.
    bool _ignoreClickCallback = false;

    // The press went down: the timer starts from 0.
    void Press();
    // One frame of scaled time; true when the hold fires now.
    bool Step(float deltaTime, float holdDuration);
    // The press let go: true when a hold had fired. The timer stops.
    bool Release();
    // True when the click goes to the click listener; otherwise it clears the swallow flag.
    bool TakeClick(bool hasListener);
};

class CardContainer : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using CardData = KorvaneServer::GameData::CardData;
    using Callback = std::function<void(CardContainer*)>;
    using HoldCallback = std::function<void(CardContainer*, bool)>;
    static void RegisterType();

    float holdDuration = 0.3f;
    korv::engine::TemplateRef<CardUI> cardPrefab;
    Ref<korv::engine::Transform> cardHolder;
    // Its local position is the step from one pack copy to the next.
    Ref<korv::engine::Transform> cardPackOffset;
    Ref<korv::engine::GameObject> cardsNumPanel;
    Ref<korv::engine::UILabel> cardsNumLabel;
    Ref<korv::engine::GameObject> cardsNumBackNormal, cardsNumBackNoCards, cardsNumBackLimit;
    Ref<korv::engine::GameObject> upgradableHighlight, unviewedSign;
    bool showAmmountAsPack = false;
    bool notIncreaseWidgetDepth = false;
    int32_t maxCardsInPack = 0;

    // The front copy.
    Ref<CardUI> card;
    int32_t cardsNum = 0;

    // Builds the copies once (also when the slot is created).
    void Init();
    void SetCard(const CardData* cardData, int32_t num);
    // A negative count is refused (false).
    bool SetCardsNum(int32_t newCardsNum);
    void IncreaseCardsNum() { SetCardsNum(cardsNum + 1); }
    bool DecreaseCardsNum() { return SetCardsNum(cardsNum - 1); }
    const CardData* GetCard() const { return card ? card->GetCard() : nullptr; }
    void SetLimitCardsVisible(bool visible);
    void UpdateCardsNumBack();
    void SetPackCardsCount(int32_t num);
    void SetCardsNumLabelValue(int32_t num);
    void SetListener(Callback callback) { _onClickCallback = std::move(callback); }
    void SetHoldListener(HoldCallback callback) { _onHoldCallback = std::move(callback); }
    void SeUnPressListener(Callback callback) { _onUnPressCallback = std::move(callback); }

    void OnCardClick();
    void OnPress(bool isPressed);
    void OnDragOut() { OnPress(false); }

    void SetCanRotate(bool canRotate);
    void ResetRotation();
    UIFixedRotate* GetRotate() const { return _rotator.get(); }
    void SetUnviewedSign(bool visible);
    void SetUpgradable(bool visible);
    bool IsUnviewed() const;
    bool IsUpgradable() const;
    void SetDimmed(bool dimmed);
    void SetDepleted(bool depleted);
    const std::vector<Ref<CardUI>>& Copies() const { return _cardsArray; }

    void Awake() override { Init(); }
    void Update() override;

private:
    Callback _onClickCallback;
    HoldCallback _onHoldCallback;
    Callback _onUnPressCallback;
    std::vector<Ref<CardUI>> _cardsArray;
    bool _isInited = false;
    Ref<UIFixedRotate> _rotator;
    OlderSlotPress _press;
};
