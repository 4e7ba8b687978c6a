#pragma once
// Rune prices in crafting: what each rune costs and what it does.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

KORV_ENUM(RuneAction, int32_t,
    SUCCESS_CHANCE = 0,
    HIGHER_LEVEL_CHANCE = 1,
    INCREASE_RARITY_CHANCE = 2,
    SAVE_CARD = 3,
    CHANGE_CARD = 4,
)

class CraftRunesSettingsData : public AbstractData {
public:
    int32_t runeId = 0;
    int32_t price = 0;
    RuneAction runeAction = RuneAction::SUCCESS_CHANCE;

    KORV_SERIALIZABLE(CraftRunesSettingsData)
};

class CraftRunesSettingsDB : public AbstractDB<CraftRunesSettingsDB, CraftRunesSettingsData> {
public:
    static constexpr std::string_view CLASS_NAME = "CraftRunesSettingsDB";

    std::string GetTableName() override { return "craft_runes_settings"; }
    int32_t GetVersion() override { return 1; }

    // The first row of the rune id, or null.
    static const CraftRunesSettingsData* GetRuneById(int32_t runeId);

protected:
    // Indexes the row under its rune id unless that id is indexed already.
    void ItemAdded(CraftRunesSettingsData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<int32_t, const CraftRunesSettingsData*> _runePrices;
};

}  // namespace KorvaneServer::GameData
