/*
 * Writes a line to the shared HostOutput for each logged call, then passes the call on where there
 * is something behind it. The game services have nothing behind them and answer failure
 * themselves.
 */
#include "app/HostServices.h"


namespace korv::app {

void HostOutput::Line(const std::string& text) {
    std::lock_guard<std::mutex> guard(lock_);
    // The lock covers the text and its line end, so lines from two threads cannot mix. endl
    // flushes, so the line has left the stream's buffer before the caller goes on.
    out_ << text << std::endl;
}

void LogToOutput::Write(LogLevel level, const std::string& message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "log: ";
    out_.Line(prefix + message);
}

void LoggedMessageBox::Show(const std::string& text, const std::string& middleButton) {
    out_.Line("message box: " + text + " [" + middleButton + "]");
    box_.Show(text, middleButton);
}

void LoggedProgressDialog::Show(const std::string& text) {
    out_.Line("progress dialog: " + text);
    dialog_.Show(text);
}

void LoggedProgressDialog::Hide() {
    out_.Line("progress dialog hidden");
    dialog_.Hide();
}

// The answer is called before Complete returns, so a caller must be ready for it at that point. An
// empty answer is allowed and skipped.
void LoggedGameServices::Complete(const std::string& storeId, Answer answer) {
    out_.Line("game services: complete " + storeId + " (not signed in)");
    if (answer) answer(false);
}

void LoggedGameServices::SignOut() { out_.Line("game services: sign out"); }

void LoggedGameServices::ShowAchievements() { out_.Line("game services: achievements screen (not signed in)"); }

void LoggedGameServices::Increment(const std::string& storeId, int steps, Answer answer) {
    out_.Line("game services: increment " + storeId + " by " + std::to_string(steps) + " (not signed in)");
    if (answer) answer(false);
}

void LoggedUrlOpener::OpenURL(const std::string& url) {
    out_.Line("open URL: " + url);
    platform_.OpenURL(url);
}

}  // namespace korv::app
