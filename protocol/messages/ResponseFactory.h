#pragma once
// The answer class of each operation code, as the transport builds a received
// answer. A code without a class of its own (also 46 and 47, whose classes are
// only built locally) gives a plain AbstractResponse of that code.

#include <memory>

#include "data/serialization/Value.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/OperationCodes.h"

namespace KorvaneServer::Operations {

struct ResponseFactory {
    // A fresh answer of the code's class; filled from the table when the table
    // exists and holds an entry, else left with its constructor values. A missing
    // required key throws the serializer's error.
    static std::unique_ptr<AbstractResponse> CreateOperationResponse(OperationCodes code,
                                                                     const korv::DataTable* parameters);
    // The fresh answer alone.
    static std::unique_ptr<AbstractResponse> CreateEmpty(OperationCodes code);
};

}  // namespace KorvaneServer::Operations
