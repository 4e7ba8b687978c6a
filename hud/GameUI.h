#pragma once
// The battle screen's HUD controller: shows the acting unit's hand, equipment,
// big card, current-use card, targets and end-turn panel, and turns the
// player's taps into requests to the battle controller (use a card, use it as
// a move, use or fill an equipment slot, reload, drop two cards, pass the
// turn, cancel). The battle controller drives it in turn: the unit whose turn
// it is, cards drawn and gone, the end of every card action, target choice.
// The tutorial locks parts of it. One lives in each battle scene; it registers
// itself as the scene's widget host while it is awake.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"
#include "battle/scene/GameSpeed.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/PvpTimerLabel.h"
#include "protocol/session/GameUI.h"
#include "rules/engine/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BattleEnemiesCounter.h"
#include "hud/BattleInfoPanelController.h"
#include "hud/BattleUiConfigs.h"
#include "hud/TeamUnitBattlePanelsView.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/ConfirmDialog.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameMessagesManager.h"
#include "hud/GhostCardController.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "hud/RageBarUI.h"
#include "hud/TargetsPanel.h"
#include "hud/UnitUIController.h"
#include "hud/UsedCardsUI.h"
#include "hud/WavesCounterView.h"
#include "shell/HardwareButtonController.h"
#include "ui/HighlightSwappers.h"
#include "ui/MessageBox.h"
#include "ui/PopupMessager.h"
#include "ui/ProgressDialogUI.h"
#include "progression/RewardsScreenUI.h"
#include "rules/mission/QuestEventManager.h"

class Unit;
class UnitSelectLogic;

namespace KorvaneCommon::UI {
class EquipSlot;
class SmallCardContainer;
class DailyRewardDialog;
class EndGameScreenUI;
class MissionObjectivesUI;
class NewVictoryScreenUI;
class DefeatScreenUI;
class PopupFxUI;
class ReviveDialogUI;
class SettingsUI;
class VictoryChallengesScreenUI;
}  // namespace KorvaneCommon::UI

// Rage bar and pop-up effects
namespace KorvaneServer::QuestEvents {
class QuestEvent;
}  // namespace KorvaneServer::QuestEvents

