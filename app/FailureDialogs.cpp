/*
 * Names the dialogs that count as failures and tells which one is open now. The check, the list
 * for messages and the lookup share one filter, IsFailureDialog, plus the separate alert name, so
 * a name that is listed is also accepted and can be reported.
 */
#include "app/FailureDialogs.h"

#include <algorithm>

#include "core/LoadedScene.h"
#include "engine/platform/NativeDialogs.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ConnectionServices.h"

namespace korv::app {

using KorvaneServer::ConnectionDialog;

bool IsFailureDialogName(const std::string& name) {
    if (name == kAlertDialog) return true;
    return std::any_of(std::begin(KorvaneServer::kConnectionDialogs), std::end(KorvaneServer::kConnectionDialogs),
                       [&](ConnectionDialog d) {
                           return KorvaneServer::IsFailureDialog(d) && name == KorvaneServer::ConnectionDialogName(d);
                       });
}

// The alert goes last without a separator, so the list never ends in a comma and is never empty.
std::string FailureDialogNames() {
    std::string names;
    for (ConnectionDialog d : KorvaneServer::kConnectionDialogs)
        if (KorvaneServer::IsFailureDialog(d)) names += std::string(KorvaneServer::ConnectionDialogName(d)) + ", ";
    return names + kAlertDialog;
}

// When the connection scene is loaded but shows no failure dialog, the search goes on to the
// native dialogs, where kinds other than Alert are passed over.
std::optional<std::string> ShownFailureDialog() {
    // The controller outlives its scene, whose dialogs go with it.
    const KorvaneServer::ConnectionLogic* logic = KorvaneServer::ConnectionLogic::Instance();
    if (logic && LoadedScene::Name() == KorvaneServer::ConnectionLogic::SCENE_NAME)
        if (const std::optional<ConnectionDialog> dialog = logic->CurrentDialog(); dialog && KorvaneServer::IsFailureDialog(*dialog))
            return KorvaneServer::ConnectionDialogName(*dialog);
    for (const engine::NativeDialog& dialog : engine::NativeDialogs::openDialogs())
        if (dialog.kind == engine::NativeDialogKind::Alert) return std::string(kAlertDialog);
    return std::nullopt;
}

}  // namespace korv::app
