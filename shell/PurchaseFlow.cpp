/*
 * Picks the purchase flow in use: the installed, unowned pointer when set, otherwise the shop's
 * own, looked up on each call.
 */
#include "shell/PurchaseFlow.h"

#include <utility>

#include "shop/CreditsUtil.h"

namespace {

ICreditsUtil* g_purchaseFlow = nullptr;

}  // namespace

ICreditsUtil& PurchaseFlow::Current() { return g_purchaseFlow ? *g_purchaseFlow : CreditsUtil::Flow(); }

ICreditsUtil* PurchaseFlow::SetCurrent(ICreditsUtil* flow) { return std::exchange(g_purchaseFlow, flow); }
