#pragma once
// The tutorial step that makes the player choose one action of the big card.
// The big card locks its buttons by these kinds.

#include <cstdint>

#include "core/EnumNames.h"

class ChooseCardActionTutorial {
public:
    KORV_NESTED_ENUM(ActionType, int32_t, Move = 0, Use = 1, Equip = 2, Reload = 3, None = 4)
};
