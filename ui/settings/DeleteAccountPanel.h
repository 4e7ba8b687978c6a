/*
 * Declares the form as an engine component whose widget references are registered by name. Its
 * owner calls Init, then ToggleActivation to open or close it, and can follow progress through the
 * two events. Typing leads to the two Check methods and clicks to the send and confirm methods,
 * while the expected code is kept outside the class and read through GetCurrentConfirmationCode.
 */
#pragma once
// The settings panel's account-deletion form: an address to mail a
// confirmation code to, the code typed back, and the request sent once it
// matches. The settings content is hidden while the form shows.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class GameObject;
class InputField;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class GameButtonUI;

class DeleteAccountPanel : public korv::engine::Behaviour {
public:
    // In seconds, the unit of the frame time that Update subtracts.
    static constexpr float BLOCKING_SEND_CODE_BUTTON_TIME = 5.0f;
    static constexpr int MAX_RANDOM_CODE_NUMBER = 10000;
    // Used both when mailing the code and when reading the address for the final request, so the
    // two must keep the same key.
    static constexpr const char* EMAIL_PREF = "email_to_del";
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _deleteAccountPanelHeader, _sendCodeDescription, _confirmCodeDescription,
        _deleteAccountWarning;
    korv::engine::Ref<korv::engine::InputField> _emailInputField, _confirmationCodeInputField;
    korv::engine::Ref<GameButtonUI> _sendDeleteConfirmationCodeButton, _confirmDeleteAccountButton;

    korv::Event<> OnToggleActivation;
    // Raised after the account's day counter is set and before the request goes out.
    korv::Event<> OnDeletingAccountConfirmed;

    bool IsActive() const { return _isActive; }
    float BlockingSendCodeButtonElapsedTime() const { return _blockingSendCodeButtonElapsedTime; }

    void Init(korv::engine::GameObject* settingsContent);
    void ToggleActivation(bool isActive);
    void CancelAccountRemoval();
    void CheckEmailInputField(const std::string& email);
    void CheckConfirmationCodeInputField(const std::string& code);
    void SendDeleteAccountConfirmationCode();
    std::string GetOrGenerateDeleteConfirmationCode();
    korv::engine::Routine BlockSendCodeButton();
    bool SendCodeLetter(const std::string& code);
    std::string GetCurrentConfirmationCode() const;
    void CheckConfirmationCode();
    void Update() override;

private:
    std::string EmailText() const;
    std::string CodeText() const;

    bool _isActive = false;
    // Taken once in Init and not owned; it may be null, so test it before use.
    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::engine::Ref<korv::engine::GameObject> _settingsContent;
    // Counts down, despite its name: above zero means the wait is still running.
    float _blockingSendCodeButtonElapsedTime = 0;
};

}  // namespace KorvaneCommon::UI
