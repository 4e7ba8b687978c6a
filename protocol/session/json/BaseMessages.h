#pragma once
// The two abstract bases of the JSON layer: a request with its UID and the
// account preferences it carries, a response with the UID of its request.

#include "protocol/session/json/MessageInterfaces.h"

namespace KorvaneCommon::Protocol::Requests {

class BaseRequest : public IRequest {
public:
    std::optional<korv::Bytes> accountPrefs;
    int64_t UID = 0;

    explicit BaseRequest(int64_t uid) : UID(uid) {}

    int64_t GetUID() const override { return UID; }
    const std::optional<korv::Bytes>& AccountPrefs() const override { return accountPrefs; }
    void SetAccountPrefs(std::optional<korv::Bytes> value) override { accountPrefs = std::move(value); }
    void WriteJson(Json& object) const override;
    void ReadJson(const Json& object) override;
};

}  // namespace KorvaneCommon::Protocol::Requests

namespace KorvaneCommon::Protocol::Responses {

class BaseResponse : public IResponse {
public:
    int64_t RequestUID = 0;

    explicit BaseResponse(int64_t requestUID) : RequestUID(requestUID) {}

    int64_t GetRequestUID() const override { return RequestUID; }
    void WriteJson(Json& object) const override;
    void ReadJson(const Json& object) override;
};

}  // namespace KorvaneCommon::Protocol::Responses
