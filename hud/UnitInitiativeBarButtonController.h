#pragma once
// One portrait button of the initiative bar for one unit in one round: keeps
// its number, round, effort and turn index, follows its unit's events and
// animates its view (effort counting and the signed change label, health,
// the skull and fade-out on death, the drop-and-reappear and the slide). It
// takes its turn in the bar's animation queue; the buttons of later rounds
// follow the round-1 button of their unit. A tap highlights the unit on the
// battlefield; a long press opens the unit information panel.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "hud/InitiativeBarTypes.h"
#include "rules/units/ServerUnit.h"

namespace korv::engine {
class Sprite;
}

namespace KorvaneClient {

class InitiativeBarAnimationConfig;
class UnitInitiativeBarButtonView;

// What the buttons of one bar share: the animation id counter, whether a
// slide's end is still to be handled and whether a drop-and-reappear runs.
// Each bar makes its own, so nothing of a battle reaches the next.
struct InitiativeBarButtonsState {
    int64_t _currentAnimationId = 0;
    bool _eventIsWaitingInvoke = false;
    bool _buttonIsReplacing = false;
};

class UnitInitiativeBarButtonController : public KorvaneServer::ServerUnit::IUnitEventsListener {
public:
    using ServerUnit = KorvaneServer::ServerUnit;
    using CardData = KorvaneServer::GameData::CardData;

    korv::Event<ServerUnit*> OnDeletingButtonEnd;
    korv::Event<ServerUnit*> OnEffortChangeShownWithNoUnitsKilled;
    korv::Event<> OnShiftingButtonsEnd;
    korv::Event<ServerUnit*> OnHidingButtonEnd;

    UnitInitiativeBarButtonController(ServerUnit* serverUnit, const InitiativeBarAnimationConfig* config,
                                      float inactivePortraitTransparency,
                                      IInitiativeBarUnitInfoPanelService* infoPanel, InitiativeBarButtonsState* shared);
    ~UnitInitiativeBarButtonController() override;
    UnitInitiativeBarButtonController(const UnitInitiativeBarButtonController&) = delete;
    UnitInitiativeBarButtonController& operator=(const UnitInitiativeBarButtonController&) = delete;

    void Init(UnitInitiativeBarButtonView* view, int buttonNumber, int roundNumber, int64_t turnIndex,
              IInitiativeBarService* bar, IAnimationProcessService* animations);
    // Takes the portrait (shown when there is one) and colours the team mark.
    void Setup(std::unique_ptr<korv::engine::Sprite> unitPortrait, korv::engine::Color teamColor);

    // The unit's events.
    void OnDamageReceived(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent) override;
    void OnHealReceived(int32_t damage, ServerUnit* user, const CardData* card) override;
    void OnDeath() override;
    void OnActionPointsChanged(int32_t value) override;
    void OnHandChanged(int32_t value) override;
    void OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) override;
    void AccessoryAdded(int32_t accesoryIndex) override;
    void OnRageChanged(float ragePercent) override;
    void OnDefenceChange(int32_t defencePonits) override;
    void OnRevived() override;
    void OnSetStats(int32_t deltaEffort) override;
    void OnEquipmentDestroyed() override;
    void OnStatusAdd(KorvaneServer::Statuses::Status* status) override;
    void OnStatusRemove(KorvaneServer::Statuses::Status* status) override;
    void OnTurnPreparation(bool isLoadedGameTurnPreparation) override;
    void OnTurnEnd() override;

    // Dead panels first; then round, effort and turn index, lower first.
    int CompareTo(const UnitInitiativeBarButtonController& other) const;
    // Takes the unit's effort when it differs from the shown one; true then.
    bool UpdateButtonEffortIfNecessary();
    // A slide to the position.
    void ShiftButtonToPosition(korv::engine::Vector2 position);
    // Drop, fade out, jump and fade back in at the position.
    void ReplaceButtonToPositionWithHide(korv::engine::Vector2 position);
    // Unhooks the view's gestures, stops its tweens and destroys it.
    void Dispose();

    bool IsCurrentRoundButtonController() const { return _roundNumber == 1; }
    int ButtonNumber() const { return _buttonNumber; }
    void SetButtonNumber(int number) { _buttonNumber = number; }
    bool IsDeadPanel() const { return _isDeadPanel; }
    UnitInitiativeBarButtonView* BarButtonView() const;
    ServerUnit* GetServerUnit() const { return _serverUnit; }
    int ButtonEffort() const { return _buttonEffort; }
    int64_t TurnIndex() const { return _turnIndex; }
    int RoundNumber() const { return _roundNumber; }
    int64_t LastAnimationId() const { return _lastAnimationId; }
    korv::engine::Sprite* UnitPortrait() const { return _unitPortrait.get(); }

private:
    korv::engine::Routine EffortRoutine(int32_t value, bool isEveryonesChange, int64_t turnIndex);
    korv::engine::Routine DeathRoutine();
    korv::engine::Routine SlideEndRoutine();
    korv::engine::Routine StopAfterFrame();
    bool EffortTestPasses(int32_t value, bool isEveryonesChange) const;
    bool DeathTestPasses() const;
    bool RunningForMe() const;
    void StartBarAnimation(InitiativeBarAnimationType type);
    void HealthToNewValues();
    void ShowEffortChange(int32_t value);
    void HighlightUnit();
    void SetUpInfoPanel();
    void MoveTo(korv::engine::Vector2 position, std::optional<float> duration = std::nullopt);
    void Unsubscribe();

    IInitiativeBarUnitInfoPanelService* _initBarUnitInfoPanelService;
    IInitiativeBarService* _initiativeBarService = nullptr;
    IAnimationProcessService* _animationProcessService = nullptr;
    const InitiativeBarAnimationConfig* _config;
    float _inactivePortraitTransparency;
    int _roundNumber = 0;
    int64_t _lastAnimationId = -1;
    InitiativeBarButtonsState* _shared;
    std::unique_ptr<korv::engine::Sprite> _unitPortrait;
    int _buttonNumber = -1;
    bool _isDeadPanel = false;
    korv::engine::Ref<UnitInitiativeBarButtonView> _view;
    ServerUnit* _serverUnit;
    std::weak_ptr<const void> _unitLifetime;
    int _buttonEffort = 0;
    int64_t _turnIndex = 0;
    bool _subscribed = false;
    korv::ListenerId _clickId{}, _holdBeginId{}, _holdedId{}, _unholdedId{};
};

}  // namespace KorvaneClient
