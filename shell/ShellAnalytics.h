#pragma once
// The analytics reports of the shell's device services. The analytics
// subsystem provides the real service; until one is installed, reports go
// nowhere. A recording service keeps them for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"

KORV_ENUM(PermissionAction, int32_t, Request = 0, Denied = 1, Granted = 2, Skipped = 3)

class IShellAnalytics {
public:
    virtual ~IShellAnalytics() = default;
    // A step of asking for an Android permission (its enum name).
    virtual void OnPermissionAction(PermissionAction action, const std::string& permissionName) = 0;
    // Gold spent on ending the survival cooldown early (the five-slot price array).
    virtual void OnPurchaseSurvivalCooldown(const std::vector<int32_t>& price) = 0;
};

class ShellAnalytics {
public:
    static IShellAnalytics& Current();
    // Installs a service the caller keeps alive (null: the silent one); returns the previous one.
    static IShellAnalytics* SetCurrent(IShellAnalytics* service);
};

class RecordingShellAnalytics : public IShellAnalytics {
public:
    struct PermissionCall {
        PermissionAction action;
        std::string permissionName;
        bool operator==(const PermissionCall&) const = default;
    };
    void OnPermissionAction(PermissionAction action, const std::string& permissionName) override {
        permissionActions.push_back({action, permissionName});
    }
    void OnPurchaseSurvivalCooldown(const std::vector<int32_t>& price) override {
        survivalCooldownPurchases.push_back(price);
    }
    std::vector<PermissionCall> permissionActions;
    std::vector<std::vector<int32_t>> survivalCooldownPurchases;
};
