#pragma once
// The client services the host provides, each writing one line per call to
// the host's output: the session's message box and progress dialog (then
// shown by the scene's registered ones), and until their subsystems exist the
// platform's game services (never signed in) and the log itself; and a line
// for every address the platform's opener is given.

#include <mutex>
#include <ostream>
#include <string>

#include "core/Log.h"
#include "protocol/session/ClientServices.h"
#include "shell/ClientConnectionServices.h"
#include "ui/DialogServices.h"

namespace korv::app {

// One line at a time from any thread (the network thread logs too).
class HostOutput {
public:
    explicit HostOutput(std::ostream& out) : out_(out) {}
    void Line(const std::string& text);

private:
    std::mutex lock_;
    std::ostream& out_;
};

class LogToOutput : public ILogSink {
public:
    explicit LogToOutput(HostOutput& out) : out_(out) {}
    void Write(LogLevel level, const std::string& message) override;

private:
    HostOutput& out_;
};

// The scene's message box, with a line per message shown.
class LoggedMessageBox : public KorvaneServer::IMessageBoxService {
public:
    explicit LoggedMessageBox(HostOutput& out) : out_(out) {}
    bool Exists() override { return box_.Exists(); }
    bool IsShowing() override { return box_.IsShowing(); }
    void Show(const std::string& text, const std::string& middleButton) override;

private:
    HostOutput& out_;
    KorvaneCommon::UI::MessageBoxService box_;
};

// The scene's progress dialog, with a line per show and hide.
class LoggedProgressDialog : public KorvaneServer::IProgressDialogService {
public:
    explicit LoggedProgressDialog(HostOutput& out) : out_(out) {}
    void Show(const std::string& text) override;
    void Hide() override;

private:
    HostOutput& out_;
    KorvaneCommon::UI::ProgressDialogService dialog_;
};

// Not signed in: every report is logged and answered as failed.
class LoggedGameServices : public KorvaneServer::IGameServices {
public:
    explicit LoggedGameServices(HostOutput& out) : out_(out) {}
    bool IsSignedIn() override { return false; }
    void Complete(const std::string& storeId, Answer answer) override;
    void Increment(const std::string& storeId, int steps, Answer answer) override;
    void SignOut() override;
    void ShowAchievements() override;

private:
    HostOutput& out_;
};

// The platform's opener, with a line per address.
class LoggedUrlOpener : public KorvaneServer::IUrlOpener {
public:
    explicit LoggedUrlOpener(HostOutput& out) : out_(out) {}
    void OpenURL(const std::string& url) override;

private:
    HostOutput& out_;
    PlatformUrlOpener platform_;
};

}  // namespace korv::app
