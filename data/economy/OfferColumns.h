#pragma once
// The columns that open each offer row (suggestions, revolver suggestions and
// new revolver offers): the row's text id, its reward, how long it lives and
// waits, its discount and its product. Each row class keeps its own field
// list; this adds the columns they share, in their shared order.

#include "data/serialization/Serializable.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

template <class Row>
korv::ClassBuilder<Row, AbstractData>& AddOfferColumns(korv::ClassBuilder<Row, AbstractData>&& builder) {
    return builder.template Field<&Row::strId>("strId", 1, "str_id")
        .template Field<&Row::rewardId>("rewardId", 2, "reward_id")
        .template Field<&Row::lifetimeSec>("lifetimeSec", 3, "lifetime_sec")
        .template Field<&Row::impressDelaySec>("impressDelaySec", 4, "impress_delay_sec")
        .template Field<&Row::discount>("discount", 5, "discount")
        .template Field<&Row::inappId>("inappId", 5, "inapp_id");
}

}  // namespace KorvaneServer::GameData
