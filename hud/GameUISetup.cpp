// GameUI: registration, creation, first frame, the per-frame step, the turn
// start and the back-key handles.
#include <string>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/ConfirmDialog.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/GameUI.h"
#include "engine/ui/Selectable.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "hud/PopupMessageUI.h"
#include "hud/UnitUIController.h"
#include "hud/UsedCardsUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"
#include "progression/DailyRewardDialog.h"
#include "progression/RewardsScreenUI.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

// Runs the battle HUD's life from field registration to teardown. Awake makes this object the
// scene's HUD and wires its panels and dialogs, Start sets the first-frame state, and Update
// advances the turn timer and ends input locks. The lock is shared state: showing the controls or
// adding cards raises _isInputLocked together with _waitEndCardsAnim, and Update drops both once
// the cards have settled. The wait for the ghost card releases the same lock. Panels and prefabs
// are optional, so each use checks its pointer first.
void GameUI::RegisterType() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_unitUIController", &GameUI::_unitUIController)
        .Field("_cardPrefab", &GameUI::_cardPrefab)
        .Field("_bigCardPrefab", &GameUI::_bigCardPrefab)
        .Field("_confirmDialog", &GameUI::_confirmDialog)
        .Field("_dropCardsHintDialog", &GameUI::_dropCardsHintDialog)
        .Field("_endTurnConfirmDialog", &GameUI::_endTurnConfirmDialog)
        .Field("_endTurnConfirmButton", &GameUI::_endTurnConfirmButton)
        .Field("_endTurnCancelButton", &GameUI::_endTurnCancelButton)
        .Field("_simpleHintDialog", &GameUI::_simpleHintDialog)
        .Field("_simpleHintText", &GameUI::_simpleHintText)
        .Field("_usedCardsUI", &GameUI::_usedCardsUI)
        .Field("_enemyUsedCardsUI", &GameUI::_enemyUsedCardsUI)
        .Field("_missionCanvasGroup", &GameUI::_missionCanvasGroup)
        .Field("_menuPanelButtonsGroup", &GameUI::_menuPanelButtonsGroup)
        .Field("_uiCanvas", &GameUI::_uiCanvas)
        .Field("_popupsRoot", &GameUI::_popupsRoot)
        .Field("_lobbyButton", &GameUI::_lobbyButton)
        .Field("_messageBoxPrefab", &GameUI::_messageBoxPrefab)
        .Field("_progressDialogPrefab", &GameUI::_progressDialogPrefab)
        .Field("_popupMessagePrefab", &GameUI::_popupMessagePrefab)
        .Field("_rewardsScreen", &GameUI::_rewardsScreen)
        .Field("_statsParent", &GameUI::_statsParent)
        .Field("_qteRoot", &GameUI::_qteRoot);
    // The helpers add more fields to the same component. Some also register types those fields
    // rely on, such as the speed controller in RegisterSpeedAndTimers.
    RegisterRagePopupFields();
    RegisterMenuAndEndFields();
    RegisterSpeedAndTimers();
    RegisterBattlePanelFields();
    RegisterToastFields();
}

// The back-key handles are made once and kept as members, so the handle given to SubscribeBack can
// be given again to UnsubscribeBack. They capture this and must not run after the HUD is gone.
GameUI::GameUI()
    : _backCancelCard(MakeFuncBack([this] { OnCancelCardClick(); })),
      _backCancelLogic(MakeFuncBack([this] { OnCancelLogicClick(); })),
      _backEndTurnCancel(MakeFuncBack([this] { OnEndTurnCancelClick(); })) {}

// Repeats OnDestroy's check for a HUD that is deleted without that call. The comparison keeps an
// old HUD from clearing a newer one that has already registered itself.
GameUI::~GameUI() {
    if (GameUIWidgetHost::Scene() == this) GameUIWidgetHost::SetScene(nullptr);
}

