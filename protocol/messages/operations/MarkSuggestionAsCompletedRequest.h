/*
 * Identifies the completed offer by a string, unlike the free-offer request, which uses an integer
 * id.
 */
#pragma once
// Reports that an offer was completed.

#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class MarkSuggestionAsCompletedRequest : public AbstractOperation {
    KORV_SERIALIZABLE(MarkSuggestionAsCompletedRequest)

public:
    std::string strId;

    MarkSuggestionAsCompletedRequest() : AbstractOperation(OperationCodes::MarkSuggestionAsCompleted) {}
};

}  // namespace KorvaneServer::Operations
