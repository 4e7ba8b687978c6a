/*
 * Joins the recycling reward list to its scroll controller: UpdateData gives both the same number
 * of rewards, and the position the controller reports moves the cells. Awake makes that link and
 * OnDestroy undoes it; without a controller the list still takes its data but does not follow a
 * scroll.
 */
#include "progression/RewardScreenScroll.h"

#include <utility>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RewardScreenScroll::RegisterType() {
    using S = RewardScreenScroll;
    using L = engine::RecyclingListView<RewardData, RewardListContext>;
    // The list's own fields are members of its base: their types named.
#define KORV_REWARD_SCROLL_FIELD(name) .Field<decltype(L::name)>(#name, &S::name)
    engine::ComponentTypes::Register<S>("RewardScreenScroll")
        KORV_REWARD_SCROLL_FIELD(cellInterval) KORV_REWARD_SCROLL_FIELD(cellOffset) KORV_REWARD_SCROLL_FIELD(loop)
        KORV_REWARD_SCROLL_FIELD(cellSpacing) KORV_REWARD_SCROLL_FIELD(cellBase) KORV_REWARD_SCROLL_FIELD(cellContainer)
        .Field("_scrollPositionController", &S::_scrollPositionController);
#undef KORV_REWARD_SCROLL_FIELD
}

void RewardScreenScroll::UpdateData(std::vector<RewardData> data) {
    // The size is read first because the move on the next line may leave the vector empty.
    const int count = static_cast<int>(data.size());
    UpdateContents(std::move(data));
    if (engine::ScrollPositionController* controller = PositionController()) controller->SetDataCount(count);
}

void RewardScreenScroll::ResetPosition() {
    if (engine::ScrollPositionController* controller = PositionController()) controller->JumpTo(0);
}

void RewardScreenScroll::Awake() {
    engine::ScrollPositionController* controller = PositionController();
    if (!controller) return;
    engine::Ref<RewardScreenScroll> self(this);
    // The callback holds a Ref and tests it before use, so a position update does nothing once the
    // list is gone. The returned id is kept because OnDestroy needs it to remove this listener.
    positionListener_ = controller->OnUpdatePosition.Add([self](float position) {
        if (self) self->UpdatePosition(position);
    });
}

void RewardScreenScroll::OnDestroy() {
    if (engine::ScrollPositionController* controller = PositionController())
        controller->OnUpdatePosition.Remove(positionListener_);
}

}  // namespace KorvaneCommon::UI
