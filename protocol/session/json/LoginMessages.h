#pragma once
// The login pair of the JSON layer: the request with the login, the tutorial
// flag, the client's version and the device, and the answer with an error and
// the game server to connect to.

#include <string>

#include "core/EnumNames.h"
#include "protocol/session/json/BaseMessages.h"

namespace KorvaneCommon::Login {

// The same members and numbers as the protocol answer's LoginResponse::LoginError.
KORV_ENUM(LoginError, int32_t, None = 0, ClientOutdated = 1, Maintenance = 2)

class LoginRequest : public Protocol::Requests::BaseRequest {
public:
    std::optional<std::string> Login;
    bool IsTutorialStarting = false;
    std::optional<std::string> ClientVersion;
    std::optional<std::string> DeviceId;

    explicit LoginRequest(int64_t uid) : BaseRequest(uid) {}

    std::string_view ClassName() const override { return "KorvaneCommon.Login.LoginRequest"; }
    void WriteJson(Protocol::Json& object) const override;
    void ReadJson(const Protocol::Json& object) override;
};

class LoginResponse : public Protocol::Responses::BaseResponse {
public:
    LoginError Error = LoginError::None;
    std::optional<std::string> GameServerAdress;

    explicit LoginResponse(int64_t requestUID) : BaseResponse(requestUID) {}

    std::string_view ClassName() const override { return "KorvaneCommon.Login.LoginResponse"; }
    void WriteJson(Protocol::Json& object) const override;
    void ReadJson(const Protocol::Json& object) override;
};

}  // namespace KorvaneCommon::Login
