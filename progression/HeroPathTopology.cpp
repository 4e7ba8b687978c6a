/*
 * Holds what a built map consists of and spreads the effect of opening a slot. The generator
 * empties the layers through ResetView, then hands over the active views with SetSlots; after that
 * AddOpenedSlots can update the map in place, without a new build.
 */
#include "progression/HeroPathTopology.h"

#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPolyline.h"
#include "progression/HeroPathSlot.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PersonalTournamentsSlotsDB;

void HeroPathHeader::RegisterType() { engine::ComponentTypes::Register<HeroPathHeader>("HeroPathHeader"); }

engine::RectTransform* HeroPathHeader::Rect() const { return engine::AsRect(gameObject()->transform()); }

void HeroPathTopology::RegisterType() {
    engine::ComponentTypes::Register<HeroPathTopology>("HeroPathTopology")
        .Field("Header", &HeroPathTopology::Header)
        .Field("PossiblePaths", &HeroPathTopology::PossiblePaths)
        .Field("OpenedPaths", &HeroPathTopology::OpenedPaths)
        .Field("SlotsContainer", &HeroPathTopology::SlotsContainer);
}

engine::RectTransform* HeroPathTopology::Rect() const { return engine::AsRect(gameObject()->transform()); }

void HeroPathTopology::ResetView() {
    // Both layers are emptied together because a path's index has to mean the same in each; either
    // may be unset.
    for (engine::UIPolyline* layer : {PossiblePaths.get(), OpenedPaths.get()})
        if (layer) {
            layer->Clear();
            layer->SetVerticesDirty();
        }
}

void HeroPathTopology::SetSlots(std::vector<HeroPathSlot*> slots) {
    _slots.assign(slots.begin(), slots.end());
}

// Views without data are skipped, as their default SlotData could match by accident. Links name a
// place, not an id: a link with Row 2 and Index 1 matches the view whose Row is 2 and Position is
// 1. The targets also go through SetSlotOpened, so one already in the claimed list stays claimed.
void HeroPathTopology::AddOpenedSlots(int32_t slotId) {
    for (const engine::Ref<HeroPathSlot>& ref : _slots) {
        HeroPathSlot* view = ref.get();
        if (!view || !view->HasSlot() || view->Slot().DataId != slotId) continue;
        view->SetSlotOpened();
        if (const auto* row = PersonalTournamentsSlotsDB::TryGet(slotId))
            for (const auto& link : row->ConnectedSlots)
                for (const engine::Ref<HeroPathSlot>& other : _slots)
                    if (HeroPathSlot* target = other.get();
                        target && target->HasSlot() && target->Slot().Position == link.Index && target->Slot().Row == link.Row)
                        target->SetSlotOpened();
        return;
    }
}

}  // namespace KorvaneCommon::UI
