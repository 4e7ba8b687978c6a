/*
 * Builds the slot's card copies, keeps the card count and sorts presses into holds and clicks.
 * Init makes the copies once, and SetCard does nothing until they exist. SetCard fills the copies
 * and passes the count to SetCardsNum, which either shows that many copies or writes the badge.
 * OnPress, Update and OnCardClick share one OlderSlotPress, whose flags decide whether the hold or
 * the click listener is told.
 */
#include "legacy/widgets/CardContainer.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/RotateWidgets.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void OlderSlotPress::Press() {
    _isHoldTimerStarted = true;
    _holdTimer = 0;
    // Forgets a hold whose click never came, so that this press does not lose its own click.
    _ignoreClickCallback = false;
}

bool OlderSlotPress::Step(float deltaTime, float holdDuration) {
    if (!_isHoldTimerStarted) return false;
    _holdTimer += deltaTime;
    // With a duration of 0.3 and frames of 0.2 seconds, the first frame leaves 0.2 and waits, the
    // second reaches 0.4 and fires.
    if (_holdTimer < holdDuration) return false;
    _ignoreClickCallback = true;
    // Stopping the timer makes a hold fire once per press, however long the press lasts.
    _isHoldTimerStarted = false;
    _holdTimer = 0;
    return true;
}

bool OlderSlotPress::Release() {
    _isHoldTimerStarted = false;
    _holdTimer = 0;
    // The flag is left set, because the click comes after the release and TakeClick still has to
    // see it.
    return _ignoreClickCallback;
}

bool OlderSlotPress::TakeClick(bool hasListener) {
    // After a hold the first click is refused and clears the flag, so the next one passes. Without
    // a listener the click is refused and the flag cleared as well.
    if (hasListener && !_ignoreClickCallback) return true;
    _ignoreClickCallback = false;
    return false;
}

void CardContainer::RegisterType() {
    using C = CardContainer;
    engine::ComponentTypes::Register<C>("OldToolkit.CardContainer")
        .Field("holdDuration", &C::holdDuration)
        .Field("cardPrefab", &C::cardPrefab)
        .Field("cardHolder", &C::cardHolder)
        .Field("cardPackOffset", &C::cardPackOffset)
        .Field("cardsNumPanel", &C::cardsNumPanel)
        .Field("cardsNumLabel", &C::cardsNumLabel)
        .Field("cardsNumBackNormal", &C::cardsNumBackNormal)
        .Field("cardsNumBackNoCards", &C::cardsNumBackNoCards)
        .Field("cardsNumBackLimit", &C::cardsNumBackLimit)
        .Field("upgradableHighlight", &C::upgradableHighlight)
        .Field("unviewedSign", &C::unviewedSign)
        .Field("showAmmountAsPack", &C::showAmmountAsPack)
        .Field("notIncreaseWidgetDepth", &C::notIncreaseWidgetDepth)
        .Field("maxCardsInPack", &C::maxCardsInPack)
        .Message("OnCardClick", &C::OnCardClick)
        .Message("OnPress", &C::OnPress)
        .Message("OnDragOut", &C::OnDragOut);
}

void CardContainer::Init() {
    // Without a template _isInited stays false, so a later call can still build the copies.
    if (_isInited || !cardPrefab) return;
    _isInited = true;
    // A pack with maxCardsInPack 4 gets four copies; 0 or 1 still gives one, as does a slot that
    // is no pack.
    const int32_t copies = showAmmountAsPack ? (maxCardsInPack < 2 ? 1 : maxCardsInPack) : 1;
    const int depthSpan = UIUtils::GetDepthSize(cardPrefab->gameObject());
    const engine::Vector3 step = cardPackOffset ? cardPackOffset->localPosition() : engine::Vector3::zero();
    engine::World& world = gameObject()->world();
    for (int32_t i = 0; i < copies; ++i) {
        CardUI* copy = world.Instantiate(cardPrefab.get(), cardHolder.get());
        UtilitesScene::ParentTo(copy->gameObject(), cardHolder.get());
        copy->transform()->SetLocalPosition(step * static_cast<float>(i));
        // Each copy goes down by depthSpan plus one from the copy before: a span of 10 gives
        // shifts of 0, -11 and -22, which keeps the copies' depths apart.
        if (!notIncreaseWidgetDepth) UIUtils::IncreaseWidgetDepth(copy->gameObject(), -i * (depthSpan + 1));
        _cardsArray.emplace_back(copy);
        if (i == 0) {
            // A card assigned beforehand is kept; otherwise the first copy becomes the front card.
            if (!card) card = copy;
            copy->SetEnabled(true);
        }
    }
    // A pack tells its count by the number of visible copies, so the number panel is not needed.
    if (showAmmountAsPack && cardsNumPanel) cardsNumPanel->SetActive(false);
    _rotator = GetComponent<UIFixedRotate>();
    if (!_rotator || !card) return;
    if (UIFixedRotate* own = card->GetComponent<UIFixedRotate>()) {
        // The slot's rotator takes over the object that the card's own rotator turns, and no
        // longer turns it on a click.
        _rotator->SetRotateOnClick(false);
        _rotator->objectToRotate = own->objectToRotate ? own->objectToRotate.get() : own->transform();
    } else {
        // A card without a rotator cannot be turned; with _rotator null, SetCanRotate and
        // ResetRotation do nothing.
        _rotator = nullptr;
    }
}

