/*
 * Installs canned answers on the test server for the requests a client makes while logging in and
 * entering the lobby. Small builders fill response objects and turn them into tables through
 * TableOf. Most tables are built once at installation and only stamped per request by StampedBy,
 * while the special messages are rebuilt for each request because their end time depends on the
 * clock. An account record that cannot be read therefore fails at installation, not when a client
 * authorizes.
 */
#include "tools/testserver/ClientScript.h"

#include <chrono>
#include <stdexcept>

#include "account/AccountData.h"
#include "data/economy/PersonalTournamentState.h"
#include "core/DateTime.h"
#include "core/DateTimeUtils.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"
#include "protocol/messages/responses/LoginResponse.h"

namespace korv::testserver {

namespace {

using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;

// A response that serializes to nothing yields an empty table, so handlers always have a table to
// stamp.
DataTable TableOf(const AbstractResponse& response) {
    std::optional<DataTable> table = KorvaneServer::Utils::Serializer::ToData(response);
    return table ? std::move(*table) : DataTable();
}

DataTable LoginTable(const std::string& gameServerAddress) {
    KorvaneServer::Operations::LoginResponse response;
    response.gameServerAdress = gameServerAddress;
    return TableOf(response);
}

// Parses the script's account record and wraps it in an authorization answer. Any standard
// exception from the parsing is rethrown as a runtime_error that says the record was at fault.
DataTable AuthorizationTable(const ClientScript& script) {
    KorvaneServer::Operations::AuthorizationResponse response;
    try {
        MemoryStream stream(script.accountRecord);
        response.account = std::make_unique<KorvaneServer::GameData::AccountData>(stream);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the account record cannot be read: ") + e.what());
    }
    // The script's date only fills a gap; a date already in the record wins.
    if (response.account->registrationDate.empty()) response.account->registrationDate = script.registrationDate;
    response.country = "__";
    return TableOf(response);
}

DataTable PersonalTournamentsTable() {
    KorvaneServer::Operations::GetPersonalTournamentsResponse response;
    response.PersonalTournamentStates =
        std::make_shared<korv::List<KorvaneServer::GameData::PersonalTournamentState>>();  // none, but present
    return TableOf(response);
}

// One news item, whose link opens the shop.
DataTable InfoEventsTable() {
    KorvaneServer::Operations::InfoEventsResponse response;
    KorvaneServer::Operations::InfoEventsResponse::InfoEvent event;
    event.id = 1;
    event.titleTextId = "info_event_test_title";
    event.contentTextId = "info_event_test_text";
    event.linkUrl = "OnShopScreenClick";
    event.linkTextId = "button_store";
    response.infoEvents.push_back(event);
    return TableOf(response);
}

// One special message of the main lobby screen, ending a day after the server's clock at the request.
DataTable SpecialMessagesTable() {
    KorvaneServer::Operations::LobbySpecialMessagesResponse response;
    KorvaneServer::Operations::LobbySpecialMessagesResponse::LobbySpecialMessage message;
    message.id = 1;
    message.screenId = 1;
    message.headerTextKey = "special_message_test_header";
    message.messageTextKey = "special_message_test_text";
    // A tick is 100 nanoseconds, so milliseconds are multiplied by 10,000: 5 ms becomes 50,000
    // ticks.
    message.endTime = KorvaneServer::DateTimeUtils::ToYYYYMMDD_HHMMSS(DateTime::FromTicks(
        (ServerTimeMillis() + KorvaneServer::DateTimeUtils::MILLISECONDS_IN_DAY) * 10000, DateTimeKind::Utc));
    response.specialMessages.push_back(message);
    return TableOf(response);
}

// Answers with the table, stamped with the request's UID and the server time.
AnswerHandler StampedBy(DataTable table) {
    // The handler owns its table, so it outlives the installing call, and the same table serves
    // every request, with Stamped supplying what differs.
    return [table = std::move(table)](const RecordedRequest& request) { return Stamped(table, request); };
}

uint8_t Code(OperationCodes code) { return static_cast<uint8_t>(code); }

}  // namespace

// Covers the login role's answer, which carries the game server's address, and the two game-role
// answers that need no account.
void InstallLoginScript(TestServer& server, const std::string& gameServerAddress) {
    server.SetHandler(kLoginRole, Code(OperationCodes::Login), StampedBy(LoginTable(gameServerAddress)));
    server.SetHandler(kGameRole, Code(OperationCodes::InfoEvents), StampedBy(InfoEventsTable()));
    // Building the table inside the handler keeps the end time a day ahead of each request; a
    // table made at installation would go stale on a long-running server.
    server.SetHandler(kGameRole, Code(OperationCodes::LobbySpecialMessages), [](const RecordedRequest& request) {
        return Stamped(SpecialMessagesTable(), request);
    });
}

// The login handlers go in first, so when the account record is unreadable the exception leaves
// them installed and sets no Authorize handler. The script is read only during this call; later
// changes to it have no effect on the answers.
void InstallClientScript(TestServer& server, const ClientScript& script) {
    InstallLoginScript(server, script.gameServerAddress);
    server.SetHandler(kGameRole, Code(OperationCodes::Authorize), StampedBy(AuthorizationTable(script)));
    server.SetHandler(kGameRole, Code(OperationCodes::GetPersonalTournaments), StampedBy(PersonalTournamentsTable()));
}

// Gives the present UTC time as text in the YYYYMMDD_HHMMSS form of the date helpers.
std::string CurrentRegistrationDate() {
    using namespace std::chrono;
    // Ten ticks make a microsecond, so one second is 1,000,000 microseconds or 10,000,000 ticks.
    // This count starts at the Unix epoch, while DateTime counts from an earlier origin, hence the
    // offset added below.
    const int64_t unixTicks = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
    return KorvaneServer::DateTimeUtils::ToYYYYMMDD_HHMMSS(
        DateTime::FromTicks(DateTime::UNIX_EPOCH_TICKS + unixTicks, DateTimeKind::Utc));
}

}  // namespace korv::testserver
