#pragma once
// The lobby-side services the cooldown and offer helpers call that other
// layers provide: the session's cooldown requests, the message box, the cash
// check, the lobby screen's survival calls and the special-buttons rule. The
// default one shows its messages in the scene's message box and does nothing
// else until those layers exist; the recording service keeps every call.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KorvaneServer::Operations {
class GetCoolDownResponse;
}

class ILobbyServices {
public:
    using CooldownCallback = std::function<void(KorvaneServer::Operations::GetCoolDownResponse&)>;
    using Action = std::function<void()>;

    virtual ~ILobbyServices() = default;
    // Asks the server for the player's running cooldowns.
    virtual void RequestUserCooldowns(CooldownCallback callback) = 0;
    // Charges the price and asks the server to end the cooldown now.
    virtual void FinishCooldown(const std::string& key, const std::vector<int32_t>& price, Action onResponse) = 0;
    // A message box with two buttons (texts already localised, no middle button).
    virtual void ShowMessage(const std::string& text, const std::string& leftButton, const std::string& rightButton,
                             Action onLeft, Action onRight) = 0;
    virtual void HideMessage() = 0;
    // Continues at once when the account can pay, else after buying what is missing (a cancel never continues).
    virtual void CheckEnoughCash(const std::vector<int32_t>& price, Action onEnough) = 0;
    // The lobby closes its survival screen / opens it (without a button).
    virtual void OnSurvivalCooldownCanceled() = 0;
    virtual void OnStubMissionClick() = 0;
};

class LobbyServices {
public:
    // The installed service; the default one until one is installed.
    static ILobbyServices& Current();
    // Installs a service the caller keeps alive (null: the default one); returns the previous one.
    static ILobbyServices* SetCurrent(ILobbyServices* services);
};

class RecordingLobbyServices : public ILobbyServices {
public:
    struct Message {
        std::string text, leftButton, rightButton;
        Action onLeft, onRight;
    };
    struct Finish {
        std::string key;
        std::vector<int32_t> price;
    };

    void RequestUserCooldowns(CooldownCallback callback) override { cooldownRequests.push_back(std::move(callback)); }
    void FinishCooldown(const std::string& key, const std::vector<int32_t>& price, Action) override {
        finishes.push_back({key, price});
    }
    void ShowMessage(const std::string& text, const std::string& leftButton, const std::string& rightButton,
                     Action onLeft, Action onRight) override {
        messages.push_back({text, leftButton, rightButton, std::move(onLeft), std::move(onRight)});
    }
    void HideMessage() override { ++messagesHidden; }
    // Pays at once unless told otherwise.
    void CheckEnoughCash(const std::vector<int32_t>& price, Action onEnough) override {
        cashChecks.push_back(price);
        if (canPay && onEnough) onEnough();
    }
    void OnSurvivalCooldownCanceled() override { ++survivalCanceled; }
    void OnStubMissionClick() override { ++survivalOpened; }

    bool canPay = true;
    std::vector<CooldownCallback> cooldownRequests;
    std::vector<Finish> finishes;
    std::vector<Message> messages;
    std::vector<std::vector<int32_t>> cashChecks;
    int messagesHidden = 0;
    int survivalCanceled = 0;
    int survivalOpened = 0;
};
