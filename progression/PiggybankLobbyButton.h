#pragma once
// One shown piggybank's button in the lobby: its filling bar, status line,
// highlight and life-timer countdown. A tap opens the piggybank dialog; the
// dialog also opens by itself once when the piggybank first becomes buyable and
// once when it first becomes full; the countdown's end drops the piggybank. The
// lobby's buttons panel holds the button template and the one dialog.

#include <cstdint>
#include <optional>

#include "account/Piggybank.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Button;
class GameObject;
}  // namespace korv::engine
class PiggybankLobbyButtonStatusMsg;

namespace korv::client {
class PiggybankDialog;
}

namespace KorvaneCommon::UI {

class PiggybankProgressBar;
class UITimer;

class PiggybankLobbyButton : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Button> _piggyLobbyButton;
    korv::engine::Ref<UITimer> _piggyLobbyLifeTimer;
    korv::engine::Ref<PiggybankProgressBar> _piggyLobbyFillingBar;
    korv::engine::Ref<PiggybankLobbyButtonStatusMsg> _piggyLobbyStatusMsg;
    korv::engine::Ref<korv::engine::GameObject> _piggyLobbyButtonHighlight;
    float _highlightOnFillingDurationSec = 1;

    void Activate(const KorvaneServer::GameData::Piggybank* piggy, korv::client::PiggybankDialog* piggybankDialog);
    void UpdatePiggybankLobbyBarFillness();
    void SetupLifeTimer();
    void DeactivatePiggybankLobbyButton();
    void OnPiggybankDialogActivationClick();
    void OnPiggyLobbyLifetimerEnd();
    void UpdatePiggybankFillingMessage();
    korv::engine::Routine ActivateLobbyButtonHighlightOnFilling();
    void OnEnable() override;

    // The piggybank's view again, built anew from its account record (the list holding it may have moved).
    void Rebind(const KorvaneServer::GameData::Piggybank& piggy);
    const KorvaneServer::GameData::Piggybank* Piggy() const { return _piggybank ? &*_piggybank : nullptr; }
    int32_t PiggyId() const { return _piggyId; }

private:
    korv::engine::Ref<korv::client::PiggybankDialog> _piggyDialog;
    std::optional<KorvaneServer::GameData::Piggybank> _piggybank;
    int32_t _piggyId = 0;
};

class PiggybankLobbyButtonsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<PiggybankLobbyButton> _piggybankLobbyButtonPref;
    korv::engine::Ref<korv::client::PiggybankDialog> _piggybankDialog;

    // Null (logged) when the scene leaves the field empty.
    PiggybankLobbyButton* PiggybankLobbyButtonPref() const;
    korv::client::PiggybankDialog* PiggybankDialog() const;
};

}  // namespace KorvaneCommon::UI
