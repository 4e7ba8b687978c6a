#include "account/LobbyCallbacks.h"

namespace {

ILobbyCallbacks* g_current = nullptr;

}  // namespace

ILobbyCallbacks* LobbyCallbacks::Current() { return g_current; }

ILobbyCallbacks* LobbyCallbacks::SetCurrent(ILobbyCallbacks* lobby) {
    ILobbyCallbacks* previous = g_current;
    g_current = lobby;
    return previous;
}
