/*
 * Maps the columns of a group row to its fields and keeps an index from group id to rows, which
 * ItemAdded fills, GetCardGroup reads and OnClear empties.
 */
#include "data/tables/CardTypesGroupedDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CardTypesGroupedData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<CardTypesGroupedData, AbstractData>("CardTypesGroupedData",
                                                               "KorvaneServer.GameData.CardTypesGroupedData")
            .Field<&CardTypesGroupedData::groupId>("groupId", 1, "group_id")
            .Field<&CardTypesGroupedData::cardType>("cardType", 2, "card_type")
            .Field<&CardTypesGroupedData::weaponInCard>("weaponInCard", 3, "weapon_in_card")
            .Build();
    return info;
}

const std::vector<const CardTypesGroupedData*>* CardTypesGroupedDB::GetCardGroup(int32_t cardGroupId) {
    return _cardTypes.Find(cardGroupId);
}

// The brackets create the list for a group's first row. The index holds the row's address, not a
// copy, so rows must not move while they are indexed.
void CardTypesGroupedDB::ItemAdded(CardTypesGroupedData& item) { _cardTypes[item.groupId].push_back(&item); }

void CardTypesGroupedDB::OnClear() {
    for (auto& [group, rows] : _cardTypes) rows.clear();
    _cardTypes.Clear();
}

}  // namespace KorvaneServer::GameData
