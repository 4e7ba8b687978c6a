#pragma once
// The connection controller's view of "ConnectionScene": the designer-set
// objects of its component (dialogs, status and id labels, the launch
// background, the logo). Dialogs show and hide through UIUtils::SetActive; an
// object gone with its scene (the controller outlives it) reads as absent.

#include <string>

#include "protocol/session/ConnectionServices.h"

namespace korv::engine {
class GameObject;
}

class ConnectionLogicBehaviour;

class ConnectionSceneView : public KorvaneServer::IConnectionSceneView {
public:
    explicit ConnectionSceneView(const ConnectionLogicBehaviour& objects) : objects_(objects) {}

    std::string ServerAdress() const override;
    bool HasDialog(KorvaneServer::ConnectionDialog dialog) const override;
    void SetDialogActive(KorvaneServer::ConnectionDialog dialog, bool active) override;
    // The dialog's first text element (its message): the text with its localising
    // component switched off, or (empty) that component on again, which localises it.
    void SetDialogMessage(KorvaneServer::ConnectionDialog dialog, const std::string& text) override;
    bool HasStatusLabel() const override;
    std::string StatusText() const override;
    void SetStatusText(const std::string& text) override;
    void SetIdLabel(const std::string& text) override;
    void SetLaunchBackgroundActive(bool active) override;
    void SetLogoActive(bool active) override;
    // Starts the logo; its clip's end event reaches the controller through the logo-shown event.
    void ShowLogo() override;

    // The dialog's object, or null.
    korv::engine::GameObject* Dialog(KorvaneServer::ConnectionDialog dialog) const;

private:
    const ConnectionLogicBehaviour& objects_;
};
