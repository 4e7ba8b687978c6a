#pragma once
// The initiative bar's animation protocol: the kinds of bar animation, a
// queued request, the status of the running one, and the two services the bar
// offers its buttons.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/EnumNames.h"
#include "rules/board/GameLogic.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace korv::engine {
class Camera;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon {

// Revive is never queued.
KORV_ENUM(InitiativeBarAnimationType, int32_t, None = 0, Death = 1, EffortChange = 2, Revive = 3, UnitAddition = 4)

}  // namespace KorvaneCommon

namespace KorvaneClient {

using KorvaneCommon::InitiativeBarAnimationType;

class BarAnimationQueueItem {
public:
    BarAnimationQueueItem(KorvaneServer::ServerUnit* serverUnit, InitiativeBarAnimationType animationType,
                          int32_t effortDelta, bool isEveryonesChange)
        : _serverUnit(serverUnit), _animationType(animationType), _effortDelta(effortDelta),
          _isEveryonesChange(isEveryonesChange) {}
    KorvaneServer::ServerUnit* ServerUnit() const { return _serverUnit; }
    InitiativeBarAnimationType AnimationType() const { return _animationType; }
    int32_t EffortDelta() const { return _effortDelta; }
    bool IsEveryonesChange() const { return _isEveryonesChange; }

private:
    KorvaneServer::ServerUnit* _serverUnit;
    InitiativeBarAnimationType _animationType;
    int32_t _effortDelta;
    bool _isEveryonesChange;
};

class BarAnimationStatus {
public:
    bool IsRunning() const { return _isRunning; }
    KorvaneServer::ServerUnit* ServerUnit() const { return _serverUnit; }
    InitiativeBarAnimationType AnimationType() const { return _animationType; }
    int64_t LastAnimationId() const { return _lastAnimationId; }

    void SetRunning(KorvaneServer::ServerUnit* serverUnit, InitiativeBarAnimationType animationType,
                    int64_t currentAnimationId) {
        _serverUnit = serverUnit;
        _animationType = animationType;
        _lastAnimationId = currentAnimationId;
        _isRunning = true;
    }
    // With an id other than the running one's, nothing; the id is kept.
    void SetStopped(std::optional<int64_t> currentAnimationLastId = std::nullopt) {
        if (currentAnimationLastId && *currentAnimationLastId != _lastAnimationId) return;
        _isRunning = false;
        _serverUnit = nullptr;
        _animationType = InitiativeBarAnimationType::None;
    }

private:
    bool _isRunning = false;
    KorvaneServer::ServerUnit* _serverUnit = nullptr;
    InitiativeBarAnimationType _animationType = InitiativeBarAnimationType::None;
    int64_t _lastAnimationId = 0;
};

// The bar as the battle controller, the spawn, the settings and the buttons use it.
class IInitiativeBarService : public ::GameLogic::IInitiativeBarService {
public:
    virtual void Init(const std::vector<KorvaneServer::ServerUnit*>& units) = 0;
    virtual void TogglePanelsVisibility(bool barMustBeVisible) = 0;
    virtual void InitUnitInfoPanel(korv::engine::Transform* anchor, korv::engine::Camera* uiCanvasCamera) = 0;
    // AddUnitToBar(unit) comes from the rules' interface.
    virtual void ScrollPortraitsToBegining() = 0;
    virtual void StopCurrentAnimationStatus(std::optional<int64_t> currentAnimationLastId) = 0;
};

// The queue and status through which the buttons take turns.
class IAnimationProcessService {
public:
    virtual ~IAnimationProcessService() = default;
    virtual BarAnimationStatus& CurrentAnimationStatus() = 0;
    virtual std::deque<BarAnimationQueueItem>& AnimationsQueue() = 0;
};

class InfoPanelUnitData;

// The unit information panel as the bar and its buttons use it.
class IInitiativeBarUnitInfoPanelService {
public:
    virtual ~IInitiativeBarUnitInfoPanelService() = default;
    virtual void Init(korv::engine::Transform* anchor, korv::engine::Camera* uiCanvasCamera) = 0;
    virtual void SetupUnitInfo(const InfoPanelUnitData& data) = 0;
    virtual void Show(bool animated) = 0;
    virtual void Hide() = 0;
};

}  // namespace KorvaneClient
