// GameUI: the battle menu and its buttons, the settings panel of the battle,
// the defeat area's buttons and the buttons bound by name.
#include <string>

#include "battle/GameLogic.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "progression/DailyRewardDialog.h"
#include "hud/EndGameScreenUI.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/PopupFxUI.h"
#include "hud/ReviveDialogUI.h"
#include "hud/TargetsPanel.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/session/ServerRequest.h"
#include "ui/ButtonBindings.h"
#include "ui/HighlightSwappers.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"

namespace korv::client {

using KorvaneServer::ServerRequest;
using namespace KorvaneCommon::UI;

namespace {

// Opens and closes the battle menu and the settings panel, ties button names to GameUI methods and
// decides which buttons the defeat area offers. Popups opened here are listed with the
// HardwareButtonController, which makes them answer to the back key. The defeat buttons follow
// from the mission kind and from _abandomDefeatButtonMustBeHidden, a flag that
// ToggleAbardonButtonInDefeatDialod stores and SetUpDefeatAreaButtons reads later.
void ListAsBackPopup(engine::GameObject* popup) {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(popup);
}

// Like its counterpart above, this does nothing when there is no router, so the popups still work
// through their own buttons.
void LeaveBackPopups(engine::GameObject* popup) {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(popup);
}

}  // namespace

// The quoted names are keys separate from the C++ members: a member can be renamed while its
// string stays, but changing a string changes the key the field or message is registered under.
// RegisterMessageFields makes the same Register call for the fields it owns.
void GameUI::RegisterMenuAndEndFields() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_menuDialog", &GameUI::_menuDialog)
        .Field("_settingsMenu", &GameUI::_settingsMenu)
        .Field("_mainQuestLabel", &GameUI::_mainQuestLabel)
        .Field("_mainQuestContainer", &GameUI::_mainQuestContainer)
        .Field("_missinObjectives", &GameUI::_missinObjectives)
        .Field("_skullsPanel", &GameUI::_skullsPanel)
        .Field("_skullsCounter", &GameUI::_skullsCounter)
        .Field("_reviveButton", &GameUI::_reviveButton)
        .Field("_restartButton", &GameUI::_restartButton)
        .Field("_abandonButton", &GameUI::_abandonButton)
        .Field("_rewardButton", &GameUI::_rewardButton)
        .Field("_useReviveRuneDialog", &GameUI::_useReviveRuneDialog)
        .Field("_victoryDialog", &GameUI::_victoryDialog)
        .Field("_defeatDialog", &GameUI::_defeatDialog)
        .Field("_popupVictoryFxPrefab", &GameUI::_popupVictoryFxPrefab)
        .Field("_popupDefeatFx", &GameUI::_popupDefeatFx)
        .Field("_victoryChallengeScreen", &GameUI::_victoryChallengeScreen)
        .Field("_newVictoryScreen", &GameUI::_newVictoryScreen)
        .Field("_newDefeatScreen", &GameUI::_newDefeatScreen)
        .Field("_dailyRewardDialog", &GameUI::_dailyRewardDialog)
        .Message("OnEndShowVictoryScreen", &GameUI::OnEndShowVictoryScreen)
        .Message("PlaySkullsCounterEffect", &GameUI::PlaySkullsCounterEffect);
}

// The lambdas hold a bare pointer to this GameUI, so the buttons must not fire after it has been
// destroyed.
void GameUI::BindMenuButtons() {
    ButtonBindings::BindByName(gameObject(), {
                                                 {"OnMenuClick", [this] { OnMenuClick(); }},
                                                 {"OnResumeClick", [this] { OnResumeClick(); }},
                                                 {"OnSettingsClick", [this] { OnSettingsClick(); }},
                                                 {"OnRotateClick", [this] { OnRotateClick(); }},
                                                 {"OnObjectivesClick", [this] { OnObjectivesClick(); }},
                                                 {"OnReviveClick", [this] { OnReviveClick(); }},
                                                 {"OnReviveButtonClick", [this] { OnReviveButtonClick(); }},
                                                 {"OnRestartClick", [this] { OnRestartClick(); }},
                                                 {"OnExitClick", [this] { OnExitClick(); }},
                                                 {"OnArenaStopClick", [this] { OnArenaStopClick(); }},
                                                 {"OnDailyRewardScreenClick", [this] { OnDailyRewardScreenClick(); }},
                                             });
}

