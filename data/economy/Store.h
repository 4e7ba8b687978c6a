#pragma once
// The store through which the game was installed; login requests name it too.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

KORV_ENUM(Store, int32_t,
    Undefined = 0,
    GooglePlay = 1,
    AppStore = 2,
    Amazon = 3,
    SamsungApps = 4,
    PC = 5,
)

}  // namespace KorvaneServer
