#include "rules/board/AreaShapes.h"

#include "rules/board/AreaFactory.h"

namespace KorvaneServer::Areas {

Area* AreaShapes::Get(GameData::CardData::AreaType type) {
    Area* area = nullptr;
    for (auto& [shape, kept] : _byShape)
        if (shape == type) area = kept.get();
    if (!area) {
        std::unique_ptr<Area> made = AreaFactory::Create(type);
        if (!made) return nullptr;
        area = made.get();
        _byShape.emplace_back(type, std::move(made));
    }
    area->ResetListing();
    return area;
}

}  // namespace KorvaneServer::Areas
