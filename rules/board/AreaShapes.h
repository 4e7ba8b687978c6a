#pragma once
// One area object per shape, kept for reuse: a search that sets up many areas
// one after the other (the AI weighing every cell and facing) builds each shape
// once instead of once per search. An area handed out is as a new one of its
// shape would be once Init has set it up, and is valid until the next call for
// its shape.

#include <array>
#include <memory>

#include "data/tables/CardData.h"
#include "rules/board/Area.h"

namespace KorvaneServer::Areas {

class AreaShapes {
public:
    // The shape's kept area with its listing reset (call Init before use); null,
    // with AreaFactory's error logged, for a value without a shape.
    Area* Get(GameData::CardData::AreaType type);

    // The shapes' values run from 0 to this (AreaFactory makes a shape for each of them, and for no other).
    static constexpr int32_t LAST_SHAPE = static_cast<int32_t>(GameData::CardData::AreaType::RangedPlus);

private:
    std::array<std::unique_ptr<Area>, LAST_SHAPE + 1> _byShape;
};

}  // namespace KorvaneServer::Areas
