/*
 * Turns recorded requests into text lines and writes those not printed yet, together with the
 * services' own lines. The line functions depend on their request alone; PrintNew keeps the
 * progress, one count for the requests and one per source. The counts only move forward, so a line
 * is printed once as long as the recorded lists only grow.
 */
#include "tools/testserver/RequestPrinter.h"

#include "core/EnumNames.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"

namespace korv::testserver {

namespace {

std::string YesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string RequestLine(const RecordedRequest& request) {
    const auto code = static_cast<KorvaneServer::Operations::OperationCodes>(request.code);
    std::string line = "request " + request.role + " connection " + std::to_string(request.connection) + " code " +
                       std::to_string(request.code) + " " + EnumToString(code);
    if (request.uid) line += " uid " + std::to_string(*request.uid);
    return line;
}

std::string StartGameFieldsLine(const RecordedRequest& request) {
    if (request.code != static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::StartGame)) return {};
    KorvaneServer::Operations::StartGameRequest start;
    // A table that does not decode becomes a line with the exception's text, so one bad request
    // does not end the printing.
    try {
        KorvaneServer::Utils::Serializer::FromData(request.table, start);
    } catch (const std::exception& e) {
        return std::string("  StartGame fields unreadable: ") + e.what();
    }
    std::string mates;
    // The comma goes in front of every mate but the first: two give "A,B", none leaves the
    // brackets empty.
    for (auto mate : start.selectedMates) mates += (mates.empty() ? "" : ",") + EnumToString(mate);
    return "  StartGame missionId " + std::to_string(start.missionId) + " selectedMates [" + mates +
           "] selectedArmor " + EnumToString(start.selectedArmor) + " isPvp " + YesNo(start.isPvp) +
           " isWaitForRealPlayer " + YesNo(start.isWaitForRealPlayer) + " currentWave " +
           std::to_string(start.currentWave);
}

std::string LogEventLine(const RecordedRequest& request) {
    if (request.code != static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::LogEvent)) return {};
    KorvaneServer::Operations::LogEventRequest event;
    try {
        KorvaneServer::Utils::Serializer::FromData(request.table, event);
    } catch (const std::exception& e) {
        return std::string("  LogEvent unreadable: ") + e.what();
    }
    return "  LogEvent " + event.eventName;
}

void RequestPrinter::PrintNew(std::chrono::milliseconds timeout) {
    // WaitUntil calls this without holding the server's lock, so Requests and the sources can take
    // their own locks.
    const auto newLines = [&] {
        for (size_t k = 0; k < sources_.size(); ++k)
            if (sources_[k]().size() > printedLines_[k]) return true;
        return false;
    };
    // The result is not needed: after a timeout the loops below find nothing new and print
    // nothing.
    server_.WaitUntil([&] { return server_.Requests().size() > printed_ || newLines(); }, timeout);
    // The services' lines first: every one of them answers a request recorded before it.
    std::vector<std::vector<std::string>> lines;
    for (const LineSource& source : sources_) lines.push_back(source());
    // Taken after the services' lines, so a line is not printed ahead of its request. A request
    // arriving between the two snapshots is printed now and its service line by a later call.
    const std::vector<RecordedRequest> requests = server_.Requests();
    // With 3 printed and 5 recorded, the requests at indexes 3 and 4 are written and the count
    // ends at 5.
    for (; printed_ < requests.size(); ++printed_) {
        out_ << RequestLine(requests[printed_]) << "\n";
        if (std::string fields = StartGameFieldsLine(requests[printed_]); !fields.empty()) out_ << fields << "\n";
        if (std::string event = LogEventLine(requests[printed_]); !event.empty()) out_ << event << "\n";
    }
    for (size_t k = 0; k < lines.size(); ++k)
        for (; printedLines_[k] < lines[k].size(); ++printedLines_[k]) out_ << lines[k][printedLines_[k]] << "\n";
    out_.flush();
}

}  // namespace korv::testserver
