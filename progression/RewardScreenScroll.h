#pragma once
// A reward list that scrolls: reward cells on the recycling list, moved by its
// position controller (a drag, inertia, a snap to the nearest reward).

#include <vector>

#include "account/RewardData.h"
#include "core/Event.h"
#include "engine/Object.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollPositionController.h"
#include "progression/RewardContainerUI.h"

namespace KorvaneCommon::UI {

class RewardScreenScroll : public korv::engine::RecyclingListView<RewardData, RewardListContext> {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::ScrollPositionController> _scrollPositionController;

    korv::engine::ScrollPositionController* PositionController() const { return _scrollPositionController.get(); }
    // The rewards as the cells' items: the controller counts them and the cells draw them.
    void UpdateData(std::vector<RewardData> data);
    // Back to the first reward at once.
    void ResetPosition();

    // The cells follow the controller's position.
    void Awake() override;
    void OnDestroy() override;

private:
    korv::ListenerId positionListener_;
};

}  // namespace KorvaneCommon::UI
