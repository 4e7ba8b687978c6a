#pragma once
// Registers the lobby's scene components.

struct LobbyTypes {
    static void Register();
};
