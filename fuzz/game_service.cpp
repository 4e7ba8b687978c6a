// The game service for the sample game's account, given any operation: the
// first byte is the operation code, the rest the request's table in its wire
// form. Whatever arrives, the service answers with its code, refuses with the
// error code (and a reason), or leaves the operation to others; it never
// crashes, and its account still writes and reads back.

#include <filesystem>
#include <memory>

#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/messages/OperationError.h"
#include "protocol/net/ValueCodec.h"
#include "protocol/service/GameService.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Service::GameService;

std::unique_ptr<AccountData> SampleAccount() {
    korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_SAMPLE_EXPORT) + "/fake_account_data"));
    return std::make_unique<AccountData>(stream);
}

GameService& Service() {
    static GameService* service = [] {
        korv::Files::SetResourcesRoot(std::filesystem::path(KORVANE_SAMPLE_EXPORT).parent_path().string());
        GameDataManager::CheckDataIsLoaded();
        korv::fuzz::Expect(GameDataManager::LastLoadError().empty(), "the sample tables do not load");
        return new GameService(KorvaneServer::Service::ServiceStore(), &SampleAccount, [] { return int64_t{63907444800000}; });
    }();
    return *service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    GameService& service = Service();
    const auto code = static_cast<OperationCodes>(data[0]);
    korv::Value value;
    try {
        value = korv::net::DecodeValue({data + 1, size - 1});
    } catch (const korv::net::WireFormatException&) {
        return 0;  // the network refuses it before any service sees it
    }
    const korv::DataTable* table = value.As<korv::DataTable>();
    if (!table) return 0;
    const std::optional<KorvaneServer::Service::ServiceAnswer> answer = service.Answer(code, *table);
    korv::fuzz::Expect(answer.has_value() == GameService::Answers(code), "an answer of a code it does not answer");
    if (answer && answer->Refused()) {
        korv::fuzz::Expect(answer->returnCode == KorvaneServer::Operations::OperationError::Failed && !answer->message.empty(),
                           "a refusal without the error code or its reason");
        korv::fuzz::Expect(answer->response == nullptr, "a refusal with an answer");
    } else if (answer) {
        korv::fuzz::Expect(answer->response && answer->response->code() == code, "an answer of another code");
    }
    korv::MemoryStream record;
    service.Account().Write(record);
    korv::MemoryStream back(record.ToArray());
    AccountData again(back);
    return 0;
}
