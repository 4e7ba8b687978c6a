/*
 * Builds an action around a callable and rejects an empty one, so OnUpdate calls it unchecked.
 */
#include "battle/logic/UpdateFuncGameAction.h"

#include <utility>

#include "core/Exceptions.h"

UpdateFuncGameAction::UpdateFuncGameAction(Function updateFunction) : _updateFunction(std::move(updateFunction)) {
    if (!_updateFunction) throw korv::ArgumentNullException("UpdateFuncGameAction: the function is null");
}
