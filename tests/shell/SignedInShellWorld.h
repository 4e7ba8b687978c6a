#pragma once
// A shell world signed in: the request facade connected and authorised over a
// scripted peer, a new account that is also the session's account (screens and
// the account rules read it there), and the dialogs registered.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"
#include "ui/DialogsTestSupport.h"

namespace shell_test {

struct SignedInShellWorld {
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    ShellWorld shell;
    korv::engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
    KorvaneServer::GameData::AccountData& account = [this]() -> KorvaneServer::GameData::AccountData& {
        KorvaneServer::ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        KorvaneServer::ServerRequest::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
        return *KorvaneServer::ServerRequest::account();
    }();
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};

    // How many requests of the code the session has sent.
    size_t Sent(KorvaneServer::Operations::OperationCodes code) {
        size_t count = 0;
        for (const auto& s : peers.Current()->Sends()) count += s.code == static_cast<uint8_t>(code) ? 1 : 0;
        return count;
    }
};

}  // namespace shell_test
