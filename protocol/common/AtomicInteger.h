#pragma once
// The common library's atomic integer: the same class as the server utilities'.

#include "account/AtomicInteger.h"

namespace KorvaneCommon {
using AtomicInteger = KorvaneServer::AtomicInteger;
}
