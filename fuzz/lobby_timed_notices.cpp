// The server's per-screen special messages as the lobby keeps them: one
// message per input line, "screen id|argument|end time". Whatever arrives, no
// list is kept for screen 0, a list never holds two messages of one argument,
// and a kept end time is 0 (no end) or a moment that writes back to a text
// that reads as the same moment.

#include <cstdlib>
#include <string>

#include "core/DateTimeUtils.h"
#include "core/Log.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"

namespace {

using Reply = KorvaneServer::Operations::LobbySpecialMessagesResponse;

int32_t ToInt(const std::string& text) {
    int64_t value = 0;
    for (char c : text.substr(0, 9))
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return static_cast<int32_t>(value) * (text.starts_with("-") ? -1 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    CapturingLogSink quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    Reply reply;
    size_t begin = 0;
    int32_t id = 0;
    while (begin <= input.size()) {
        size_t end = input.find('\n', begin);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(begin, end - begin);
        const size_t first = line.find('|');
        const size_t second = first == std::string::npos ? std::string::npos : line.find('|', first + 1);
        Reply::LobbySpecialMessage message;
        message.id = ++id;
        message.screenId = ToInt(line.substr(0, first));
        if (first != std::string::npos) message.argument = ToInt(line.substr(first + 1, second - first - 1));
        if (second != std::string::npos) message.endTime = line.substr(second + 1);
        reply.specialMessages.push_back(message);
        begin = end + 1;
    }
    const auto lists = korv::client::BuildSpecialMessages(reply);
    if (lists.ContainsKey(KorvaneCommon::SwitchableScreenTypes::NONE)) std::abort();
    for (const auto& [type, list] : lists) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j)
                if (list[i].Argument == list[j].Argument) std::abort();
            if (list[i].EndTime == 0) continue;
            const korv::DateTime moment = korv::DateTime::FromTicks(list[i].EndTime * 1000 * 10000, korv::DateTimeKind::Utc);
            const auto again = korv::client::ParseSpecialMessageEndTime(KorvaneServer::DateTimeUtils::ToYYYYMMDD_HHMMSS(moment));
            if (!again || *again != list[i].EndTime) std::abort();
        }
    }
    return 0;
}
