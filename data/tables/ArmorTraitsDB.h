#pragma once
// Armour traits: upgrades that always apply to the hero in an armour.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ArmorTraitData : public AbstractData {
public:
    AccountDataEnums::ArmorType armor = AccountDataEnums::ArmorType::PowerArmor;
    // Id of an upgrade row (UpgradesDB).
    int32_t upgradeId = 0;

    KORV_SERIALIZABLE(ArmorTraitData)
};

class ArmorTraitsDB : public AbstractDB<ArmorTraitsDB, ArmorTraitData> {
public:
    static constexpr std::string_view CLASS_NAME = "ArmorTraitsDB";

    std::string GetTableName() override { return "armor_traits"; }
    int32_t GetVersion() override { return 1; }

    // The armour's trait upgrade ids, in row order, each once; null when it has none.
    static const std::vector<int32_t>* GetTraitUpgradesByArmor(AccountDataEnums::ArmorType armorType);

protected:
    void ItemAdded(ArmorTraitData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<AccountDataEnums::ArmorType, std::vector<int32_t>> _upgradesByArmor;
};

}  // namespace KorvaneServer::GameData
