#pragma once
// The initiative bar: a strip of portrait buttons, one per unit and round for
// the configured rounds, ordered by round, effort and turn index. It numbers
// the buttons, moves them to their slots when an effort changes, a unit dies
// or a unit joins, clears dead buttons, scrolls with its arrows, and runs the
// queue of bar animations through which its buttons take turns.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "hud/InitiativeBarTypes.h"
#include "hud/UnitInitiativeBarButtonController.h"

namespace korv::engine {
class Sprite;
class Transform;
}  // namespace korv::engine

namespace KorvaneClient {

class BattleUiConfigs;
class InitiativeBarAnimationConfig;
class UnitInitiativeBarButtonView;
class UnitInitiativeBarPanelView;

class UnitsInitiativeBarController : public IInitiativeBarService, public IAnimationProcessService {
public:
    using ServerUnit = KorvaneServer::ServerUnit;
    using ButtonPtr = std::unique_ptr<UnitInitiativeBarButtonController>;

    static constexpr int32_t ALLY_MAIN_HERO_CHARACTER_ID = 1;
    static constexpr int32_t ENEMY_MAIN_HERO_CHARACTER_ID = 1;
    static constexpr int32_t BLANK_PORTRAIT_CHARACTER_ID = 32;
    static constexpr float MAX_BAR_SROLL_PREV_BUTTON_VISIBILITY_SCROLL_POSITION_TRESHOLD = 0.01f;
    static constexpr float MIN_BAR_SROLL_NEXT_BUTTON_VISIBILITY_SCROLL_POSITION_TRESHOLD = 0.99f;
    static constexpr float MAX_CONTENT_POSITION = 0;

    UnitsInitiativeBarController(const BattleUiConfigs* config, korv::engine::Transform* initiativeBarPanelPositionTransform);
    ~UnitsInitiativeBarController() override;
    UnitsInitiativeBarController(const UnitsInitiativeBarController&) = delete;
    UnitsInitiativeBarController& operator=(const UnitsInitiativeBarController&) = delete;

    // The bar's service.
    void Init(const std::vector<ServerUnit*>& units) override;
    void TogglePanelsVisibility(bool barMustBeVisible) override;
    void InitUnitInfoPanel(korv::engine::Transform* anchor, korv::engine::Camera* uiCanvasCamera) override;
    void AddUnitToBar(ServerUnit* unit) override;
    void ScrollPortraitsToBegining() override;
    void StopCurrentAnimationStatus(std::optional<int64_t> currentAnimationLastId) override;

    // The buttons' turns.
    BarAnimationStatus& CurrentAnimationStatus() override { return _currentAnimationStatus; }
    std::deque<BarAnimationQueueItem>& AnimationsQueue() override { return _animationsQueue; }

    // The portrait of a unit: character 1's for a main hero; else the first
    // character made for its model, or character 32's when there is none or
    // its picture is missing. None when the character's data is missing.
    static std::unique_ptr<korv::engine::Sprite> GetServerUnitPortrait(const ServerUnit* unit);

    // State, for the battle screen's other parts and tests.
    UnitInitiativeBarPanelView* PanelView() const { return _unitInitiativeBarPanelView.get(); }
    const korv::Dictionary<ServerUnit*, std::vector<ButtonPtr>>& UnitBarButtons() const { return _unitBarButtons; }
    float UnitBarButtonWidth() const { return _unitBarButtonWidth; }
    float ArrowsScrollDistance() const { return _arrowsScrollDistance; }
    const InitiativeBarButtonsState& ButtonsState() const { return _buttonsState; }
    // The slot of a button number (1-based) in the scroll content.
    korv::engine::Vector2 SlotPosition(int buttonNumber) const;
    void ScrollForward();
    void ScrollBack();
    // Every button on the bar, all units and rounds.
    std::vector<UnitInitiativeBarButtonController*> AllButtons() const;
    // Takes every button (disposed ones too) off its unit; the owner calls it when the scene ends.
    void Release();

private:
    UnitInitiativeBarButtonController* CreateButton(ServerUnit* unit, int unitsAmount, int buttonNumber, int roundIndex,
                                                    int64_t turnIndex);
    korv::Dictionary<UnitInitiativeBarButtonController*, int> GetChangedButtonNumbers() const;
    void ShiftButtons(ServerUnit* currentUnit);
    void ClearAndSortButtonViews();
    void ClearDeadButtons();
    void CheckArrowsNeed();
    void UpdateArrowsState(float x);
    void DisposeAll();
    bool PrefabsMissing() const;
    korv::engine::Routine StartPositionRoutine();
    korv::engine::Routine ArrowsNeedRoutine();
    korv::engine::Routine AdditionRoutine(ServerUnit* unit);
    korv::engine::Routine ReplaceAfterFrame(korv::engine::Ref<UnitInitiativeBarButtonView> view,
                                            UnitInitiativeBarButtonController* button, korv::engine::Vector2 position);

    korv::engine::Ref<UnitInitiativeBarPanelView> _unitInitiativeBarPanelPref;
    korv::engine::Ref<UnitInitiativeBarButtonView> _unitInitiativeBarButtonPref;
    int _roundsAmount = 0;
    korv::engine::Ref<korv::engine::Transform> _initiativeBarPanelPositionTransform;
    float _inactivePortraitTransparency = 0;
    float _arrowsScrollDistance = 0;
    float _unitBarButtonWidth = 0;
    korv::engine::Color _allyTeamColor, _enemyTeamColor;
    float _holdButtonToShowUnitInfoDuration = 0, _clickButtonToHighlightUnitMaxDuration = 0;
    const InitiativeBarAnimationConfig* _initiativeBarAnimationConfig = nullptr;
    korv::engine::Ref<UnitInitiativeBarPanelView> _unitInitiativeBarPanelView;
    korv::Dictionary<ServerUnit*, std::vector<ButtonPtr>> _unitBarButtons;
    korv::Dictionary<ServerUnit*, int64_t> _unitsTurnIndexes;
    // The unit information panel; none until it exists.
    std::unique_ptr<IInitiativeBarUnitInfoPanelService> _initBarUnitInfoPanelService;
    bool _isChekingPanels = false;
    BarAnimationStatus _currentAnimationStatus;
    std::deque<BarAnimationQueueItem> _animationsQueue;
    InitiativeBarButtonsState _buttonsState;
    // Disposed buttons stay alive as no-ops on their units until Release.
    std::vector<ButtonPtr> _disposedButtons;
    std::vector<korv::ListenerId> _arrowClickIds;
};

}  // namespace KorvaneClient
