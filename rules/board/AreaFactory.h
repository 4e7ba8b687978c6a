#pragma once
// Makes the area shape a card names.

#include <memory>

#include "data/tables/CardData.h"
#include "rules/board/Area.h"

namespace KorvaneServer::Areas {

class AreaFactory {
public:
    // Null, with "AreaFactory: Unknown area type : <name>" logged, for a value without a shape.
    static std::unique_ptr<Area> Create(GameData::CardData::AreaType type);
    // Whether the shape is the same for every facing of its user (round, square, star, the plus of
    // all four directions).
    static bool IgnoresDirection(GameData::CardData::AreaType type);
};

}  // namespace KorvaneServer::Areas
