/*
 * Turns a card's area type into a new shape object owned by the caller, and tells which types come
 * out the same whichever way the user faces. A shape leaves here without origin or range, so Init
 * has to run before it is asked anything.
 */
#include "rules/board/AreaFactory.h"

#include <string>

#include "core/Log.h"

namespace KorvaneServer::Areas {

std::unique_ptr<Area> AreaFactory::Create(GameData::CardData::AreaType type) {
    using T = GameData::CardData::AreaType;
    switch (type) {
        case T::Round: return std::make_unique<AreaRound>();
        case T::Sector: return std::make_unique<AreaSector>();
        case T::Flamer: return std::make_unique<AreaFlamer>();
        case T::Line: return std::make_unique<AreaLine>();
        case T::RangedLine: return std::make_unique<AreaRangedLine>();
        case T::Square: return std::make_unique<AreaSquare>();
        case T::Star: return std::make_unique<AreaStar>();
        case T::RangedPlus: return std::make_unique<AreaRangedPlus>();
    }
    // AreaShapes::Get also comes here on purpose with out-of-range values, just to get this line
    // logged.
    Log::Error("AreaFactory: Unknown area type : " + korv::EnumToString(type));
    return nullptr;
}

bool AreaFactory::IgnoresDirection(GameData::CardData::AreaType type) {
    using T = GameData::CardData::AreaType;
    return type == T::Round || type == T::Square || type == T::Star || type == T::RangedPlus;
}

}  // namespace KorvaneServer::Areas
