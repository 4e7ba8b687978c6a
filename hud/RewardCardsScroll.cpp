/*
 * Drives a recycling list of reward cards from a scroll position controller. UpdateData gives the
 * records to the list and their count to the controller, whose position updates come back through
 * the listener added in Awake and move the cells. A cell given a record first takes over its card,
 * then shows it at once or starts a timed coroutine for the reveal. Since cells are reused, Show
 * begins by stopping a reveal still running for the record before.
 */
#include "hud/RewardCardsScroll.h"

#include <utility>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "shell/UtilitesScene.h"
#include "ui/PlayAudioOnEvent.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

void RewardCardShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

RewardCardData::RewardCardData(CardUI* card, bool isBooster, float revealTime, std::function<void()> callback)
    : IsBooster(isBooster), Card(card), RevealTime(revealTime), ShowCallback(std::move(callback)) {}

// ---- the cell ----

void RewardsCardContainer::RegisterType() {
    using C = RewardsCardContainer;
    engine::ComponentTypes::Register<C>("RewardsCardContainer")
        .Field("_cardContainer", &C::_cardContainer)
        .Field("_cardOpeningEffect", &C::_cardOpeningEffect)
        .Field("_cardRevealEffect", &C::_cardRevealEffect)
        .Field("_revealAudio", &C::_revealAudio);
}

void RewardsCardContainer::UpdateContent(const RewardCardData& record) {
    // The card goes in first, because Show and the reveal routine work on the card held by the
    // cell.
    SetCard(record.Card.get());
    Show(record.IsBooster, record.RevealTime, record.ShowCallback);
}

void RewardsCardContainer::SetCard(CardUI* card) {
    // Giving the cell the card it already holds destroys nothing and only parents it again. A null
    // card destroys the held one and leaves the cell empty.
    if (_card && _card.get() != card) engine::World::Current().Destroy(_card->gameObject());
    _card = card;
    if (card) UtilitesScene::ParentTo(card->gameObject(), _cardContainer ? _cardContainer.get() : transform());
}

void RewardsCardContainer::Show(bool isBooster, float revealTime, std::function<void()> callback) {
    // A reveal stopped here never reaches its end, so its callback is not run.
    if (_revealRoutine) StopCoroutine(_revealRoutine);
    _revealRoutine = {};
    _revealing = false;
    if (isBooster) {
        _revealing = true;
        _revealRoutine = StartCoroutine(RevealRoutine(Ref<RewardsCardContainer>(this), revealTime, std::move(callback)));
        return;
    }
    // A reused cell may still have the effects of its last record on, so both are switched off.
    // The callback is dropped on this path: only a finished booster reveal calls it.
    RewardCardShown(_cardOpeningEffect.get(), false);
    RewardCardShown(_cardRevealEffect.get(), false);
    if (CardUI* card = _card.get()) card->SetCanRotate(true);
}

// Static, with the cell passed as a Ref, because the cell can be destroyed during the wait. The
// parameters live in the coroutine's own frame and so outlast the call to Show.
engine::Routine RewardsCardContainer::RevealRoutine(Ref<RewardsCardContainer> cell, float revealTime,
                                                    std::function<void()> callback) {
    if (!cell) co_return;
    if (CardUI* card = cell->_card.get()) card->SetCanRotate(false);
    RewardCardShown(cell->_cardOpeningEffect.get(), true);
    co_await engine::WaitForSeconds{revealTime};
    // Checked again after the wait: the test above says nothing about a cell destroyed in the
    // meantime.
    if (!cell) co_return;
    RewardCardShown(cell->_cardOpeningEffect.get(), false);
    if (PlayAudioOnEvent* audio = cell->_revealAudio.get()) audio->Play();
    RewardCardShown(cell->_cardRevealEffect.get(), true);
    if (CardUI* card = cell->_card.get()) card->SetCanRotate(true);
    // The state is cleared before the callback, which therefore sees IsRevealing() as false and
    // can call Show on this cell without stopping the routine it is called from.
    cell->_revealing = false;
    cell->_revealRoutine = {};
    if (callback) callback();
}

// ---- the scroll ----

void RewardCardsScroll::RegisterType() {
    using S = RewardCardsScroll;
    using L = engine::RecyclingListView<RewardCardData, RewardCardsContext>;
    // The list's own fields are members of its base: their types named.
#define KORV_REWARD_CARDS_FIELD(name) .Field<decltype(L::name)>(#name, &S::name)
    engine::ComponentTypes::Register<S>("RewardCardsScroll")
        KORV_REWARD_CARDS_FIELD(cellInterval) KORV_REWARD_CARDS_FIELD(cellOffset) KORV_REWARD_CARDS_FIELD(loop)
        KORV_REWARD_CARDS_FIELD(cellSpacing) KORV_REWARD_CARDS_FIELD(cellBase) KORV_REWARD_CARDS_FIELD(cellContainer)
        .Field("_scrollPositionController", &S::_scrollPositionController);
#undef KORV_REWARD_CARDS_FIELD
}

void RewardCardsScroll::UpdateData(std::vector<RewardCardData> data) {
    // Counted before the move below, after which the vector's size can no longer be relied on.
    const int count = static_cast<int>(data.size());
    UpdateContents(std::move(data));
    if (engine::ScrollPositionController* controller = PositionController()) controller->SetDataCount(count);
}

void RewardCardsScroll::Awake() {
    engine::ScrollPositionController* controller = PositionController();
    if (!controller) return;
    // The listener holds a Ref and tests it at each position update, so an update after the list
    // is gone does nothing.
    engine::Ref<RewardCardsScroll> self(this);
    _positionListener = controller->OnUpdatePosition.Add([self](float position) {
        if (self) self->UpdatePosition(position);
    });
}

void RewardCardsScroll::OnDestroy() {
    if (engine::ScrollPositionController* controller = PositionController())
        controller->OnUpdatePosition.Remove(_positionListener);
}

}  // namespace KorvaneCommon::UI
