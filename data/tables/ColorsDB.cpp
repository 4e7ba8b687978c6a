/*
 * Describes a colour row's fields for reflection and turns its integer channels into floats.
 */
#include "data/tables/ColorsDB.h"

namespace KorvaneServer::GameData {

// Built once, on the first call; later calls return a reference to the same object.
const korv::ClassInfo& ColorData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<ColorData, AbstractData>("ColorData", "KorvaneServer.GameData.ColorData")
            .Field<&ColorData::red>("red", 1, "red")
            .Field<&ColorData::green>("green", 2, "green")
            .Field<&ColorData::blue>("blue", 3, "blue")
            .Field<&ColorData::colorDodge>("colorDodge", 4, "color_dodge")
            .Field<&ColorData::name>("name", 5, "name")
            .Field<&ColorData::cubemapIntensity>("cubemapIntensity", 6, "cubemap_intensity")
            .Build();
    return info;
}

// Casting before dividing avoids integer division, where 128 / 255 would give 0 instead of about
// 0.502. Values are not clamped: 510 gives 2.0.
std::array<float, 4> ColorData::GetColor() const {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f,
            1.0f};
}

}  // namespace KorvaneServer::GameData
