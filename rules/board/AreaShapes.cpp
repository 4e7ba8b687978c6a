#include "rules/board/AreaShapes.h"

#include "rules/board/AreaFactory.h"

namespace KorvaneServer::Areas {

Area* AreaShapes::Get(GameData::CardData::AreaType type) {
    const int32_t value = static_cast<int32_t>(type);
    if (value < 0 || value > LAST_SHAPE) {
        AreaFactory::Create(type);  // no shape has that value: the factory logs the error and gives none
        return nullptr;
    }
    std::unique_ptr<Area>& kept = _byShape[static_cast<size_t>(value)];
    if (!kept) {
        kept = AreaFactory::Create(type);
        if (!kept) return nullptr;
    }
    kept->ResetListing();
    return kept.get();
}

}  // namespace KorvaneServer::Areas
