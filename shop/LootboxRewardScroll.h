#pragma once
// The row of an opened lootbox's rewards: one entry per reward
// (LootboxRewardData), each shown by a LootboxRewardCell whose size and
// opacity follow its distance from the row's centre, in a snapping list; a tap
// on a cell centres it, and a tap on the centred one opens its details. The
// small rewards panel of the box's info adds an info button.

#include <cstdint>
#include <vector>

#include "data/tables/RewardType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/SnapScrollList.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardPreviewPanels.h"

namespace korv::engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

struct LootboxRewardData {
    // A card, mate, box, shard or rune id, or the cash amount.
    int32_t Reward = 0;
    // The amount shown.
    int32_t MaxValue = -1;
    int32_t ProbabilityWeight = -1;
    KorvaneServer::GameData::RewardType RewardType = KorvaneServer::GameData::RewardType::Count;
    bool operator==(const LootboxRewardData&) const = default;
};

class LootboxRewardCell : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<RewardContainerUI> _rewardContainer;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;  // may be absent
    float _minScrollSize = 0.85f;
    float _maxScrollSize = 1.2f;
    float _maxDistance = 240;
    float _minAlpha = 0.25f;

    RewardContainerUI* RewardContainer() const { return _rewardContainer.get(); }
    // Keeps the anchor and shows the entry on the reward cell.
    void UpdateContent(const LootboxRewardData& data, korv::engine::RectTransform* parentAnchor);
    // Closeness = 1 − min(distance to the anchor / _maxDistance, 1): the scale runs
    // from _minScrollSize to _maxScrollSize, the opacity is at least _minAlpha.
    void Update() override;

private:
    korv::engine::Ref<korv::engine::RectTransform> _parentAnchor;
};

class LootboxRewardScroll : public korv::engine::SnapScrollList {
public:
    static void RegisterType();

    korv::engine::Ref<LootboxRewardCell> _cellTemplate;

    // A cell for the entry at the index (clamped to the row); a tap on its reward cell runs GoToPanel(index).
    void Add(const LootboxRewardData& data, int index);
    // Opens the details of the panel when it is the current one, then snaps the row to it.
    void GoToPanel(int panelNumber);
    int NumberOfPanels() const { return static_cast<int>(items().size()); }
    std::vector<LootboxRewardCell*> Cells() const;
    void RemoveAll();
};

class LootboxSmallRewardPanel : public SmallRewardsPanel {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Button> _infoButton;
};

}  // namespace KorvaneCommon::UI
