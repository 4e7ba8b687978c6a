#pragma once
// The component of "ConnectionScene"'s controller object. It holds the plain
// connection controller, made when the component wakes with a view of the
// scene's objects and the client's connection services, and passes the
// engine's calls on: Start, every frame's Update, destruction. On Start the
// object survives scene loads; a controller from a reloaded "ConnectionScene"
// destroys the one that survived. The logo's shown event (its clip's end)
// reaches the controller; the dialogs' buttons are bound by name to the
// controller's handlers: "OnReconnectClick", "ReconectClicked",
// "OnReloginClick", "OnDownloadButtonClick".

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class ClientConnectionServices;
class ConnectionSceneView;
class FullScreenVideoPlayer;
namespace KorvaneCommon::UI {
class ShowGameLogoUI;
}
namespace KorvaneServer {
class ConnectionLogic;
}

class ConnectionLogicBehaviour : public korv::engine::Behaviour {
public:
    // ---- set in the scene ----
    // The login-server address of this build ("host:port").
    std::string serverAdress;
    korv::engine::Ref<KorvaneCommon::UI::ShowGameLogoUI> _gameLogo;
    // Shown while the logo has not been shown in this process.
    korv::engine::Ref<korv::engine::GameObject> _decorBgForLaunch;
    korv::engine::Ref<korv::engine::Text> _idLabel;
    korv::engine::Ref<korv::engine::Text> statusLabel;
    korv::engine::Ref<korv::engine::GameObject> deauthorizedDialog;
    korv::engine::Ref<korv::engine::GameObject> connectionFailedDialog;
    korv::engine::Ref<korv::engine::GameObject> noSocialDataDialog;
    korv::engine::Ref<korv::engine::GameObject> statusScreen;
    korv::engine::Ref<korv::engine::GameObject> statusDialog;
    korv::engine::Ref<korv::engine::GameObject> wrongBuildDialog;
    korv::engine::Ref<korv::engine::GameObject> serversUnavailableDialog;
    korv::engine::Ref<korv::engine::GameObject> disconnectedFromServerDialog;
    // The intro video before the tutorial.
    korv::engine::Ref<FullScreenVideoPlayer> _player;

    ConnectionLogicBehaviour();
    ~ConnectionLogicBehaviour() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The controller (null before Awake and after destruction).
    KorvaneServer::ConnectionLogic* logic() const { return logic_.get(); }
    ConnectionSceneView& view() const { return *view_; }

    static void RegisterType();

private:
    void SubscribeToLogo();
    void BindButtons();
    void DestroyOtherControllers();

    std::unique_ptr<ConnectionSceneView> view_;
    std::unique_ptr<ClientConnectionServices> services_;
    std::unique_ptr<KorvaneServer::ConnectionLogic> logic_;
};
