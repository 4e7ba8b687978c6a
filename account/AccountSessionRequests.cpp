/*
 * Holds the process-wide pointer to the current request provider and a fallback used while that
 * pointer is null, so callers of Current() need no null test.
 */
#include "account/AccountSessionRequests.h"

#include <utility>

#include "core/EnumNames.h"
#include "core/Exceptions.h"

namespace {

class NoSessionRequests : public IAccountSessionRequests {
public:
    void GetDecksIdForArmor(AccountData&, ArmorType armor, UnlockArmorHook) override {
        throw korv::InvalidOperationException("No session to send GetDecksIdForArmor for armor " +
                                              korv::EnumToString(armor));
    }
    void GetAccountBattlePassProgress() override {
        throw korv::InvalidOperationException("No session to send GetAccountBattlePassProgress");
    }
    std::optional<int64_t> BattlePassLastDay() const override { return std::nullopt; }
};

NoSessionRequests g_noSession;
IAccountSessionRequests* g_provider = nullptr;

}  // namespace

IAccountSessionRequests& AccountSessionRequests::Current() { return g_provider ? *g_provider : g_noSession; }

// The pointer is not owned, so a provider must outlive its installation. The first call returns
// null, not the fallback; passing that null back restores the fallback.
IAccountSessionRequests* AccountSessionRequests::SetCurrent(IAccountSessionRequests* provider) {
    return std::exchange(g_provider, provider);
}
