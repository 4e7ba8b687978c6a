/*
 * Holds the current lobby pointer without owning it; replacing it hands back the previous one.
 */
#include "account/LobbyCallbacks.h"

#include <utility>

namespace {

ILobbyCallbacks* g_current = nullptr;

}  // namespace

ILobbyCallbacks* LobbyCallbacks::Current() { return g_current; }

ILobbyCallbacks* LobbyCallbacks::SetCurrent(ILobbyCallbacks* lobby) {
    return std::exchange(g_current, lobby);
}
