#pragma once
// The body blood of a unit: its pre-placed stains, one of which a hit from
// their side switches on (a stain once on stays on).

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "presentation/effects/UnitBloodProjector.h"

class UnitBlood : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitBlood";

    std::vector<korv::engine::Ref<UnitBloodProjector>> projectors;

    static void RegisterType();

    // Switches on one stain of that side, chosen at random (none without one).
    void OnDamage(int32_t damageSide);

    // ---- set-up of unit templates ----
    // Every stain under the object (inactive ones too), in hierarchy order, each switched off;
    // without any, the list stays as it is.
    void CollectProjectors();
    // Copies of the other unit's stains under this model's namesakes of their parents.
    void Clone(const UnitBlood& other);
    void ClearProjectors() { projectors.clear(); }
    const std::vector<korv::engine::Ref<UnitBloodProjector>>& GetProjectors() const { return projectors; }
};
