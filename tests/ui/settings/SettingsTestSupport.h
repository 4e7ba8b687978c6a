/*
 * Sets up and takes down the process-wide state that the settings windows read. SettingsSession
 * installs the account, texts and random source in its constructor and clears them in its
 * destructor, and LoopbackMail does the same for the mail account and certificate authority. A
 * test creates these, works the windows, then reads the effects back from the scripted
 * connection's sends or the letters the mail server took. As the state is global, two sessions
 * must not overlap: the end of one would strip the other. The free functions at the end build
 * widgets with their parts already wired.
 */
#pragma once
// What the settings windows' tests share: a signed-in session over a scripted
// connection (its sends readable), memory preferences, the scene's message
// box, English texts, a scripted random source, and a loopback mail server
// taking STARTTLS with a throw-away certificate, set as the mail account.

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/HttpSettings.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/net/Mail.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/DeleteAccountRequest.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/GameUtils.h"
#include "shell/ShellWorld.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"
#include "support/SmtpLoopbackServer.h"
#include "support/TempDir.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"

namespace settings_test {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

constexpr int32_t kAccountId = 1234;
constexpr const char* kMailPassword = "mail-Pa55word";

// MailedCodes depends on the wording of the letter template: it finds the code between "is " and
// the next full stop, so a change here needs one there.
inline korv::LocalizationStore::Texts EnglishTexts() {
    return {{"button_ok", "OK"},
            {"button_cancel", "Cancel"},
            {"delete_account_code_letter_subject", "Your deletion code"},
            {"delete_account_code_letter_template", "Your code is {0}."},
            {"cancel_delete_account_button_text", "Cancel deletion ({0} days)"},
            {"wrong_email_format_message_text", "Wrong address"},
            {"error_sending_email_message_text", "The letter was not sent"}};
}

struct SettingsSession {
    // The body runs once the members below are built, so the peers, the host and the random source
    // exist when they are used. The reset comes first to drop what an earlier test left in the
    // statics.
    SettingsSession() {
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        auto made = std::make_unique<KorvaneServer::GameData::AccountData>();
        made->id = kAccountId;
        made->name = "Player";
        ServerRequest::SetAccount(std::move(made));
        korv::LocalizationStore::SetCurrent("English", EnglishTexts());
        GameUtils::SetRandomSource(&random);
    }
    // Runs before the members are destroyed, so GameUtils lets go of the random source while it
    // still exists and is not left with a dangling pointer.
    ~SettingsSession() {
        GameUtils::SetRandomSource(nullptr);
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
    }
    KorvaneServer::GameData::AccountData& account() { return *ServerRequest::account(); }
    // The sends of the operation, in order.
    std::vector<korv::test::FakePeer::Sent> Sends(KorvaneServer::Operations::OperationCodes code) {
        // Holds copies, so the result stays valid while the connection goes on sending.
        std::vector<korv::test::FakePeer::Sent> found;
        for (const auto& sent : peers.Current()->Sends())
            if (sent.code == static_cast<uint8_t>(code)) found.push_back(sent);
        return found;
    }

    // The address of every deletion request sent, in order.
    std::vector<std::string> DeletionEmails() {
        std::vector<std::string> emails;
        for (const auto& sent : Sends(KorvaneServer::Operations::OperationCodes::DeleteAccount)) {
            KorvaneServer::Operations::DeleteAccountRequest request;
            // Rebuilds the request from the table that was sent, so a test sees the address as it
            // was serialized and not as the window held it.
            KorvaneServer::Utils::Serializer::FromData(sent.table, request);
            emails.push_back(request.email);
        }
        return emails;
    }
    size_t CancelCount() { return Sends(KorvaneServer::Operations::OperationCodes::CancelDeleteAccount).size(); }

    // The order of these members matters: scopedPreferences takes preferences and dialogs takes
    // the shell's world, so each must follow what it refers to and is destroyed before it.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    korv::ScriptedRandom random;
    shell_test::ShellWorld shell{{"Lobby", "ConnectionScene"}};
    ui_test::RegisteredDialogs dialogs{shell.world};
};

// A loopback mail server set as the mail account, trusted through its authority.
struct LoopbackMail {
    // Members are built in their declared order, directory, certificates, server, and each needs
    // the one before. The certificate is made for "localhost", so the account's host must keep
    // that name too.
    explicit LoopbackMail(korv::test::SmtpLoopbackOptions options = {})
        : certificates(korv::test::TestCertificates::Make(dir.Path().string(), {"localhost"})),
          server(certificates, options) {
        korv::HttpSettings::SetCaFile(certificates.caFile);
        engine::MailSettings::SetAccount({"localhost", server.port(), "noreply@example.org", kMailPassword});
        // Keeps a test in which the server does not answer from hanging for long.
        engine::MailSettings::SetTimeoutSeconds(2.0);
    }
    ~LoopbackMail() {
        korv::HttpSettings::ResetForTests();
        engine::MailSettings::ResetForTests();
    }
    // The code mailed in each letter (the body's "Your code is NNNN.").
    std::vector<std::string> MailedCodes() const {
        std::vector<std::string> codes;
        for (const auto& mail : server.Mails()) {
            const std::string body = mail.DecodedBody();
            // With "Your code is 4821." the match is at 10 and the full stop at 17, so 17 - 10 - 3
            // = 4 characters are taken from 13.
            const size_t at = body.find("is ");
            codes.push_back(body.substr(at + 3, body.find('.', at) - at - 3));
        }
        return codes;
    }

    // Destroyed in reverse: the server goes before its certificates and the directory that holds
    // them.
    korv::test::TempDir dir;
    korv::test::TestCertificates certificates;
    korv::test::SmtpLoopbackServer server;
};

// A game button with an engine button and a caption, under the parent.
inline KorvaneCommon::UI::GameButtonUI* MakeGameButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    auto* button = object->AddComponent<KorvaneCommon::UI::GameButtonUI>();
    // The fields are assigned by hand because a button added in code has no scene to fill them.
    // Clickable reads through Button(), so it needs this one set.
    button->_button = object->AddComponent<engine::Button>();
    button->_buttonText = ui_test::Child(world, object, "Caption")->AddComponent<engine::Text>();
    return button;
}

inline engine::InputField* MakeInputField(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    auto* field = object->AddComponent<engine::InputField>();
    field->placeholder = ui_test::Child(world, object, "Placeholder")->AddComponent<engine::Text>();
    return field;
}

inline bool Clickable(const KorvaneCommon::UI::GameButtonUI* button) { return button->Button()->interactable; }

}  // namespace settings_test
