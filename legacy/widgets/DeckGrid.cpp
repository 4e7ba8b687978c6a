/*
 * Orders the card slots of a grid and settles its panel after the layout. Setting the special card
 * only raises a flag; the next Update clears it and runs Reposition, which leaves the layout
 * itself to UIGrid. Sort gives the custom order, reading each slot's card through its
 * CardContainer.
 */
#include "legacy/widgets/DeckGrid.h"

#include <algorithm>

#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "legacy/widgets/CardContainer.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;

void DeckGrid::RegisterType() {
    UIGrid::RegisterType();
    engine::ComponentTypes::Register<DeckGrid>("OldToolkit.DeckGrid").Base<engine::UIGrid>();
}

void DeckGrid::SetSpecialFirstCardId(int32_t specialFirstCardId) {
    _specialFirstCardId = specialFirstCardId;
    _repositionNow = true;
}

void DeckGrid::Update() {
    if (!_repositionNow) return;
    // Cleared before the layout, so a request made during it survives to the next frame.
    _repositionNow = false;
    Reposition();
}

namespace {

const CardData* SlotCard(const engine::Transform* slot) {
    const auto* container = slot ? slot->gameObject()->GetComponent<CardContainer>() : nullptr;
    return container ? container->GetCard() : nullptr;
}

}  // namespace

// Takes the slot at i, pulls later slots of its upgrade chain to it and steps past the group. [A2,
// X, A1] becomes [A1, A2, X] and i goes from 0 to 2. A slot without a card starts and joins no
// group.
void DeckGrid::Sort(std::vector<engine::Transform*>& list) const {
    for (size_t i = 0; i < list.size();) {
        const CardData* card = SlotCard(list[i]);
        std::vector<engine::Transform*> group;
        if (card)
            for (size_t j = i + 1; j < list.size(); ++j)
                if (const CardData* later = SlotCard(list[j]); later && card->IsOneOfLevelUpgrade(*later)) group.push_back(list[j]);
        if (group.empty()) {
            ++i;
            continue;
        }
        group.push_back(list[i]);
        std::stable_sort(group.begin(), group.end(),
                         [](const engine::Transform* a, const engine::Transform* b) { return SlotCard(a)->level() < SlotCard(b)->level(); });
        // The whole group sits at i or later, so position i stays valid for the insert.
        std::erase_if(list, [&group](engine::Transform* t) { return std::find(group.begin(), group.end(), t) != group.end(); });
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), group.begin(), group.end());
        i += group.size();
    }
    if (_specialFirstCardId == -1) return;
    const auto special = std::find_if(list.begin(), list.end(), [this](const engine::Transform* t) {
        const CardData* card = SlotCard(t);
        return card && card->id == _specialFirstCardId;
    });
    // [a, b, s] becomes [s, a, b]. Running after the grouping, this can take the special card out
    // of its chain.
    if (special != list.end()) std::rotate(list.begin(), special, special + 1);
}

void DeckGrid::Reposition() {
    // The layout itself does not move the panel; the panel springs afterwards.
    const bool keep = keepWithinPanel;
    keepWithinPanel = false;
    UIGrid::Reposition();
    keepWithinPanel = keep;
    if (!keep) return;
    if (engine::UIPanel* panel = engine::UIPanel::Find(transform())) panel->ConstrainTargetToBounds(transform(), false);
}
