#pragma once
// The states of the one connection to the login or game server.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

// EncryptionEstablished is also the state after the server deauthorised the
// client; ConnectionFailed is never entered; ConnectionError is a failed or lost
// connection, Disconnected one this side closed.
KORV_ENUM(PhotonClientState, int32_t,
    None = 0,
    Connecting = 1,
    Connected = 2,
    EncryptionEstablished = 3,
    Authorized = 4,
    ConnectionFailed = 5,
    ConnectionError = 6,
    Disconnected = 7,
)

}  // namespace KorvaneServer
