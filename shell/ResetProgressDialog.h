#pragma once
// The dialog that wipes the account's progress on the server. The player types
// the account's id as a safeguard; after the server confirms the reset the
// dialog clears the device's per-account preferences, drops the connection and
// restarts the connection scene with the session account dropped.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/InputField.h"

namespace KorvaneServer::Operations {
class AbstractResponse;
}

class ResetProgressDialog : public korv::engine::Behaviour {
public:
    static constexpr const char* RESET_IN_PROGRESS_KEY = "account_reset_in_progress";
    static constexpr float RESTART_DELAY_SECONDS = 2;

    // Set in the scene.
    korv::engine::Ref<korv::engine::InputField> accountIdInput;

    // Shown: registered with the back-key router, the focus on the input.
    void OnEnable() override;

    void OnResetClick() { ResetUserAccount(); }
    void OnCancelClick();
    // Deletes the device's progress keys (the per-account ones of the session
    // account) and sets "account_reset_in_progress" to 1.
    static void ResetPrefs();

    bool isAccountReseted() const { return _isAccountReseted; }

    static void RegisterType();

private:
    void ResetUserAccount();
    void OnResetAnswer(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    korv::engine::Routine RestartAfterReset();

    bool _isAccountReseted = false;
};
