/*
 * Fills the dialog with one chapter's mission buttons and shows the description of the one
 * pressed. Init builds the buttons, a press leads to ShowMissionDescriptionDialog, and the panel's
 * close event comes back to OnMissionDescriptionDialogClose. The dialog tracks its subscription to
 * that event in _panelCloseListener, and each new choice drops the old one before adding its own.
 */
#include "lobby/ChapterMissionsDialog.h"

#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ChapterMissionsDialog::RegisterType() {
    engine::ComponentTypes::Register<ChapterMissionsDialog>("ChapterMissionsDialog")
        .Field("_missionButtonPref", &ChapterMissionsDialog::_missionButtonPref)
        .Field("_missionButtonsContent", &ChapterMissionsDialog::_missionButtonsContent)
        .Field("_closeDialogButton", &ChapterMissionsDialog::_closeDialogButton)
        .Field("missionDescriptionPanel", &ChapterMissionsDialog::missionDescriptionPanel);
}

void ChapterMissionsDialog::Awake() {
    const engine::Ref<ChapterMissionsDialog> self(this);
    if (GameButtonUI* close = _closeDialogButton.get(); close && close->Button())
        close->Button()->onClick.AddListener([self] {
            if (ChapterMissionsDialog* dialog = self.get()) dialog->CloseDialog();
        });
}

void ChapterMissionsDialog::Init(const std::vector<int32_t>& chapterMissionIds) {
    // Buttons of an earlier chapter that was not closed go first, so that only this chapter's show.
    DestroyMissionButtons();
    const GameButtonUI* prefab = _missionButtonPref.get();
    if (!prefab) return;
    const engine::Ref<ChapterMissionsDialog> self(this);
    for (int32_t missionId : chapterMissionIds) {
        GameButtonUI* button = gameObject()->world().Instantiate(prefab, _missionButtonsContent.get());
        _missionButtons.emplace_back(button);
        const engine::Ref<GameButtonUI> target(button);
        if (engine::Button* pressable = button->Button())
            pressable->onClick.AddListener([self, target, missionId] {
                // A press can come after the dialog or the button is gone, so both are checked
                // through their Refs before use.
                ChapterMissionsDialog* dialog = self.get();
                if (!dialog || !target) return;
                // Clears the earlier highlight while the panel still shows the previous mission;
                // run after SetHighlight, it would clear the new choice as well.
                dialog->OnMissionDescriptionDialogClose();
                target->SetHighlight(true);
                dialog->ShowMissionDescriptionDialog(missionId);
            });
    }
}

bool ChapterMissionsDialog::IsDescriptionShown() const {
    const MissionDescriptionPanel* panel = missionDescriptionPanel.get();
    return panel && panel->gameObject()->activeInHierarchy();
}

void ChapterMissionsDialog::StopListeningToThePanel() {
    if (MissionDescriptionPanel* panel = missionDescriptionPanel.get(); panel && _panelCloseListener)
        panel->MapDescriptionDialogCloseEvent.Remove(_panelCloseListener);
    // Reset to the empty id, so that a second call removes nothing.
    _panelCloseListener = {};
}

void ChapterMissionsDialog::ShowMissionDescriptionDialog(int32_t missionId) {
    // The previous choice's subscription goes; its highlight was cleared by the press.
    StopListeningToThePanel();
    MissionDescriptionPanel* panel = missionDescriptionPanel.get();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->Setup(missionId);
    const engine::Ref<ChapterMissionsDialog> self(this);
    _panelCloseListener = panel->MapDescriptionDialogCloseEvent.Add([self] {
        if (ChapterMissionsDialog* dialog = self.get()) dialog->OnMissionDescriptionDialogClose();
    });
}

void ChapterMissionsDialog::OnMissionDescriptionDialogClose() {
    // With the panel hidden this returns early and leaves the highlights and the subscription as
    // they are.
    if (!IsDescriptionShown()) return;
    for (const auto& button : _missionButtons)
        if (button) button->SetHighlight(false);
    StopListeningToThePanel();
}

// Handlers are removed before Destroy, and the list is emptied at the end, so a repeated call has
// nothing left to do.
void ChapterMissionsDialog::DestroyMissionButtons() {
    for (const auto& button : _missionButtons) {
        if (!button) continue;
        if (engine::Button* pressable = button->Button()) pressable->onClick.RemoveAllListeners();
        gameObject()->world().Destroy(button->gameObject());
    }
    _missionButtons.clear();
}

void ChapterMissionsDialog::CloseDialog() {
    // Closed first, so that a close event raised here still finds the mission buttons.
    if (MissionDescriptionPanel* panel = missionDescriptionPanel.get()) panel->CloseDescriptionDialog();
    DestroyMissionButtons();
    gameObject()->SetActive(false);
    // Comes last, so that listeners find the dialog already inactive and its button list empty.
    if (!ChapterMissionsDialogCloseEvent.Empty()) ChapterMissionsDialogCloseEvent.Invoke();
}

}  // namespace KorvaneCommon::UI
