#pragma once
// The store through which the game was installed; login requests name it too.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

enum class Store : int32_t {
    Undefined = 0,
    GooglePlay = 1,
    AppStore = 2,
    Amazon = 3,
    SamsungApps = 4,
    PC = 5,
};

KORV_ENUM_NAMES(Store, {Store::Undefined, "Undefined"}, {Store::GooglePlay, "GooglePlay"},
                {Store::AppStore, "AppStore"}, {Store::Amazon, "Amazon"}, {Store::SamsungApps, "SamsungApps"},
                {Store::PC, "PC"})

}  // namespace KorvaneServer
