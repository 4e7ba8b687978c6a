/*
 * Keeps one process-wide pointer to the installed purchase flow, which it does not own, and
 * answers with a static silent flow while that pointer is null.
 */
#include "shell/CreditsUtil.h"

#include <utility>

namespace {

class SilentCreditsUtil : public ICreditsUtil {
public:
    void InappsInitialized() override {}
    std::optional<PurchaseData> RestorePurchase() override { return std::nullopt; }
    void OnPaymentResult(const PurchaseData&, Callback) override {}
    PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) override {
        return {purchased.id, purchased.transactionID, purchased.receipt};
    }
};

SilentCreditsUtil g_silent;
ICreditsUtil* g_current = nullptr;

}  // namespace

ICreditsUtil& CreditsUtil::Current() { return g_current ? *g_current : g_silent; }

// Returning the old pointer lets ScopedCreditsUtil put it back, so nested scopes unwind to the
// flow before them.
ICreditsUtil* CreditsUtil::SetCurrent(ICreditsUtil* flow) { return std::exchange(g_current, flow); }