// Takes the same two steps as SetMenuDialogVisible(true, false): activate through UIUtils, then
// list the menu for the back key.
void GameUI::OnMenuClick() {
    if (!_menuDialog) return;
    UIUtils::SetActive(_menuDialog.get(), true);
    ListAsBackPopup(_menuDialog.get());
}

void GameUI::OnResumeClick() { SetMenuDialogVisible(false, false); }

// The instantly flag only chooses between the object's own SetActive and UIUtils::SetActive; the
// back key's list is updated in the same way for both.
void GameUI::SetMenuDialogVisible(bool visible, bool instantly) {
    if (!_menuDialog) return;
    if (instantly)
        _menuDialog->SetActive(visible);
    else
        UIUtils::SetActive(_menuDialog.get(), visible);
    // A menu hidden by a button leaves the back key (a press would else find
    // it gone and do nothing); one shown again closes with the back key.
    if (visible)
        ListAsBackPopup(_menuDialog.get());
    else
        LeaveBackPopups(_menuDialog.get());
}

void GameUI::OnSettingsClick() {
    // The menu is hidden, and so taken off the back key's list, before the settings panel joins
    // it, so the next press meets the settings and not a menu that is already closed. Without a
    // settings panel the menu still closes.
    SetMenuDialogVisible(false, false);
    if (!_settingsMenu) return;
    UIUtils::SetActive(_settingsMenu.get(), true);
    ListAsBackPopup(_settingsMenu.get());
}

KorvaneCommon::UI::SettingsUI* GameUI::SettingsDialog() const {
    return _settingsMenu ? _settingsMenu->GetComponent<KorvaneCommon::UI::SettingsUI>() : nullptr;
}

// Each tap asks the camera for a turn of 90. Without a battle or a camera the tap has no effect.
void GameUI::OnRotateClick() {
    GameLogic* logic = GameLogic::Get();
    if (CameraMovement* rig = logic ? logic->GetCameraMovement() : nullptr) rig->Rotate(90, true, false);
}

void GameUI::ToggleMenuPanelVisibility(bool makeVisible) {
    if (_menuPanelButtonsGroup) _menuPanelButtonsGroup->gameObject()->SetActive(makeVisible);
}

// Stores the choice as well as applying it, because SetUpDefeatAreaButtons sets the abandon button
// again and would otherwise bring it back. Passing true only lifts the ban: that method still
// tests the mission kind and the lobby flag.
void GameUI::ToggleAbardonButtonInDefeatDialod(bool makeVisible) {
    _abandomDefeatButtonMustBeHidden = !makeVisible;
    if (_abandonButton) _abandonButton->SetActive(makeVisible);
}

void GameUI::DisableRestartButton() {
    if (!_menuDialog) return;
    // The button is looked up by its path under the menu, so moving or renaming it in the
    // hierarchy makes this method return without effect.
    engine::Transform* found = _menuDialog->transform()->Find(RESTART_BUTTON_PATH);
    engine::Button* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->SetInteractable(false);
    if (engine::Text* label = found->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        // Only the alpha of a copy is changed, so the label keeps its own colour and just fades.
        engine::Color color = label->color;
        color.a = DISABLED_BUTTON_COLOR_ALFA;
        label->SetColor(color);
    }
}

// An arena of either kind offers the reward button alone, and a PvP battle offers none of the
// three. Any other mission offers restart, and also abandon if it was started from the lobby and
// the button has not been barred. For example, a mission started outside the lobby shows restart
// only.
void GameUI::SetUpDefeatAreaButtons() {
    const bool arena = IsPveArena() || IsSkullsArena();
    if (_abandonButton)
        _abandonButton->SetActive(ServerRequest::isPlayingFromLobby && !IsPvp() && !arena &&
                                  !_abandomDefeatButtonMustBeHidden);
    if (_restartButton) _restartButton->SetActive(!IsPvp() && !arena);
    if (_rewardButton) _rewardButton->SetActive(arena);
}

}  // namespace korv::client
