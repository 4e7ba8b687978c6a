#pragma once
// What a unit does with a card in the use-card command: the action codes that
// the command carries and that card use, buffs and views receive.

#include <cstdint>

namespace KorvaneServer::Operations {

struct UseCardActionCodes {
    static constexpr int32_t EMPTY_ACTION = 0;
    static constexpr int32_t ACTION_MOVE = 1;
    static constexpr int32_t ACTION_USE = 2;
    static constexpr int32_t ACTION_EQUIP = 3;
    static constexpr int32_t ACTION_RELOAD = 4;
};

}  // namespace KorvaneServer::Operations
