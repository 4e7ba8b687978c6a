#pragma once
// A mission's button on a chapter map (and on the mission information
// screen): its looks tell a key, main or optional mission, whether it is
// done (some or all of its challenges), and whether it can be played; an unavailable one is
// dimmed and takes no input. A key mission with any challenge done is hidden.

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "ui/GameButtonUI.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {



class MissionButtonUI : public korv::engine::Behaviour {
public:
    enum class MissionType { Optional = 0, Primary = 1, Key = 2 };
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _imageKey, _imagePrimary, _imageOptional, _imageFinished,
        _imageFinishedAll, _currentMissionGlow;
    int32_t _missionId = 0;
    bool _disableForNewTutorial = false;
    bool _disableForOldTutorial = false;
    korv::engine::Ref<korv::engine::CanvasGroup> _buttonCanvasGroup;
    float _deactivatedAlpha = 0.5f;
    korv::engine::Ref<GameButtonUI> _gameButtonUi;

    int32_t MissionID() const { return _missionId; }
    bool DisableForNewTutorial() const { return _disableForNewTutorial; }
    bool DisableForOldTutorial() const { return _disableForOldTutorial; }
    GameButtonUI* GameButtonUi() const { return _gameButtonUi.get(); }

    // Shows the button for the mission and returns whether the account may play it.
    bool Configure(const KorvaneServer::GameData::AccountData& account, int32_t missionId, bool isOnMap);
    // Sets the state images.
    virtual void Configure(MissionType type, bool completed, bool allCompleted, bool isOnMap, bool isAvailible);
};

}  // namespace KorvaneCommon::UI
