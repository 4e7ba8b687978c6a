/*
 * Defines a colour row that keeps its numbers as integers and converts them to floats on request,
 * and the table class that binds such rows to their table name and version.
 */
#pragma once
// Colours of weapon models.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ColorData : public AbstractData {
public:
    // Channels, 0 to 255.
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    bool colorDodge = false;
    std::string name;
    // In ten-thousandths.
    int32_t cubemapIntensity = 0;

    // Red, green, blue (each channel / 255) and alpha 1.
    std::array<float, 4> GetColor() const;
    // A stored 2500 gives 0.25 and 10000 gives 1.0.
    float GetCubemapIntensity() const { return static_cast<float>(cubemapIntensity) / 10000.0f; }

    // Declares the StaticClassInfo that ColorsDB.cpp defines, so a new member needs a Field entry
    // there too.
    KORV_SERIALIZABLE(ColorData)
};

class ColorsDB : public AbstractDB<ColorsDB, ColorData> {
public:
    static constexpr std::string_view CLASS_NAME = "ColorsDB";

    std::string GetTableName() override { return "colors"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
