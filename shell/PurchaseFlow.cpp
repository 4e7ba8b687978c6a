#include "shell/PurchaseFlow.h"

#include <utility>

#include "shop/CreditsUtil.h"

namespace {

ICreditsUtil* g_current = nullptr;

}  // namespace

ICreditsUtil& PurchaseFlow::Current() { return g_current ? *g_current : CreditsUtil::Flow(); }

ICreditsUtil* PurchaseFlow::SetCurrent(ICreditsUtil* flow) { return std::exchange(g_current, flow); }
