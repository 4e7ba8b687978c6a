#pragma once
// Experience levels: the experience needed to level up at each level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LevelExperienceData : public AbstractData {
public:
    int32_t level = 0;
    int32_t experience = 0;

    KORV_SERIALIZABLE(LevelExperienceData)
};

class LevelExperienceDB : public AbstractDB<LevelExperienceDB, LevelExperienceData> {
public:
    static constexpr std::string_view CLASS_NAME = "LevelExperienceDB";

    std::string GetTableName() override { return "level_experience"; }
    int32_t GetVersion() override { return 1; }

    // The experience of the row with the highest level not above level; 1 below
    // the first row's level and for an empty table.
    static int32_t GetExperienceToLevelUp(int32_t level);
    // Every row by ascending level; built on first use and kept until the table is cleared.
    static const std::vector<const LevelExperienceData*>& GetLevelExperienceConditions();

protected:
    void OnClear() override;

private:
    static inline std::optional<std::vector<const LevelExperienceData*>> _levelExpSorted;
};

}  // namespace KorvaneServer::GameData
