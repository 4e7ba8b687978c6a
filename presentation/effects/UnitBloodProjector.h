#pragma once
// A pre-placed blood stain on one side of a unit's body: a projector on a
// child of the model, off until a hit from that side switches it on.

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/render/Projector.h"

class UnitBloodProjector : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitBloodProjector";

    KORV_NESTED_ENUM(DamageSide, int32_t, Front = 0, Right = 1, Back = 2, Left = 3, )

    DamageSide damageSide = DamageSide::Front;

    static void RegisterType();

    void EnableProjector(bool enable);
    // False without a projector on the object.
    bool IsEnabled();
    int32_t GetDamageSide() const { return static_cast<int32_t>(damageSide); }

private:
    // The projector of the same object, looked up on first use.
    korv::engine::Projector* projector();

    korv::engine::Ref<korv::engine::Projector> _projector;
};
