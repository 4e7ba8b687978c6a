// The connection and account wrappers.

#include "account/UtilitesAccount.h"
#include "core/DeviceInfo.h"
#include "core/GameUtilsCore.h"
#include "data/tables/GameDataManager.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/CancelAccountDeletionRequest.h"
#include "protocol/messages/operations/DeleteAccountRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/messages/operations/ResetAccountProgressRequest.h"
#include "protocol/messages/operations/RevokeRefreshTokenRequest.h"
#include "protocol/messages/operations/SaveRefreshTokenRequest.h"
#include "protocol/session/AuthorizationSettings.h"
#include "protocol/session/WrapperSupport.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

namespace {
constexpr const char* CLIENT_VERSION = "1.4.44";
}

void ServerRequest::Login(const std::string& login, const std::string& deviceId, bool tutorialStarting) {
    Send<LoginRequest>({}, [&](LoginRequest& r) {
        r.login = login;
        r.deviceId = deviceId;
        r.isTutorialStarting = tutorialStarting;
        r.provider = UtilitesAccount::GetPlatformProvider();
        r.clientVersion = CLIENT_VERSION;
    });
}

void ServerRequest::Authorize(const std::string& login, const std::string& deviceId, const std::string& userName,
                              const std::string& oldGameCenterId, bool isReconnecting) {
    if (!isReconnecting) _lastAuthorizationTime = GameUtilsCore::CurrentTime();
    Send<AuthorizationRequest>({}, [&](AuthorizationRequest& r) {
        r.deviceId = deviceId;
        r.login = login;
        r.userName = userName;
        r.isRecconecting = isReconnecting;
        r.lastAuthorizationTime = _lastAuthorizationTime;
        r.provider = UtilitesAccount::GetPlatformProvider();
        r.buildType = AuthorizationSettings::buildType;
        r.oldGameCenterId = oldGameCenterId;
        r.deviceModel = DeviceDescription();
        GameDataManager::CheckDataIsLoaded();
        r.dataHashes = GameDataManager::GetDataHashes();
    });
}

std::string ServerRequest::DeviceDescription() {
    const korv::DeviceFacts facts = korv::DeviceInfo::Provider().Facts();
    return facts.model + "[graphicsDeviceName: " + facts.graphicsDevice +
           "; graphicsDeviceVendor: " + facts.graphicsDeviceVendor +
           "; graphicsDeviceVersion: " + facts.graphicsDeviceVersion +
           "; graphicsMemorySize: " + std::to_string(facts.graphicsMemorySize) +
           "; operatingSystem: " + facts.system + "; processorCount: " + std::to_string(facts.processorCount) +
           "; processorType: " + facts.processor + "; systemMemorySize: " + std::to_string(facts.memoryMB) +
           "; maxTextureSize: " + std::to_string(facts.maxTextureSize) +
           "; buildType:" + AuthorizationSettings::buildType + "]";
}

void ServerRequest::SendAuthToken(const std::vector<uint8_t>& authToken) {
    Send<SaveRefreshTokenRequest>({}, [&](SaveRefreshTokenRequest& r) { r.authenticationToken = authToken; });
}

void ServerRequest::RevokeToken(ResponseListener listener) { Send<RevokeRefreshTokenRequest>(std::move(listener)); }

void ServerRequest::DeleteAccountRequest(const std::string& email) {
    Send<Operations::DeleteAccountRequest>({}, [&](Operations::DeleteAccountRequest& r) { r.email = email; });
}

void ServerRequest::CancelAccountDeletion() { Send<CancelAccountDeletionRequest>({}); }

void ServerRequest::ResetAccountProgress(ResponseListener listener) {
    Send<ResetAccountProgressRequest>(std::move(listener));
}

}  // namespace KorvaneServer