// Meant to run once per HUD: the button listeners are added here, so a second run would make one
// tap act twice.
void GameUI::Awake() {
    GameUIWidgetHost::SetScene(this);
    if (_uiCanvas) _uiCanvas->gameObject()->SetActive(true);
    _wantsToSkipGame = false;
    _isInputLocked = false;
    const CardUI* cardTemplate = _cardPrefab.get();
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    // Without a big card prefab the big card is built from the small card's template.
    const CardUI* bigTemplate = _bigCardPrefab ? _bigCardPrefab.get() : cardTemplate;
    if (panel && panel->BigCardContainer()) panel->BigCardContainer()->InitCard(bigTemplate, this);
    if (panel && panel->TargetsPanel()) panel->TargetsPanel()->Init([this](int index) { OnTargetClick(index); });
    // The hand is a fixed set of slots added up front, named by the prefix and an index from 0, so
    // the last name ends in HAND_SLOTS - 1.
    if (panel && panel->CardsPanel())
        for (int i = 0; i < HAND_SLOTS; ++i)
            panel->CardsPanel()->AddCard(cardTemplate, this, SMALL_CARD_NAME_PREFIX + std::to_string(i));
    _selectedCards.clear();
    if (panel && panel->CurrentUseCardPanel()) panel->CurrentUseCardPanel()->Init(this, cardTemplate);
    // The lobby button needs both conditions: a session started from the lobby and a level other
    // than the first one.
    if (_lobbyButton)
        UIUtils::SetActive(_lobbyButton.get(),
                           KorvaneServer::ServerRequest::isPlayingFromLobby && ApplicationWrapper::loadedLevelName() != FIRST_LEVEL_NAME);
    MakeDialogs();
    MakeBattleInfoPanel();
    if (_rewardsScreen) RewardsScreenUI::SetInstance(_rewardsScreen.get());
    // The end-turn panel and the equipment slots hand their taps to this HUD.
    if (panel && panel->EndTurnPanel()) panel->EndTurnPanel()->SetGameUI(this);
    if (_endTurnConfirmButton) _endTurnConfirmButton->onClick.AddListener([this] { OnEndTurnConfirmClick(); });
    if (_endTurnCancelButton) _endTurnCancelButton->onClick.AddListener([this] { OnEndTurnCancelClick(); });
    if (KorvaneServer::ServerRequest::IsPvp()) DisableRestartButton();
    MakeEndPopups();
    BindMenuButtons();
    WireSpeedButton();
}

// Dialogs are created inactive under the pop-up root, or under the HUD itself when no root is set.
// The message box and the progress dialog are published as shared instances, while the pop-up
// message is kept in a member.
void GameUI::MakeDialogs() {
    engine::World& world = engine::World::Current();
    engine::Transform* root = _popupsRoot ? _popupsRoot.get() : transform();
    if (_messageBoxPrefab) {
        MessageBox* box = world.Instantiate(_messageBoxPrefab.get(), root);
        box->gameObject()->SetActive(false);
        MessageBox::SetInstance(box);
    }
    if (_progressDialogPrefab) {
        KorvaneCommon::UI::ProgressDialogUI* dialog = world.Instantiate(_progressDialogPrefab.get(), root);
        dialog->gameObject()->SetActive(false);
        KorvaneCommon::UI::ProgressDialogUI::SetInstance(dialog);
    }
    if (_popupMessagePrefab) {
        PopupMessageUI* popup = world.Instantiate(_popupMessagePrefab.get(), root);
        popup->gameObject()->SetActive(false);
        _popupMessage = popup;
    }
    MakePopupEffects(root);
}

// Relies on Awake having created the dialogs and wired the panels. The current card's panel is
// hidden here and shown by Update when a ghost card has arrived.
void GameUI::Start() {
    StartMissionPanel();
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    if (panel && panel->CurrentUseCardPanel()) UIUtils::SetActive(panel->CurrentUseCardPanel()->gameObject(), false);
    if (panel && panel->GhostCardController()) panel->GhostCardController()->HideGhost();
    SetUpDefeatAreaButtons();
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Reset();
    StartGameMessages();
    StartSpeed();
    // The timers are reset only when the parameter is 0, that is, when the daily reward is not
    // hidden in battle.
    if (GameParameters::dailyRewardIsHiddenInBattle == 0)
        if (KorvaneCommon::UI::DailyRewardDialog* daily = _dailyRewardDialog.get()) daily->ResetTimers();
    StartToasts();
    // the loading message, at once (no hide animation).
    if (KorvaneCommon::UI::ProgressDialogUI* dialog = KorvaneCommon::UI::ProgressDialogUI::Instance())
        dialog->gameObject()->SetActive(false);
}

