#pragma once
// What keeps the client from connecting or downloading that lies on this device,
// not on the network, as "<what>: <why>": certificate authorities of the
// setting's file (core/HttpSettings.h) that cannot be read or parsed, which no
// connection gets past; a data folder that cannot be written, where downloads are
// kept. The failure dialogs name it; a failure with none is the network's.

#include <optional>
#include <string>

namespace korv::net {

// None when no file is set or it reads as the TLS connection reads it.
std::optional<std::string> CertificatesProblem();
// None when a file can be written into the persistent data folder (made when missing).
std::optional<std::string> DataFolderProblem();

}  // namespace korv::net
