#pragma once
// Keeps the countdown labels of mission cooldowns (in practice the survival
// arena's) in step with the server, and sells the early end of a running
// survival cooldown for gold. The client never starts a cooldown: it learns
// them from the server's cooldown answers.

#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "shell/SingletonCrossScene.h"

namespace KorvaneCommon::UI {
class CooldownUI;
}
namespace KorvaneServer::Operations {
class GetCoolDownResponse;
}

class CooldownManager : public SingletonCrossScene<CooldownManager> {
public:
    static constexpr const char* SINGLETON_NAME = "CooldownManager";
    static inline const std::string MISSION_PREFIX = "mission.";
    static const std::string SURVIVAL_MODE_KEY;

    using Label = KorvaneCommon::UI::CooldownUI;

    void SetSurvivalCooldownListener(Label* label);
    void SetMissionCooldownListener(int32_t missionId, Label* label);
    // One label per key: a later one replaces the earlier.
    void SetCooldownListener(const std::string& key, Label* label);
    void ResetSurvivalCooldownListener();
    void ResetMissionCooldownListener(int32_t missionId);
    void ResetCooldownListener(const std::string& key);
    void ResetAllCooldownListeners();

    static std::string GetMissionKey(int32_t missionId);
    static bool IsMissionRequiresCooldown(int32_t missionId);
    // False when the key is already the pressed one; else remembers it.
    bool SetButtonPressedKey(const std::string& key);

    // One request until its answer, however often the button is pressed.
    void OnSurvivalCooldownButtonClick();
    void OnMissionInfoScreenOpen(int32_t missionId);
    // Refreshes the registered labels; offers the early end for the pressed key.
    void OnReceiveCooldownResponse(KorvaneServer::Operations::GetCoolDownResponse& response);
    void ShowCooldownFinishOffer(const std::string& key, int32_t price);
    void OnSurvivalCooldownConfirmed(const std::string& key, int32_t price);
    void OnSurvivalCooldownCanceled();
    void OnReceiveFinishCooldownResponse();
    void OnStartCooldownResponse();
    // The end (server milliseconds) of the survival label, or 0 without one.
    int64_t GetSurvivalModeCooldownTime();
    void OnMissionComplete() {}

    int CooldownsCount() const { return static_cast<int>(_cooldowns.Count()); }
    const std::string& KeyButtonPressed() const { return _keyButtonPressed; }

private:
    Label* Registered(const std::string& key);
    void RequestCooldowns();

    korv::Dictionary<std::string, korv::engine::Ref<Label>> _cooldowns;
    std::string _keyButtonPressed;
};
