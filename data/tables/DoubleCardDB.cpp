/*
 * Describes the card-doubling rows to the serializer, tying each member to a field number and a
 * column name.
 */
#include "data/tables/DoubleCardDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& DoubleCardData::StaticClassInfo() {
    // Built on the first call and shared by reference afterwards; C++ runs this initialisation
    // once even when several threads arrive together.
    static const korv::ClassInfo info =
        korv::ClassBuilder<DoubleCardData, AbstractData>("DoubleCardData", "KorvaneServer.GameData.DoubleCardData")
            .Field<&DoubleCardData::rarity>("rarity", 1, "card_rarity")
            .Field<&DoubleCardData::minCardLevel>("minCardLevel", 2, "min_card_level")
            .Field<&DoubleCardData::maxCardLevel>("maxCardLevel", 3, "max_card_level")
            .Field<&DoubleCardData::minIndex>("minIndex", 4, "min_double_index")
            .Field<&DoubleCardData::maxIndex>("maxIndex", 5, "max_double_index")
            .Field<&DoubleCardData::product>("product", 6, "inapp_product")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
