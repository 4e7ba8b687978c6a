#pragma once
// The playback of one card use by a unit on the board: an attack, an ability,
// a buff, any card whose use is not a move, a jump or an equip.
//
// For the local player's command it lets the player pick the target, sends
// the use, turns the unit toward the target, waits for the result, plays the
// attack with its camera and hit effects, applies the result to the client's
// level at the first hit, puts camera and facing back and shows the rage
// effect on units that became enraged. For a card-used event (another player,
// the AI, a replay) it plays the same without selection and without sending,
// with the result that came inside the event.
//
// The client predicts nothing: before the result is at hand it only turns the
// unit, moves the camera and hides the unit controls (a rage attack also
// starts its attack), then waits in ReadyToUse. A rage attack (full rage, a
// damaging card) ends its quick-time event at once with the default rage
// percent plus the unit's IncreaseQteDuration buff.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/logic/AbstractLogic.h"
#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UseEffectsController.h"
#include "core/EnumNames.h"
#include "engine/Object.h"
#include "engine/maths/Quaternion.h"

class Cell;
class SelectLogic;
class UnitAnimation;
class Weapon;
namespace KorvaneServer::Utils {
class UseCardProcessor;
}

class UseCardLogic : public AbstractLogic, public QuickTimeEventManager::IListener {
public:
    using UseCardProcessor = KorvaneServer::Utils::UseCardProcessor;

    KORV_NESTED_ENUM(State, int32_t,
        SelectTarget = 0,
        RotateToTarget = 1,
        MoveCamera = 2,
        ReadyToUse = 3,
        WaitUsedCardsAnimation = 4,
        Using = 5,
        RestoreCamera = 6,
        ShowRageEffect = 7,
        RestoreRotate = 8,
        WaitRageBarAnimation = 9,
    )

    // The logics are made by the queue's factory and shared with it.
    static std::shared_ptr<UseCardLogic> Create();
    ~UseCardLogic() override;

    // While set the logic waits after the used-card strips finished (the tutorial sets and clears it).
    bool pauseAfterUsedCardsAnimation = false;

    // Slot 4: the player's command; the target selection opens.
    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override;
    // Slot 5: a card-used event, replayed without selection and without sending.
    void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) override;
    void Clear() override;
    void Update() override;
    void OnEvent(GameLogicEvents eventId, const std::any& args) override;
    bool CanBeCanceled() override { return _state == State::SelectTarget; }
    bool CanBeStopped() override { return false; }
    // A UseCard answer hands over its result; any other answer is ignored.
    void OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) override;
    void OnServerEvent(std::shared_ptr<AbstractEvent> e) override { (void)e; }
    // The end of the rage quick-time event: the use is sent with the truncated percent.
    void OnQuickTimeEventEnd(float finalPercent) override;

    State GetCurrentState() const { return _state; }
    SelectLogic* GetSelectLogic() const { return _select.get(); }

    // ---- what tests look at ----
    bool useQte() const { return _useQte; }
    bool isFakeQte() const { return _isFakeQte; }
    bool paramsCalculated() const { return _paramsCalculated; }
    bool hasResult() const { return _useCardProcessor != nullptr; }
    bool cameraTrackStarted() const { return _cameraTrackStarted; }
    bool needRestoreCamera() const { return _needRestoreCamera; }
    const std::vector<korv::engine::Ref<::Unit>>& targets() const { return _targets; }
    const std::vector<korv::engine::Ref<::Unit>>& damagedUnits() const { return _damagedUnits; }
    const UseEffectsController& effectsController() const { return _effectsController; }
    ::Unit* enragedUnit() const;

private:
    UseCardLogic() = default;

    // A rage attack of a unit that may use its rage.
    bool IsRealRageAttack() const { return _useQte && !_isFakeQte; }
    bool NeedUseWeapon() const;
    void GrabTargets();
    void FindBestCameraPosition();
    void StartRotateToTarget();
    // The result arrives (from the answer or the event); the owner keeps it alive.
    void PrepareActions(std::shared_ptr<UseCardProcessor> processor);
    void ParseTriggeredCards();
    void SetXRayToUnits(bool xRay);
    bool NeedXRay();
    bool CanAnimateCamera() const;
    bool NeedRotateToTarget() const;
    // Applies the held result to the level, once.
    void UseCard();
    void PrepareForUse();
    void StartUsedCardsAnim();
    void Use();
    void RestoreCameraAfterUseCard();
    void StartShowRageEffect();
    void StartRestoreRotate();
    korv::engine::Quaternion FindNearestDirection(const ::Unit* unit) const;
    void StartCameraMove();
    void PrepareData();
    // The use goes to the server with the rage percent (-1: not a rage attack).
    void SendUseCard(int32_t qtePercent);
    // The quick-time event manager loses this logic as its listener (only if it still is).
    void StopListening();
    ::Unit* FirstTarget() const;
    Cell* UnitCell() const;

    void UpdateSelectTarget();
    void UpdateRotateToTarget();
    void UpdateCameraMove();
    void UpdateReadyForUse();
    void UpdateUsedCardsAnimation();
    void UpdateUse();
    void UpdateRestoreCamera();
    void UpdateShowRageEffect();
    void UpdateRestoreRotate();
    void UpdateWaitRageBarAnimation();

    korv::engine::Ref<Weapon> _weapon;
    korv::engine::Ref<UnitAnimation> _unitAnimation;
    std::shared_ptr<UseCardProcessor> _useCardProcessor;
    bool _paramsCalculated = false;
    std::vector<korv::engine::Ref<::Unit>> _damagedUnits;
    std::vector<korv::engine::Ref<::Unit>> _targets;
    korv::engine::Ref<Cell> _targetCell;
    State _state = State::SelectTarget;
    bool _cameraInBestPosition = false;
    std::unique_ptr<SelectLogic> _select;
    UseEffectsController _effectsController;
    bool _useQte = false;
    bool _isFakeQte = false;
    bool _isProcessingUse = false;
    bool _needRestoreRotate = false;
    bool _needRestoreCamera = false;
    bool _cameraTrackStarted = false;
    korv::engine::Ref<::Unit> _enragedUnit;
    bool _xrayStarted = false;

    // The replayed event (it owns the result it carries).
    std::shared_ptr<CardUsedEvent> _event;
    // The quick-time event manager this logic listens to, while it does.
    korv::engine::Ref<QuickTimeEventManager> _listenedManager;
};
