#pragma once
// The revoke refresh token request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RevokeRefreshTokenRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RevokeRefreshTokenRequest)

public:
    RevokeRefreshTokenRequest() : AbstractOperation(OperationCodes::RevokeToken) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
