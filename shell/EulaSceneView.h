#pragma once
// The user agreement's view over the scene's objects (the designer-set fields
// of its component): the dialog shown through UIUtils::SetActive, the
// agreement toggle, the device-id text, the buttons that follow the box, the
// sign-in groups, the texts translated on opening and the dialog's layout.

#include <functional>
#include <string>
#include <vector>

#include "protocol/session/EulaView.h"

class EULAManagerBehaviour;

class EulaSceneView : public KorvaneServer::IEulaView {
public:
    explicit EulaSceneView(const EULAManagerBehaviour& objects) : objects_(objects) {}

    bool HasDialog() const override;
    bool IsDialogActive() const override;
    void SetDialogActive(bool active) override;
    void SetAgreeToggle(bool isOn) override;
    void SetAgreeListener(std::function<void(bool isOn)> listener) override { agreeListener_ = std::move(listener); }
    void SetDeviceIdText(const std::string& text) override;
    void SetButtonsInteractable(bool interactable) override;
    void SetSignInGroupVisible(KorvaneServer::SignInButtonGroup group, bool visible) override;
    std::vector<std::string> TextsToLocalize() const override;
    void SetLocalizedText(size_t index, const std::string& text) override;
    void RebuildLayout() override;

    // The player changed the box (the toggle's own event).
    void OnToggleChanged(bool isOn) {
        if (agreeListener_) agreeListener_(isOn);
    }

private:
    const EULAManagerBehaviour& objects_;
    std::function<void(bool)> agreeListener_;
};
