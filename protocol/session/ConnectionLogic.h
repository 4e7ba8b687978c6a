#pragma once
// The connection flow's state that the request wrappers touch.

namespace KorvaneServer {

class ConnectionLogic {
public:
    // A battle has been loaded from the server's game-ready data; a new start or
    // restart clears it.
    static inline bool IsLoadedGame = false;
    // When set, the next start of the connection scene drops the session's
    // account (set after the server deauthorised the client).
    static inline bool shouldClearAccount = false;
};

}  // namespace KorvaneServer
