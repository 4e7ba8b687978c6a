/*
 * Builds and drives the row of reward cells. Add copies the template, fills the copy and links it
 * into the snapping list; from then on each cell's Update sets its own scale and opacity from its
 * place relative to the row. Taps come back through GoToPanel, which works by position in the
 * list. The cells live in the base list's items, and the other methods read them from there.
 */
#include "shop/LootboxRewardScroll.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/RewardContainerUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void LootboxRewardCell::RegisterType() {
    engine::ComponentTypes::Register<LootboxRewardCell>("LootboxRewardCell")
        .Field("_rewardContainer", &LootboxRewardCell::_rewardContainer)
        .Field("_canvasGroup", &LootboxRewardCell::_canvasGroup)
        .Field("_minScrollSize", &LootboxRewardCell::_minScrollSize)
        .Field("_maxScrollSize", &LootboxRewardCell::_maxScrollSize)
        .Field("_maxDistance", &LootboxRewardCell::_maxDistance)
        .Field("_minAlpha", &LootboxRewardCell::_minAlpha);
}

void LootboxRewardCell::UpdateContent(const LootboxRewardData& data, engine::RectTransform* parentAnchor) {
    _parentAnchor = parentAnchor;
    if (RewardContainerUI* reward = _rewardContainer.get()) reward->SetupByReward(data.Reward, data.MaxValue, data.RewardType);
}

void LootboxRewardCell::Update() {
    const engine::RectTransform* anchor = _parentAnchor.get();
    // A cell that has had no UpdateContent has no anchor and keeps the scale and opacity it was
    // given.
    if (!anchor) return;
    const float distance = engine::Vector3::Distance(transform()->position(), anchor->position());
    // With the default fields, a cell 120 away has closeness 1 − 120 / 240 = 0.5, so scale 0.85 +
    // 0.35 × 0.5 = 1.025 and opacity 0.5. From 240 on it stays at 0.85 and 0.25. A _maxDistance of
    // 0 or less avoids the division and gives each cell the farthest look.
    const float closeness = 1 - std::min(_maxDistance > 0 ? distance / _maxDistance : 1.0f, 1.0f);
    const float scale = _minScrollSize + (_maxScrollSize - _minScrollSize) * closeness;
    transform()->SetLocalScale({scale, scale, scale});
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = std::max(_minAlpha, closeness);
}

void LootboxRewardScroll::RegisterType() {
    engine::SnapScrollList::RegisterType();
    engine::ComponentTypes::Register<LootboxRewardScroll>("LootboxRewardScroll")
        .Base<engine::SnapScrollList>()
        .Field("_cellTemplate", &LootboxRewardScroll::_cellTemplate);
}

void LootboxRewardScroll::Add(const LootboxRewardData& data, int index) {
    const LootboxRewardCell* original = _cellTemplate.get();
    if (!original) return;
    engine::Transform* parent = content ? static_cast<engine::Transform*>(content.get()) : transform();
    LootboxRewardCell* cell = gameObject()->world().Instantiate(original, parent);
    // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
    cell->gameObject()->SetActive(true);
    cell->UpdateContent(data, rectTransform());
    // With three cells, index 7 becomes 3 and the new cell goes after item 2, while index -1
    // becomes 0 and goes first. AddAfter needs an existing neighbour, which is why place 0 is
    // handled apart.
    const int at = std::clamp(index, 0, NumberOfPanels());
    engine::RectTransform* item = engine::AsRect(cell->transform());
    if (at == 0) AddFirst(item);
    else AddAfter(items()[static_cast<size_t>(at - 1)].get(), item);
    if (RewardContainerUI* reward = cell->RewardContainer(); reward && reward->Button()) {
        // The listener holds a Ref and checks it on each tap, so a tap that finds the scroll gone
        // does nothing. It keeps the index as passed in, which matches the cell's place when
        // entries are added in row order.
        const engine::Ref<LootboxRewardScroll> self(this);
        reward->Button()->onClick.AddListener([self, index] {
            if (LootboxRewardScroll* scroll = self.get()) scroll->GoToPanel(index);
        });
    }
}

void LootboxRewardScroll::GoToPanel(int panelNumber) {
    if (panelNumber < 0 || panelNumber >= NumberOfPanels()) return;
    engine::RectTransform* item = items()[static_cast<size_t>(panelNumber)].get();
    if (!item) return;
    // The current item is tested before ScrollTo, so the first tap on a side cell just centres it
    // and a later tap opens the details.
    if (CurrentItem() == item)
        if (auto* cell = item->gameObject()->GetComponent<LootboxRewardCell>(); cell && cell->RewardContainer())
            cell->RewardContainer()->ShowDetails();
    ScrollTo(item);
}

std::vector<LootboxRewardCell*> LootboxRewardScroll::Cells() const {
    std::vector<LootboxRewardCell*> cells;
    // Items without a LootboxRewardCell are skipped, so the result can be shorter than
    // NumberOfPanels and its indexes need not match panel numbers.
    for (const auto& item : items())
        if (item)
            if (auto* cell = item->gameObject()->GetComponent<LootboxRewardCell>()) cells.push_back(cell);
    return cells;
}

void LootboxRewardScroll::RemoveAll() {
    // The loop runs over a copy because Remove changes the list that items() returns.
    const std::vector<engine::Ref<engine::RectTransform>> cells = items();
    for (const auto& item : cells)
        if (item) Remove(item.get());
}

void LootboxSmallRewardPanel::RegisterType() {
    SmallRewardsPanel::RegisterType();
    engine::ComponentTypes::Register<LootboxSmallRewardPanel>("LootboxSmallRewardPanel")
        .Base<SmallRewardsPanel>()
        .Field("_infoButton", &LootboxSmallRewardPanel::_infoButton);
}

}  // namespace KorvaneCommon::UI
