/*
 * Describes the five integer fields of a card-saving row in a static built on the first call. The
 * row's try column is bound to tryIndex, since try is a C++ keyword and cannot name a member.
 */
#include "data/tables/SaveCardDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& SaveCardData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<SaveCardData, AbstractData>("SaveCardData", "KorvaneServer.GameData.SaveCardData")
            .Field<&SaveCardData::abTestGroup>("abTestGroup", 1, "ab_test_group")
            .Field<&SaveCardData::tryIndex>("tryIndex", 2, "try")
            .Field<&SaveCardData::eCardCost>("eCardCost", 3, "e_card_cost")
            .Field<&SaveCardData::lCardCost>("lCardCost", 4, "l_card_cost")
            .Field<&SaveCardData::successChance>("successChance", 5, "success_chance")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
