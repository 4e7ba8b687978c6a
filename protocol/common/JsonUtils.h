#pragma once
// The common library's JSON escaping: the same class as the server utilities'.

#include "account/JsonUtils.h"

namespace KorvaneCommon::Utils {
using JsonUtils = KorvaneServer::JsonUtils;
}
