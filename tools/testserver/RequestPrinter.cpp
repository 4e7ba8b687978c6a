#include "tools/testserver/RequestPrinter.h"

#include "core/EnumNames.h"
#include "protocol/messages/OperationCodes.h"

namespace korv::testserver {

std::string RequestLine(const RecordedRequest& request) {
    const auto code = static_cast<KorvaneServer::Operations::OperationCodes>(request.code);
    std::string line = "request " + request.role + " connection " + std::to_string(request.connection) + " code " +
                       std::to_string(request.code) + " " + EnumToString(code);
    if (request.uid) line += " uid " + std::to_string(*request.uid);
    return line;
}

void RequestPrinter::PrintNew(std::chrono::milliseconds timeout) {
    server_.WaitUntil([&] { return server_.Requests().size() > printed_; }, timeout);
    const std::vector<RecordedRequest> requests = server_.Requests();
    for (; printed_ < requests.size(); ++printed_) out_ << RequestLine(requests[printed_]) << "\n";
    out_.flush();
}

}  // namespace korv::testserver
