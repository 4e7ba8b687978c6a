#pragma once
// The PvP rating table as the get-table-rating answer carries it.

#include <cstdint>
#include <string>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::Rating {

// One row of the rating table.
class TableRatingItem : public korv::Serializable {
    KORV_SERIALIZABLE(TableRatingItem)

public:
    int64_t place = 0;
    int32_t accountId = 0;
    std::string name;
    int32_t rating = 0;
    int32_t winsCount = 0;
    int32_t looseCount = 0;
};

class TableRating : public korv::Serializable {
    KORV_SERIALIZABLE(TableRating)

public:
    korv::List<TableRatingItem> items;
};

}  // namespace KorvaneServer::Rating
