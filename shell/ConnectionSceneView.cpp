/*
 * Carries out the connection controller's display requests on the objects set in the scene
 * component. Dialog maps each enumerator to its object, and the other dialog methods go through
 * it. Object handles are read anew on each call and nothing is cached, so an object that has gone
 * is noticed at the next request. Requests for a missing label or logo are skipped.
 */
#include "shell/ConnectionSceneView.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/ConnectionLogicBehaviour.h"
#include "ui/ShowGameLogoUI.h"
#include "ui/UILocalize.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::ConnectionDialog;

engine::GameObject* ConnectionSceneView::Dialog(ConnectionDialog dialog) const {
    // There is no default case, so compilers that check enum switches can warn when a new dialog
    // is not handled here.
    switch (dialog) {
        case ConnectionDialog::deauthorizedDialog: return objects_.deauthorizedDialog.get();
        case ConnectionDialog::connectionFailedDialog: return objects_.connectionFailedDialog.get();
        case ConnectionDialog::noSocialDataDialog: return objects_.noSocialDataDialog.get();
        case ConnectionDialog::statusScreen: return objects_.statusScreen.get();
        case ConnectionDialog::statusDialog: return objects_.statusDialog.get();
        case ConnectionDialog::wrongBuildDialog: return objects_.wrongBuildDialog.get();
        case ConnectionDialog::serversUnavailableDialog: return objects_.serversUnavailableDialog.get();
        case ConnectionDialog::disconnectedFromServerDialog: return objects_.disconnectedFromServerDialog.get();
    }
    // Reached only by a value that matches no enumerator above.
    return nullptr;
}

std::string ConnectionSceneView::ServerAdress() const { return objects_.serverAdress; }

bool ConnectionSceneView::HasDialog(ConnectionDialog dialog) const { return Dialog(dialog) != nullptr; }

void ConnectionSceneView::SetDialogActive(ConnectionDialog dialog, bool active) {
    UIUtils::SetActive(Dialog(dialog), active);
}

void ConnectionSceneView::SetDialogMessage(ConnectionDialog dialog, const std::string& text) {
    engine::GameObject* object = Dialog(dialog);
    // A missing dialog and a dialog without a text element both give null, and the request is then
    // dropped.
    engine::Text* message = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!message) return;
    auto* localize = message->gameObject()->GetComponent<KorvaneCommon::UI::UILocalize>();
    if (text.empty()) {
        // Only a component that is off is switched on, so repeated empty messages change nothing.
        // The text itself is left for the localising component to fill.
        if (localize && !localize->enabled()) localize->SetEnabled(true);
        return;
    }
    // Switched off before the text is set, so that localisation does not put its own text over the
    // given message.
    if (localize) localize->SetEnabled(false);
    message->SetText(text);
}

bool ConnectionSceneView::HasStatusLabel() const { return objects_.statusLabel.get() != nullptr; }

std::string ConnectionSceneView::StatusText() const {
    engine::Text* label = objects_.statusLabel.get();
    // An empty result means either no label or a label without text; HasStatusLabel tells the two
    // apart.
    return label ? label->text() : std::string();
}

void ConnectionSceneView::SetStatusText(const std::string& text) {
    if (engine::Text* label = objects_.statusLabel.get()) label->SetText(text);
}

void ConnectionSceneView::SetIdLabel(const std::string& text) {
    if (engine::Text* label = objects_._idLabel.get()) label->SetText(text);
}

void ConnectionSceneView::SetLaunchBackgroundActive(bool active) {
    UIUtils::SetActive(objects_._decorBgForLaunch.get(), active);
}

void ConnectionSceneView::SetLogoActive(bool active) {
    // The logo is held as a component, so it must be tested before its game object can be asked
    // for.
    if (KorvaneCommon::UI::ShowGameLogoUI* logo = objects_._gameLogo.get()) UIUtils::SetActive(logo->gameObject(), active);
}

void ConnectionSceneView::ShowLogo() {
    if (KorvaneCommon::UI::ShowGameLogoUI* logo = objects_._gameLogo.get()) logo->ShowLogo();
}
