#pragma once
// What the transport sends for an operation: its one-byte code and its table
// of keyed fields.

#include <cstdint>

#include "data/serialization/Value.h"

namespace KorvaneServer::Operations {

struct OperationRequest {
    uint8_t operationCode = 0;
    korv::DataTable parameters;
};

}  // namespace KorvaneServer::Operations
