/*
 * Routes the shell's reports through one process-wide pointer, g_current; while it is null,
 * Current hands out a silent object instead, so callers need no null check.
 */
#include "shell/ShellAnalytics.h"

#include <utility>

namespace {

class SilentShellAnalytics : public IShellAnalytics {
public:
    void OnPermissionAction(PermissionAction, const std::string&) override {}
    void OnPurchaseSurvivalCooldown(const std::vector<int32_t>&) override {}
};

SilentShellAnalytics g_silent;
IShellAnalytics* g_current = nullptr;

}  // namespace

IShellAnalytics& ShellAnalytics::Current() { return g_current ? *g_current : g_silent; }

IShellAnalytics* ShellAnalytics::SetCurrent(IShellAnalytics* service) {
    return std::exchange(g_current, service);
}
