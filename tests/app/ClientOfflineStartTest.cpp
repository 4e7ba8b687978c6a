// `korvane --offline` for a new player, in process: the offline start-up (the
// agreement, the logos, the lobby) tries no connection in the whole run (the
// login server's address is a listening loopback port, which sees none), and
// the first lobby of the shipped sample account logs no error.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "app/ClientProcess.h"
#include "protocol/session/ConnectionLogic.h"
#include "support/TempDir.h"

namespace {

using KorvaneServer::ConnectionLogic;

// A loopback port that listens without accepting: a connection made to it waits in its queue.
class ListeningPort {
public:
    ListeningPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        fcntl(fd_, F_SETFL, O_NONBLOCK);
        port_ = ntohs(address.sin_port);
    }
    ~ListeningPort() {
        if (fd_ >= 0) close(fd_);
    }
    int port() const { return port_; }
    // Whether a connection has come (taken off the queue).
    bool Connected() {
        const int connection = accept(fd_, nullptr, nullptr);
        if (connection < 0) return false;
        close(connection);
        return true;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

TEST(ClientOfflineStartTest, ANewPlayerGoesFromTheAgreementToTheLobbyDialingNothingAndLoggingNoError) {
    korv::test::TempDir dir;
    ListeningPort server;
    ASSERT_GT(server.port(), 0);
    // The agreement accepted, then the lobby's main screen for a second.
    const std::string script = dir.File("start.input");
    korv::test::WriteTextFile(script, "0 wait-object AcceptButton\n10 tap-object AcceptButton\n"
                                      "12 wait-screen _MainLobbyScreen\n60 screenshot " +
                                          dir.File("lobby.png") + "\n");
    std::string error;
    const auto options =
        korv::app::ParseClientOptions({"--headless", "--offline", "--frames", "3000", "--input", script}, error);
    ASSERT_TRUE(options) << error;

    setenv("KORVANE_DATA", dir.File("data").c_str(), 1);
    setenv("KORVANE_DEVICE_ID", app_test::kDeviceId, 1);
    const std::string address = ConnectionLogic::serverConnectionAdress;
    ConnectionLogic::serverConnectionAdress = "127.0.0.1:" + std::to_string(server.port());
    std::ostringstream out;
    int status = -1;
    {
        korv::app::ClientHost host(*options, KORVANE_BINARY_DIR, out);
        status = host.Run();
    }
    ConnectionLogic::serverConnectionAdress = address;
    unsetenv("KORVANE_DATA");
    unsetenv("KORVANE_DEVICE_ID");

    ASSERT_EQ(status, 0) << out.str();
    EXPECT_EQ(Lines(out.str(), "scene loaded: "),
              (std::vector<std::string>{"BundlesLoaderScene", "LaunchGameScene", "LoadingScreen", "Lobby"}))
        << out.str();
    EXPECT_FALSE(server.Connected()) << "the offline run dialed the login server";
    EXPECT_EQ(Lines(out.str(), "error: "), std::vector<std::string>{}) << out.str();
    EXPECT_EQ(Lines(out.str(), "connection dialog shown: "), std::vector<std::string>{}) << out.str();
}

}  // namespace
