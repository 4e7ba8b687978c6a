/*
 * Turns a card's selection type into a new selection owned by the caller, and answers a self
 * selection with the unit's own cell.
 */
#include "battle/logic/SelectLogic.h"
#include "battle/units/Unit.h"

std::unique_ptr<SelectLogic> SelectLogicFactory::Create(KorvaneServer::GameData::CardData::SelectionType type) {
    using SelectionType = KorvaneServer::GameData::CardData::SelectionType;
    switch (type) {
        // Self shares the unit selection; SelfSelectLogic isn't made here.
        case SelectionType::Self:
        case SelectionType::Unit: return std::make_unique<UnitSelectLogic>();
        case SelectionType::Cell: return std::make_unique<CellSelectLogic>();
    }
    // Reached for a value outside the named types.
    return nullptr;
}

std::unique_ptr<DirectionSelectLogic> SelectLogicFactory::CreateDirectionSelectLogic() {
    return std::make_unique<DirectionSelectLogic>();
}

Cell* SelfSelectLogic::GetTarget() { return UnitCell(); }
