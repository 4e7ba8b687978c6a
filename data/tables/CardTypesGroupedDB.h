#pragma once
// Groups of card types, for crafting and random cards: one row per card type of a group.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class CardTypesGroupedData : public AbstractData {
public:
    // Whether the cards of a group row hold a weapon.
    KORV_NESTED_ENUM(WeaponInCardGroupType, int32_t, ANY = -1, NO_WEAPON = 0, ONLY_WEAPON = 1)

    int32_t groupId = 0;
    // A CardData::Type value, or negative for any type.
    int32_t cardType = 0;
    WeaponInCardGroupType weaponInCard = WeaponInCardGroupType::NO_WEAPON;

    KORV_SERIALIZABLE(CardTypesGroupedData)
};

class CardTypesGroupedDB : public AbstractDB<CardTypesGroupedDB, CardTypesGroupedData> {
public:
    static constexpr std::string_view CLASS_NAME = "CardTypesGroupedDB";

    std::string GetTableName() override { return "card_types_grouped"; }
    int32_t GetVersion() override { return 1; }

    // The rows of a group in load order, or null for a group without rows.
    static const std::vector<const CardTypesGroupedData*>* GetCardGroup(int32_t cardGroupId);

protected:
    void ItemAdded(CardTypesGroupedData& item) override;
    void OnClear() override;

private:
    // Group id -> its rows in load order.
    static inline korv::Dictionary<int32_t, std::vector<const CardTypesGroupedData*>> _cardTypes;
};

}  // namespace KorvaneServer::GameData