namespace korv::client {

class GameUI : public ::GameUI,
               public korv::engine::Behaviour,
               public GameUIWidgetHost,
               public KorvaneServer::QuestEvents::QuestEventManager::IQuestListener,
               public KorvaneCommon::UI::RewardsScreenUI::IListener {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    template <class T>
    using TemplateRef = korv::engine::TemplateRef<T>;
    using CardData = KorvaneServer::GameData::CardData;
    using SmallCardContainer = KorvaneCommon::UI::SmallCardContainer;
    using EquipSlot = KorvaneCommon::UI::EquipSlot;

    static void RegisterType();

    // Localisation keys.
    static constexpr const char* CURRENT_USE_CARD_TYPE_PREFIX = "card_use_type_";
    static constexpr const char* DROP_CARDS_CONFIRM_TEXT_KEY = "ConfirmDropDialogText";
    static constexpr const char* DROP_CARDS_CONFIRM_BUTTON_TEXT_KEY = "button_confirm_discard";
    static constexpr const char* DROP_CARDS_CANCEL_BUTTON_TEXT_KEY = "button_cancel";
    static constexpr const char* EQUIP_CONFIRM_TEXT_KEY = "ConfirmEquipDialogText";
    static constexpr const char* EQUIP_CONFIRM_BUTTON_TEXT_KEY = "button_equip_confirm";
    static constexpr const char* EQUIP_CANCEL_BUTTON_TEXT_KEY = "button_cancel";
    static constexpr const char* HINT_RELOAD_TEXT = "ReloadHintDialogText";
    static constexpr const char* HINT_EQUIP_TEXT = "EquipHintDialogText";
    // Alpha of a disabled button's label.
    static constexpr float DISABLED_BUTTON_COLOR_ALFA = 0.2f;
    // The level on which the way back to the lobby is never offered.
    static constexpr const char* FIRST_LEVEL_NAME = "0_01_jungle";
    // Hand slot names: the prefix and the decimal index.
    static constexpr const char* SMALL_CARD_NAME_PREFIX = "SmallCard_";
    static constexpr int HAND_SLOTS = 6;

    // Use types of the current-use card.
    enum UseType : int { UseMove = 0, UseUse = 1, UseEquip = 2, UseReload = 3 };

    // Widget references and templates (scene data).
    Ref<KorvaneCommon::UI::UnitUIController> _unitUIController;
    TemplateRef<KorvaneCommon::UI::CardUI> _cardPrefab;
    // The big card's own template (a larger layout); the card template when unset.
    TemplateRef<KorvaneCommon::UI::CardUI> _bigCardPrefab;
    Ref<KorvaneCommon::UI::ConfirmDialog> _confirmDialog;
    Ref<korv::engine::GameObject> _dropCardsHintDialog;
    Ref<korv::engine::GameObject> _endTurnConfirmDialog;
    // The end-turn confirmation's buttons (confirm, cancel).
    Ref<korv::engine::Button> _endTurnConfirmButton;
    Ref<korv::engine::Button> _endTurnCancelButton;
    Ref<korv::engine::GameObject> _simpleHintDialog;
    Ref<korv::engine::Text> _simpleHintText;
    Ref<KorvaneCommon::UI::UsedCardsUI> _usedCardsUI;
    Ref<KorvaneCommon::UI::UsedCardsUI> _enemyUsedCardsUI;
    Ref<korv::engine::CanvasGroup> _missionCanvasGroup;
    Ref<korv::engine::CanvasGroup> _menuPanelButtonsGroup;
    Ref<korv::engine::Canvas> _uiCanvas;
    Ref<korv::engine::Transform> _popupsRoot;
    Ref<korv::engine::GameObject> _lobbyButton;
    TemplateRef<KorvaneCommon::UI::MessageBox> _messageBoxPrefab;
    TemplateRef<KorvaneCommon::UI::ProgressDialogUI> _progressDialogPrefab;
    TemplateRef<KorvaneCommon::UI::PopupMessageUI> _popupMessagePrefab;
    Ref<KorvaneCommon::UI::RewardsScreenUI> _rewardsScreen;
    // Exposed to other parts of the battle screen only.
    Ref<korv::engine::Transform> _statsParent;
    Ref<korv::engine::Transform> _qteRoot;

    GameUI();
    ~GameUI() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Properties read by other parts.
    KorvaneCommon::UI::UnitUIController* UnitUIController() const { return _unitUIController.get(); }
    KorvaneCommon::UI::UsedCardsUI* UsedCards() const { return _usedCardsUI.get(); }
    KorvaneCommon::UI::UsedCardsUI* EnemyUsedCards() const { return _enemyUsedCardsUI.get(); }
    korv::engine::Transform* StatsParent() const { return _statsParent.get(); }
    korv::engine::Transform* QTERoot() const { return _qteRoot.get(); }
    korv::engine::Canvas* UICanvas() const { return _uiCanvas.get(); }
    KorvaneCommon::UI::PopupMessageUI* PopupMessage() const { return _popupMessage.get(); }
    bool IsForcedGridTurnOff() const { return _isForcedGridTurnOff; }
    void SetIsForcedGridTurnOff(bool value) { _isForcedGridTurnOff = value; }
    bool AbandomDefeatButtonMustBeHidden() const { return _abandomDefeatButtonMustBeHidden; }
    void SetAbandomDefeatButtonMustBeHidden(bool value) { _abandomDefeatButtonMustBeHidden = value; }
    bool IsInputLocked() const { return _isInputLocked; }
    void SetIsInputLocked(bool value) { _isInputLocked = value; }
    ::Unit* GetUnit() const;
    void SetUnitProperty(::Unit* unit);

    // Turn start and the control panel.
    void SetUnit(::Unit* unit);
    bool SetControlsVisible(bool isVisible, bool hideGameSpeedButton);
    void CardsAdded(int cardsCount);
    void ResetUnitUI();
    void EnableEndTurn();
    bool IsUnitControlsVisible() const;

    // The end of a card action.
    void LogicEnded();
    void CardRemoved(int cardIndex);
    void SetLockInput(bool lockInput);

    // Rage bar link.
    void SetRageProgress(float ragePercent);
    void SetRageProgressVisible(bool visible);

    // Targets.
    void SetTargets(const std::vector<::Unit*>* targets, UnitSelectLogic* callback);
    void TargetSelected(int index);
    void SelectAllTargets();
    void OnTargetClick(int targetIndex);

    // Used-card strips.
    void AddUsedCard(const CardData* card, bool isTriggered, bool enemy);
    bool StartUsedCardsAnimation(bool isRageAttack);
    bool IsUsedCardsAnimationEnd() const;
    void ClearUsedCards();

    // Taps (the widget host's, and the big card's buttons).
    ::Unit* CurrentUnit() const override;
    void OnCardClick(SmallCardContainer* cardButton) override;
    void OnUseClick();
    void OnMoveClick();
    void OnEquipClick();
    void OnReloadClick();
    void OnEquipSlotClick(EquipSlot* slot) override;
    void OnEquipConfirmClick();
    void OnEquipCancelClick();
    void OnCancelCardClick() override;
    void OnCancelLogicClick() override;
    void OnDropCardsClick() override;
    void OnEndTurnClick() override;
    void OnEndTurnConfirmClick();
    void OnEndTurnCancelClick();
    void OnDontShowEndTurnDialogClick(bool isNotShow);

    // Equip, reload and drop modes.
    void EnterReloadEquipModeWithCards(const std::vector<const CardData*>& cardsToReloadCurrent);
    void CancelReloadWithEquipButtonState();
    void EndThrowCards();
    void CardsRemoved(const std::vector<int32_t>& cards);

    // Shared steps.
    bool CardNeedRageFire(const CardData* card, bool equipped, int equipSlotIndex) const;
    bool NeedCancelLogic() const;
    void SetBigCardVisible(bool visible, bool withAnim);
    void SetCurrentUseCardVisible(bool visible, int useType);

    // Locks for the tutorial.
    void LockUI(bool isLock);
    void LockMissionPanel(bool isLock);
    void LockMenuPanel(bool isLock);
    const std::vector<Ref<SmallCardContainer>>& GetCardsUI() const;
    bool IsCardAnimationEnd() const;

    // State, for the battle screen's other parts and tests.
    int CardIndex() const { return _cardIndex; }
    int EquipmentSlotIndex() const { return _equipmentSlotIndex; }
    bool IsEquipState() const { return _isEquipState; }
    bool IsReloadEquip() const { return _isReloadEquip; }
    bool IsReloadWithEquipButtonState() const { return _isReloadWithEquipButtonState; }
    bool IsDropCardsState() const { return _isDropCardsState; }
    const std::vector<int32_t>& SelectedCards() const { return _selectedCards; }
    bool IsWaitingGhostCard() const { return _isWaitingGhostCard; }
    bool IsWaitEndCardsAnim() const { return _waitEndCardsAnim; }
    bool CurrentCardIsVisible() const { return _currentCardIsVisible; }
    bool GameEnded() const { return _gameEnded; }

    // The back-key handles: one per operation, made once, so that removing
    // one removes what registering it pushed.
    const FuncBack& CancelCardBack() const { return _backCancelCard; }
    const FuncBack& CancelLogicBack() const { return _backCancelLogic; }
    const FuncBack& EndTurnCancelBack() const { return _backEndTurnCancel; }

    // Rage bar and pop-up effects
    Ref<KorvaneCommon::UI::RageBarUI> _rageBar;
    // Made under the dialogs root at creation, inactive.
    TemplateRef<KorvaneCommon::UI::PopupFxUI> _popupRageFxPrefab;
    TemplateRef<KorvaneCommon::UI::PopupFxUI> _popupOverwatchFxPrefab;
    TemplateRef<KorvaneCommon::UI::PopupFxUI> _popupYourTurnFxPrefab;
    TemplateRef<KorvaneCommon::UI::PopupFxUI> _popupEnemyTurnFxPrefab;
    KorvaneCommon::UI::RageBarUI* RageBar() const;
    KorvaneCommon::UI::PopupFxUI* PopupRageFx() const;
    KorvaneCommon::UI::PopupFxUI* PopupOverwatchFx() const;
    KorvaneCommon::UI::PopupFxUI* PopupYourTurnFx() const;
    KorvaneCommon::UI::PopupFxUI* PopupEnemyTurnFx() const;
    int LastTeamPopupFx() const { return _lastTeamPopupFx; }
    // Without the effect the end callback (when given) runs at once.
    void ShowPopupRageFx(std::function<void()> onEndAnimation);
    void ShowPopupOverwatchFx(std::function<void()> onEndAnimation);
    // Only when the acting team changes, and only with both turn effects.
    void ShowPopupTeamTurnFx(int team);
    // An empty text stands for "popup_challenge_complete".
    void ShowChallengeCompletePopupMessage(const KorvaneServer::QuestEvents::QuestEvent* questEvent,
                                           KorvaneCommon::UI::PopupRewardMessageUI* messageUI, const std::string& text,
                                           bool autohide, bool translate, const std::string& rewardTitle);
    // Never after the battle end, never in a PvE arena.
    void ShowRewardPopupMessage(const std::vector<KorvaneServer::GameData::RewardItemData>& rewardsList,
                                KorvaneCommon::UI::PopupRewardMessageUI* messageUI, const std::string& text,
                                bool autohide, bool translate, const std::string& rewardTitle);
    // Forwarded to the battle's toast controller when it has one.
    void ShowPopupMessage(KorvaneCommon::NewUI::PopupMessageType popupType, const std::vector<std::string>& args);
    // Toasts: the view and configuration, and the controller made for them at the first frame.
    Ref<KorvaneCommon::NewUI::PopupMessagerView> _popupMessagerView;
    Ref<KorvaneCommon::NewUI::PopupMessagerConfig> _popupMessagerConfig;
    std::unique_ptr<KorvaneCommon::NewUI::PopupMessagerController> _popupMessagerController;
    static void RegisterToastFields();
    void StartToasts();

    // Menu, mission panel, revive, battle end and the way back to the lobby
    static constexpr const char* RESTART_BUTTON_PATH = "ButtonsContainer/RestartMissonButton";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";
    Ref<korv::engine::GameObject> _menuDialog;
    Ref<korv::engine::GameObject> _settingsMenu;
    Ref<korv::engine::Text> _mainQuestLabel;
    Ref<korv::engine::GameObject> _mainQuestContainer;
    Ref<KorvaneCommon::UI::MissionObjectivesUI> _missinObjectives;
    Ref<korv::engine::GameObject> _skullsPanel;
    Ref<korv::engine::Text> _skullsCounter;
    Ref<korv::engine::GameObject> _reviveButton;
    Ref<korv::engine::GameObject> _restartButton;
    Ref<korv::engine::GameObject> _abandonButton;
    Ref<korv::engine::GameObject> _rewardButton;
    Ref<KorvaneCommon::UI::ReviveDialogUI> _useReviveRuneDialog;
    Ref<korv::engine::GameObject> _victoryDialog;
    Ref<korv::engine::GameObject> _defeatDialog;
    // The victory pop-up effect's template, made under the victory dialog's first child at creation.
    TemplateRef<KorvaneCommon::UI::PopupFxUI> _popupVictoryFxPrefab;
    Ref<KorvaneCommon::UI::PopupFxUI> _popupDefeatFx;
    Ref<KorvaneCommon::UI::VictoryChallengesScreenUI> _victoryChallengeScreen;
    Ref<KorvaneCommon::UI::NewVictoryScreenUI> _newVictoryScreen;
    Ref<KorvaneCommon::UI::DefeatScreenUI> _newDefeatScreen;
    Ref<KorvaneCommon::UI::DailyRewardDialog> _dailyRewardDialog;

    // Mission kinds.
    bool IsPvp() const;
    bool IsPveArena() const;
    bool IsSkullsArena() const;
    // The linked mission script while its battle lives; none before Init and after the battle.
    KorvaneServer::QuestEvents::QuestEventManager* QuestManager() const;
    // Makes the level's mission script this HUD's and listens to it.
    void Init();
    void SetUpDefeatAreaButtons();
    void DisableRestartButton();

    // Menu.
    void OnMenuClick();
    void OnResumeClick();
    void OnSettingsClick();
    void OnRotateClick();
    void SetMenuDialogVisible(bool visible, bool instantly);
    void ToggleMenuPanelVisibility(bool makeVisible);
    void ToggleAbardonButtonInDefeatDialod(bool makeVisible);
    KorvaneCommon::UI::SettingsUI* SettingsDialog() const;

    // Mission panel.
    void QuestChanged() override;
    void SetWavesCounterText();
    void PlaySkullsCounterEffect();
    void SetMainObjectiveVisible(bool visible);
    void OnObjectivesClick();
    void SetObjectivesDialogVisible(bool visible, bool instantly);

    // Daily reward.
    void OnDailyRewardScreenClick();
    void OnRewardsScreenShow(bool show) override;

    // Revive.
    void SetReviveButtonVisible(bool visible);
    void OnReviveClick();
    void OnReviveButtonClick();
    void ReviveConfirmed();
    void HideLevelEnd();

    // Battle end.
    void ShowLevelEnd(bool victory);
    void OnLevelEnd(bool victory);
    void OnEndShowVictoryScreen();
    void ShowDefeatScreen();
    void ShowEndGameScreen(KorvaneCommon::UI::EndGameScreenUI* screen);
    void OnArenaStopClick();
    void OnEndArenaGame();
    bool IsVictory() const { return _isVictory; }
    bool WantsToSkipGame() const { return _wantsToSkipGame; }
    KorvaneCommon::UI::PopupFxUI* PopupVictoryFx() const { return _popupVictoryFx.get(); }
    KorvaneCommon::UI::PopupFxUI* PopupDefeatFx() const { return _popupDefeatFx.get(); }

    // Restart, exit, abandon and back to the lobby.
    void OnRestartClick();
    void OnExitClick();
    void AbortConfirmed();
    // Stops the running action at once when it can be stopped (then waits for
    // the logic queue to empty and cancels), else cancels it. The PvP turn
    // timer starts it at the turn's last second; abandoning waits for it.
    korv::engine::Coroutine StartAbortAction();
    void GoToLobby();

    // Battle speed and PvP timers
    Ref<korv::engine::GameObject> _gameSpeedButton;
    // Looked up among the button's children (inactive ones included) on first use when unset.
    Ref<KorvaneCommon::UI::ButtonWithExtraHighlight> _gameSpeedButtonGlow;
    Ref<::GameSpeed> _gameSpeedController;
    Ref<korv::engine::Text> _gameSpeedLabel;
    // The PvP turn timer runs exactly while this panel is active.
    Ref<korv::engine::GameObject> timerPanel;
    Ref<KorvaneCommon::UI::PvpTimerLabel> _timerLabel;
    Ref<korv::engine::GameObject> _waitingOpponentAndTimerDialog;
    Ref<korv::engine::Text> _waitingOpponentAndTimerLabel;
    // Set by the battle controller from the turn event in PvP: the previous turn was away.
    bool _isAfk = false;
    static constexpr const char* GAME_SPEED_KEY = "game_speed";
    static constexpr const char* WAITING_OPPONENT_KEY = "label_pvp_waiting_opponent";
    static constexpr const char* START_TIMER_KEY = "label_pvp_start_timer";
    // The turn may still be spent on a move, or on turning, while more than this remains.
    static constexpr int64_t MOVE_TIME_LIMIT_MS = 3000;
    static constexpr int64_t ROTATE_TIME_LIMIT_MS = 1000;
    korv::engine::GameObject* GameSpeedButton() const { return _gameSpeedButton.get(); }
    void ChangeSpeed();
    void ResetSpeed(bool withEffect, bool toOne);
    void OnGameSpeedLabelAnimationEnd();
    void StartTimer(int64_t timerDeltaMs);
    void StopTimer();
    void PrepareTimer(bool isAfk) { _isAfk = isAfk; }
    void UnitReceivedActionPoints(int pointsCount);
    void UnitReceivedOverwatchTime(int overwatchCount);
    bool IsUnitAbleToMove() const;
    bool IsUnitAbleToRotate() const;
    void RemoveTimerWarning();
    void ShowWaitingOpponentDialog();
    void ShowPvpStartTimer(float duration);
    void HidePvpStartTimer();
    bool IsPvpStartTimerWasActivated() const { return _pvpStartTimerWasActivated; }
    // The turn's remaining milliseconds on the device clock (negative once over).
    int64_t TimerRemaining() const;
    bool IsTimerRunning() const;
    bool IsTimerAlarm() const { return _isTimerTweenActivated; }
    bool NeedEnableTimer() const { return _needEnableTimer; }
    int64_t TimerStart() const { return _timerStart; }
    ::GameSpeed::GameSpeedState UserDefinedGameSpeed() const { return _userDefinedGameSpeed; }
    // Battle panels: the configuration and the anchors of the initiative bar and its information panel.
    Ref<KorvaneClient::BattleUiConfigs> _battleUiConfigs;
    Ref<korv::engine::Transform> _initiativeBarAnchor;
    Ref<korv::engine::Transform> _initiativeBarInfoPanelAnchor;
    Ref<korv::engine::Transform> _newBattleInfoPanelAnchor;
    Ref<KorvaneClient::TeamUnitBattlePanelsView> _teamUnitBattlePanelsView;
    Ref<KorvaneClient::BattleEnemiesCounterView> _battleEnemiesCounterView;
    KorvaneClient::BattleEnemiesCounterView* BattleEnemiesCounterView() const { return _battleEnemiesCounterView.get(); }
    KorvaneClient::TeamUnitBattlePanelsView* TeamUnitBattlePanelsView() const { return _teamUnitBattlePanelsView.get(); }
    static void RegisterBattlePanelFields();
    // The battle information panel, made at creation when it is switched on.
    void MakeBattleInfoPanel();
    KorvaneClient::IBattleInfoPanelService* BattleInfoPanelService() const { return _battleInfoPanelService.get(); }
    std::unique_ptr<KorvaneClient::IBattleInfoPanelService> _battleInfoPanelService;
    const KorvaneClient::BattleUiConfigs* BattleUiConfigs() const { return _battleUiConfigs.get(); }
    korv::engine::Transform* InitiativeBarAnchor() const { return _initiativeBarAnchor.get(); }
    korv::engine::Transform* InitiativeBarInfoPanelAnchor() const { return _initiativeBarInfoPanelAnchor.get(); }

    // Game messages of the mission script and the waves counter
    Ref<KorvaneCommon::UI::GameMessagesManager> _gameMessage;
    Ref<KorvaneCommon::UI::WavesCounterView> _wavesCounterView;
    static void RegisterMessageFields();
    void AddGameMessage(std::shared_ptr<KorvaneServer::GameEvents::GameEvent> e);
    void UpdateGameMessages();
    bool ShowGameMessages();
    bool IsShowsGameMessage() const;
    bool NeedShowGameMessage() const { return !_gameMessages.empty(); }
    void OnNextGameMessageClick();
    bool IsFirstGameMessage() const { return _isFirstGameMessage; }
    KorvaneCommon::UI::GameMessagesManager* GameMessages() const { return _gameMessage.get(); }
    KorvaneCommon::UI::WavesCounterView* WavesCounterView() const { return _wavesCounterView.get(); }

private:
    void OnUseCard(bool asMove);
    korv::engine::Routine HideBigCardAfterTwoFrames();
    korv::engine::Routine UsedCardsAnimation(bool isRageAttack);
    void SubscribeBack(const FuncBack& action);
    void UnsubscribeBack(const FuncBack& action);
    const CardData* SelectedCard() const;
    SmallCardContainer* SlotAt(int index) const;
    int SlotIndexOf(const SmallCardContainer* slot) const;
    void ShowSelectedSlot();
    void ShowSimpleHint(const char* key);
    void HideSimpleHint();
    void SetEndTurnButtonVisible(bool visible);
    void SetDropCardsButtonVisible(bool visible);
    void SetEquipSlotsEnabled(bool enabled);
    void OnDropModeCardClick(int index);
    void OnReloadWithEquipCardClick(int index);
    void MakeDialogs();

    Ref<::Unit> _unit;
    int _cardIndex = -1;
    int _equipmentSlotIndex = -1;
    bool _isEquipState = false;
    bool _isReloadEquip = false;
    bool _isReloadWithEquipButtonState = false;
    bool _isDropCardsState = false;
    std::vector<int32_t> _selectedCards;
    UnitSelectLogic* _targetsCallback = nullptr;
    bool _isInputLocked = false;
    bool _waitEndCardsAnim = false;
    bool _isWaitingGhostCard = false;
    bool _currentCardIsVisible = false;
    bool _gameEnded = false;
    bool _isVictory = false;
    bool _isForcedGridTurnOff = false;
    bool _abandomDefeatButtonMustBeHidden = false;
    bool _wantsToSkipGame = false;
    Ref<KorvaneCommon::UI::PopupMessageUI> _popupMessage;
    FuncBack _backCancelCard;
    FuncBack _backCancelLogic;
    FuncBack _backEndTurnCancel;

    // Rage bar and pop-up effects
    static void RegisterRagePopupFields();
    void MakePopupEffects(korv::engine::Transform* root);
    Ref<KorvaneCommon::UI::PopupFxUI> _popupRageFx;
    Ref<KorvaneCommon::UI::PopupFxUI> _popupOverwatchFx;
    Ref<KorvaneCommon::UI::PopupFxUI> _popupYourTurnFx;
    Ref<KorvaneCommon::UI::PopupFxUI> _popupEnemyTurnFx;
    int _lastTeamPopupFx = -1;

    // Menu, mission panel, revive, battle end and the way back to the lobby
    static void RegisterMenuAndEndFields();
    void StartMissionPanel();
    void MakeEndPopups();
    void BindMenuButtons();
    void HideEndPopupsAndDialogs();
    bool IsCampaignMission() const;
    korv::engine::Routine AbortActionRoutine();
    korv::engine::Routine AbandonRoutine();
    korv::engine::Routine PvpDefeatRoutine();
    KorvaneServer::QuestEvents::QuestEventManager* _questManager = nullptr;
    Ref<KorvaneCommon::UI::PopupFxUI> _popupVictoryFx;

    // Battle speed and PvP timers
    static void RegisterSpeedAndTimers();
    void WireSpeedButton();
    void StartSpeed();
    void SetSpeedButtonVisible(bool visible);
    void LoadUserSpeed();
    void ApplyUserSpeed();
    void RefreshSpeedButton();
    KorvaneCommon::UI::ButtonWithExtraHighlight* SpeedGlow();
    void SetSpeedGlowVisible(bool visible);
    void HideSpeedLabel();
    void UpdateTimer();
    korv::engine::Routine PvpStartTimerRoutine(float duration);
    ::GameSpeed::GameSpeedState _userDefinedGameSpeed = ::GameSpeed::GameSpeedState::Normal;
    int64_t _timerStart = 0;
    bool _isTimerTweenActivated = false;
    bool _needEnableTimer = false;
    bool _pvpStartTimerWasActivated = false;

    // Game messages of the mission script and the waves counter
    void StartGameMessages();
    std::vector<std::shared_ptr<KorvaneServer::GameEvents::GameEvent>> _gameMessages;
    bool _isFirstGameMessage = true;
};

}  // namespace korv::client
