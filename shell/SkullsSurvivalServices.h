#pragma once
// What the skulls mode and survival screens ask of progression's reward
// preview panel and of the shop's real-money purchase. The default services
// fill the panel object's RewardPanelUI and buy through the shop
// (CreditsUtil::PurchaseCredits); the recording ones write every call down and
// keep the purchases' callbacks, for tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korv::engine {
class GameObject;
}

class ISkullsSurvivalServices {
public:
    using Callback = std::function<void()>;
    virtual ~ISkullsSurvivalServices() = default;
    // ---- progression ----
    // The panel object lists the ordered preview of the reward group as reward cells.
    virtual void SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId, bool resolveReward) = 0;
    // ---- shop ----
    // Buys the in-app item through the platform's store; onPurchased runs once the purchase completes.
    virtual void PurchaseCredits(const std::string& inappId, Callback onPurchased) = 0;
};

class DefaultSkullsSurvivalServices : public ISkullsSurvivalServices {
public:
    // The panel object's RewardPanelUI, when it has one, shows the group's preview.
    void SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId, bool resolveReward) override;
    // The shop's purchase of the in-app row the text names (none for a text that is no row id).
    void PurchaseCredits(const std::string& inappId, Callback onPurchased) override;
};

// Writes each call down as one line ("SetupOrderedReward Panel 7", "PurchaseCredits 3"); a
// purchase's callback is kept.
class RecordingSkullsSurvivalServices : public ISkullsSurvivalServices {
public:
    struct Purchase {
        std::string inappId;
        Callback onPurchased;
    };
    void SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId, bool resolveReward) override;
    void PurchaseCredits(const std::string& inappId, Callback onPurchased) override;

    std::vector<std::string> calls;
    // The panels given to SetupOrderedReward, in call order.
    std::vector<korv::engine::GameObject*> panels;
    std::vector<Purchase> purchases;
};

class SkullsSurvivalServices {
public:
    // The installed services; the default ones until some are installed.
    static ISkullsSurvivalServices& Current();
    // Installs services the caller keeps alive (null: the default ones); returns the previous ones.
    static ISkullsSurvivalServices* SetCurrent(ISkullsSurvivalServices* services);
};

// Installs services for the lifetime of a scope.
class ScopedSkullsSurvivalServices {
public:
    explicit ScopedSkullsSurvivalServices(ISkullsSurvivalServices& services)
        : previous_(SkullsSurvivalServices::SetCurrent(&services)) {}
    ~ScopedSkullsSurvivalServices() { SkullsSurvivalServices::SetCurrent(previous_); }
    ScopedSkullsSurvivalServices(const ScopedSkullsSurvivalServices&) = delete;
    ScopedSkullsSurvivalServices& operator=(const ScopedSkullsSurvivalServices&) = delete;

private:
    ISkullsSurvivalServices* previous_;
};
