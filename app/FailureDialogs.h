#pragma once
// The dialogs a run of the client can end on that say it cannot go on by
// itself: the connection scene's failure dialogs (by their names) and the
// platform's alert ("alert"; the content bundles' error dialog and the host's
// own, for a scene that does not load).

#include <optional>
#include <string>

namespace korv::app {

inline constexpr const char* kAlertDialog = "alert";

bool IsFailureDialogName(const std::string& name);
// The names, joined by ", ", for messages.
std::string FailureDialogNames();
// The failure dialog on show now, by name (the connection scene's first, then an open alert).
std::optional<std::string> ShownFailureDialog();

}  // namespace korv::app
