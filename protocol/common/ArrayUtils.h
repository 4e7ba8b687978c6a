#pragma once
// The common library's text form of arrays: the same class as the server utilities'.

#include "core/ArrayUtils.h"

namespace KorvaneCommon {
using ArrayUtils = KorvaneServer::ArrayUtils;
}