void CardContainer::SetCard(const CardData* cardData, int32_t num) {
    if (_cardsArray.empty()) return;
    // Both text flags are true for the front copy alone.
    for (size_t i = 0; i < _cardsArray.size(); ++i)
        if (CardUI* copy = _cardsArray[i].get()) copy->SetCard(cardData, i == 0, i == 0);
    SetCardsNum(num);
}

bool CardContainer::SetCardsNum(int32_t newCardsNum) {
    // Refused before anything changes: DecreaseCardsNum at 0 returns false and the count stays 0.
    if (newCardsNum < 0) return false;
    cardsNum = newCardsNum;
    if (showAmmountAsPack) SetPackCardsCount(newCardsNum);
    else SetCardsNumLabelValue(newCardsNum);
    return true;
}

void CardContainer::SetPackCardsCount(int32_t num) {
    for (size_t i = 0; i < _cardsArray.size(); ++i) {
        CardUI* copy = _cardsArray[i].get();
        if (!copy) continue;
        const bool shown = static_cast<int32_t>(i) < num;
        // A copy beyond the count gives up its picture before it is hidden: with four copies and
        // num 2, copies 2 and 3 do so.
        if (!shown) copy->HideCardImage();
        copy->gameObject()->SetActive(shown);
    }
}

void CardContainer::SetCardsNumLabelValue(int32_t num) {
    if (cardsNumLabel) cardsNumLabel->SetText(std::to_string(num));
    UpdateCardsNumBack();
}

void CardContainer::UpdateCardsNumBack() {
    // Without a no-cards back the normal one also serves a count of 0.
    const bool noCards = cardsNum == 0 && cardsNumBackNoCards;
    if (cardsNumBackNoCards) cardsNumBackNoCards->SetActive(noCards);
    if (cardsNumBackNormal) cardsNumBackNormal->SetActive(!noCards);
}

void CardContainer::SetLimitCardsVisible(bool visible) {
    if (!cardsNumBackLimit) return;
    cardsNumBackLimit->SetActive(visible);
    if (!visible) {
        // The limit back replaced the other two, so the right one is chosen again from cardsNum.
        UpdateCardsNumBack();
        return;
    }
    if (cardsNumBackNoCards) cardsNumBackNoCards->SetActive(false);
    if (cardsNumBackNormal) cardsNumBackNormal->SetActive(false);
}

void CardContainer::Update() {
    // The timer advances only with a hold listener set; without one a long press still ends as an
    // ordinary click.
    if (_onHoldCallback && _press.Step(engine::Time::deltaTime(), holdDuration)) _onHoldCallback(this, true);
}

void CardContainer::OnPress(bool isPressed) {
    if (isPressed) {
        _press.Press();
        return;
    }
    // The end of a hold is told only if the hold had fired, while the release listener hears of
    // short presses too. Dragging out of the slot takes this same path.
    if (_press.Release() && _onHoldCallback) _onHoldCallback(this, false);
    if (_onUnPressCallback) _onUnPressCallback(this);
}

void CardContainer::OnCardClick() {
    if (_press.TakeClick(static_cast<bool>(_onClickCallback))) _onClickCallback(this);
}

void CardContainer::SetCanRotate(bool canRotate) {
    if (!card || !_rotator) return;
    card->SetCanRotate(canRotate);
    _rotator->SetEnabled(canRotate);
}

void CardContainer::ResetRotation() {
    if (!_rotator || !_rotator->enabled()) return;
    _rotator->SnapToStart();
    // The slot's rotator has turned the card back; this call also hides the card's backside,
    // without waiting for its next Update.
    if (card) card->ResetRotation(false);
}

void CardContainer::SetUnviewedSign(bool visible) { UIUtils::SetActive(unviewedSign.get(), visible); }
void CardContainer::SetUpgradable(bool visible) { UIUtils::SetActive(upgradableHighlight.get(), visible); }
bool CardContainer::IsUnviewed() const { return unviewedSign && unviewedSign->activeSelf(); }
bool CardContainer::IsUpgradable() const { return upgradableHighlight && upgradableHighlight->activeSelf(); }

void CardContainer::SetDimmed(bool dimmed) {
    for (const Ref<CardUI>& copy : _cardsArray)
        if (copy) copy->SetDimmed(dimmed);
}

void CardContainer::SetDepleted(bool depleted) {
    for (const Ref<CardUI>& copy : _cardsArray)
        if (copy) copy->SetDepleted(depleted);
}
