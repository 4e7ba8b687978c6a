/*
 * Names the connection dialogs, tells failure dialogs from status screens, and implements the
 * longer methods of the recording scene and services. The recorders log calls as text in order and
 * keep the resulting state, so a test can check both. Callbacks run within the call or are stored
 * for the test to run later.
 */
#include "protocol/session/ConnectionServices.h"

#include <stdexcept>

namespace KorvaneServer {

const char* ConnectionDialogName(ConnectionDialog dialog) {
    switch (dialog) {
        case ConnectionDialog::deauthorizedDialog: return "deauthorizedDialog";
        case ConnectionDialog::connectionFailedDialog: return "connectionFailedDialog";
        case ConnectionDialog::noSocialDataDialog: return "noSocialDataDialog";
        case ConnectionDialog::statusScreen: return "statusScreen";
        case ConnectionDialog::statusDialog: return "statusDialog";
        case ConnectionDialog::wrongBuildDialog: return "wrongBuildDialog";
        case ConnectionDialog::serversUnavailableDialog: return "serversUnavailableDialog";
        case ConnectionDialog::disconnectedFromServerDialog: return "disconnectedFromServerDialog";
    }
    // Reached only by a value outside the enumerators, since each of those returns above.
    return "unknown dialog";
}

bool IsFailureDialog(ConnectionDialog dialog) {
    return dialog != ConnectionDialog::statusScreen && dialog != ConnectionDialog::statusDialog;
}

void RecordingConnectionSceneView::SetDialogActive(ConnectionDialog dialog, bool active) {
    // A dialog listed as missing leaves no trace, neither in the call log nor among the active
    // ones.
    if (!HasDialog(dialog)) return;
    dialogCalls.push_back(std::string(active ? "show " : "hide ") + ConnectionDialogName(dialog));
    if (active) activeDialogs.Add(static_cast<int>(dialog));
    else activeDialogs.Remove(static_cast<int>(dialog));
}

void RecordingConnectionServices::InitSocialNetwork(std::function<void()> onInitialized) {
    calls.push_back("InitSocialNetwork");
    // Throws after logging the call but before changing state, so the network stays uninitialized
    // and the callback does not run.
    if (socialNetworkThrows) throw std::runtime_error("the social network is not available");
    socialNetworkInitialized = true;
    if (onInitialized) onInitialized();
}

void RecordingConnectionServices::PlayIntroVideo(bool sendStatistics, std::function<void()> onEnd) {
    calls.push_back(sendStatistics ? "PlayIntroVideo with statistics" : "PlayIntroVideo");
    if (introEndsAtOnce) {
        if (onEnd) onEnd();
    } else {
        // The callback is stored even when empty, so test it before running it.
        introEnds.push_back(std::move(onEnd));
    }
}

}  // namespace KorvaneServer
