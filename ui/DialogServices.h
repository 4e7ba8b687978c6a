#pragma once
// The session's message box and progress dialog as the scene's own: server
// messages go to the registered message box (with none registered, or one
// showing, the session holds them), and the progress dialog's calls to the
// registered progress dialog.

#include "protocol/session/ClientServices.h"

namespace KorvaneCommon::UI {

class MessageBoxService : public KorvaneServer::IMessageBoxService {
public:
    bool Exists() override;
    bool IsShowing() override;
    // The text as it is, with the middle button only, which closes the box.
    void Show(const std::string& text, const std::string& middleButton) override;
};

class ProgressDialogService : public KorvaneServer::IProgressDialogService {
public:
    void Show(const std::string& text) override;
    void Hide() override;
};

}  // namespace KorvaneCommon::UI
