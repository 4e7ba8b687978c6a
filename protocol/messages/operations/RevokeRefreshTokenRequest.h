/*
 * Declares a request that carries no token itself and overrides local execution to supply an
 * answer.
 */
#pragma once
// Revokes the stored refresh token.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RevokeRefreshTokenRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RevokeRefreshTokenRequest)

public:
    // The operation code is named RevokeToken, shorter than the class name.
    RevokeRefreshTokenRequest() : AbstractOperation(OperationCodes::RevokeToken) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