void GameUI::Update() {
    // An empty hand counts as settled, so a HUD without a cards panel is unlocked on the next
    // frame and does not stay locked.
    if (_waitEndCardsAnim && _isInputLocked && IsCardAnimationEnd()) {
        _waitEndCardsAnim = false;
        _isInputLocked = false;
    }
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    GhostCardController* ghost = panel ? panel->GhostCardController() : nullptr;
    // A missing ghost controller counts as arrived, for the same reason. The flag is cleared
    // first, so the panel is shown once per wait.
    if (_isWaitingGhostCard && (!ghost || !ghost->IsMoving())) {
        _isWaitingGhostCard = false;
        _isInputLocked = false;
        if (CurrentUseCardPanel* current = panel ? panel->CurrentUseCardPanel() : nullptr) {
            UIUtils::SetActive(current->gameObject(), true);
            if (current->Card()) current->Card()->UpdateText();
        }
    }
    // Runs on every frame, whatever the locks are, and returns at once while the timer panel is
    // hidden.
    UpdateTimer();
}

// Withdraws the HUD from objects that can outlive it: the scene host, the quest manager's listener
// and the rewards screen's subscription.
void GameUI::OnDestroy() {
    if (GameUIWidgetHost::Scene() == this) GameUIWidgetHost::SetScene(nullptr);
    if (KorvaneServer::QuestEvents::QuestEventManager* script = QuestManager()) script->SetListener(nullptr);
    _questManager = nullptr;
    // Only the daily reward's showing subscribes the HUD.
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance(); screen && screen->IsSubscribed(this)) screen->Unsubscribe(this);
}

::Unit* GameUI::GetUnit() const { return _unit.get(); }
// Only stores the unit. Unlike SetUnit it accepts null, so it can clear the unit, and it leaves
// the panels alone.
void GameUI::SetUnitProperty(::Unit* unit) { _unit = unit; }
::Unit* GameUI::CurrentUnit() const { return _unit.get(); }

void GameUI::SubscribeBack(const FuncBack& action) {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(action);
}

void GameUI::UnsubscribeBack(const FuncBack& action) {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(action);
}

// A null unit is ignored and the previous one stays. For a real unit the end-turn button is shown
// without highlight and the big card is put away.
void GameUI::SetUnit(::Unit* unit) {
    if (!unit) return;
    _unit = unit;
    KorvaneCommon::UI::UnitUIController* panel = _unitUIController.get();
    if (EndTurnPanel* endTurn = panel ? panel->EndTurnPanel() : nullptr) {
        SetEndTurnButtonVisible(true);
        if (endTurn->EndTurnButton()) endTurn->EndTurnButton()->SetHighlight(false);
    }
    SetBigCardVisible(false, false);
}

// Returns whether the controls were visible before the call, so a caller can restore that state.
// Once the game has ended, a request to show them is treated as a request to hide them.
bool GameUI::SetControlsVisible(bool isVisible, bool hideGameSpeedButton) {
    // Must be read before SetActive below, which changes the answer.
    const bool wasActive = IsUnitControlsVisible();
    if (_gameEnded) isVisible = false;
    if (_unitUIController) _unitUIController->gameObject()->SetActive(isVisible);
    if (isVisible) {
        SetEnabled(true);
        // Input stays locked while the cards play in; Update lifts the lock through
        // _waitEndCardsAnim, set below.
        _isInputLocked = true;
        ResetUnitUI();
        _waitEndCardsAnim = true;
    }
    // This does not depend on isVisible: hidden controls with hideGameSpeedButton false still show
    // the button. It also sets the speed itself, since hiding the button returns the battle to
    // normal speed.
    SetSpeedButtonVisible(!hideGameSpeedButton && !_gameEnded && !KorvaneServer::ServerRequest::IsPvp());
    // Must follow the panel's SetActive, because SetRageProgress checks the controls' visibility
    // to decide whether the bar hides itself again.
    SetRageProgressVisible(isVisible);
    return wasActive;
}

// Raises the same lock and wait as SetControlsVisible. With the controls hidden nothing is locked.
void GameUI::CardsAdded(int cardsCount) {
    (void)cardsCount;
    if (!IsUnitControlsVisible()) return;
    _isInputLocked = true;
    _waitEndCardsAnim = true;
}

// Uses the state in the hierarchy, so an active panel under an inactive parent counts as hidden.
bool GameUI::IsUnitControlsVisible() const {
    return _unitUIController && _unitUIController->gameObject()->activeInHierarchy();
}

void GameUI::EnableEndTurn() { SetEndTurnButtonVisible(true); }

// Sets the bare flag. If a card or ghost wait is pending, Update still clears it when that wait
// ends.
void GameUI::SetLockInput(bool lockInput) { _isInputLocked = lockInput; }

}  // namespace korv::client
