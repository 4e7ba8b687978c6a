#pragma once
// Small lobby services: the rewards waiting on the server and their claim
// button, the veteran info events, and the armor unlock entry of the deck,
// mission and upgrade screens.

#include <functional>
#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "engine/Object.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
}
namespace KorvaneCommon::UI {
class ArmorLockUI;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

class PendingRewardsManager : public SceneSingleton<PendingRewardsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "PendingRewardsManager";
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> claimRewardButtonObj;

    bool IsRewardAvailable() const { return _isRewardAvailable; }
    // Only a pending-rewards reply counts: the claim button shows exactly when it says rewards wait.
    void OnCheckPendingRewardsResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply);
    // The claim button: hides itself and asks the server for the rewards behind the progress dialog.
    void OnClaimRewardClick();
    // Grants the claimed rewards to the account in order, saves it and shows them on the rewards screen;
    // a reply without rewards logs "Null pending reward!".
    void OnClaimRewardResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply);
    void Awake() override;

private:
    bool _isRewardAvailable = false;
};

class VeteranInfoEventsManager {
public:
    KORV_NESTED_ENUM(InfoEventType, int32_t, None = 0, Congrats = 1, Reminder = 2)
    static inline const std::string CONGRATS_PREFIX = "info_veteran.congrats";
    static inline const std::string REMINDER_PREFIX = "info_veteran.reminder";

    static InfoEventType GetVeteranInfoEventType(const std::string& infoEventId);
    static bool IsVeteranInfoEvent(const std::string& infoEventId);
    // A congratulation shows once (the preference named by the event id remembers it), and only to a
    // signed-in player who became a veteran by days in the game and is not an old veteran; reminders never show.
    static bool NeedToShowVeteranInfoEvent(const std::string& infoEventId);
    // The signed-in account's status: registered by the old veterans' date, or veteranDaysInGame days ago.
    static bool IsOldVeteran();
    static bool IsNewVeteran();
    static bool ShouldNotifyAboutVeteran() { return IsNewVeteran() && !IsOldVeteran(); }
};

class UnlockArmorUtil {
public:
    // Tells the player the armor is locked ("armor_locked_info") and answers false: nothing is unlocked
    // and neither callback runs. The lock is given as its object or as the lock itself.
    static bool Open(std::function<void()> unlockCallback, std::function<void()> cancelCallback, int32_t armorType,
                     korv::engine::GameObject* armorLock);
    static bool Open(std::function<void()> unlockCallback, std::function<void()> cancelCallback, int32_t armorType,
                     KorvaneCommon::UI::ArmorLockUI* armorLock);
};
