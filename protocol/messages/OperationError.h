#pragma once
// The return codes of an answer. The client tells none of them apart: every
// non-zero code ends the session alike.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Operations {

KORV_ENUM(OperationError, int32_t, None = 0, Failed = 1, AnotherResponsePending = 2)

}  // namespace KorvaneServer::Operations
