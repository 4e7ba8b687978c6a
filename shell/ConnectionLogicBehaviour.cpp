/*
 * Connects the engine's component calls to a plain connection controller that knows nothing of the
 * engine. Awake builds that controller from the view and the services and then attaches the logo
 * event and the dialog buttons to it. Start runs it and makes this object the only controller,
 * Update drives the services and then the controller, and OnDestroy drops it. Events that arrive
 * later find it gone and do nothing.
 */
#include "shell/ConnectionLogicBehaviour.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "protocol/session/ConnectionLogic.h"
#include "shell/ClientConnectionServices.h"
#include "shell/ConnectionSceneView.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/ServerRequestBehaviour.h"
#include "ui/ButtonBindings.h"
#include "ui/ShowGameLogoUI.h"

namespace engine = korv::engine;
using KorvaneServer::ConnectionDialog;
using KorvaneServer::ConnectionLogic;

// The services get a reference to the _player field, not its value, so the scene can fill the
// field after construction. The field is declared before services_ and therefore outlives it.
ConnectionLogicBehaviour::ConnectionLogicBehaviour()
    : view_(std::make_unique<ConnectionSceneView>(*this)), services_(std::make_unique<ClientConnectionServices>(_player)) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares. Members are destroyed in reverse order, so logic_ goes before the view and
// services it refers to.
ConnectionLogicBehaviour::~ConnectionLogicBehaviour() = default;

void ConnectionLogicBehaviour::Awake() {
    // The session's engine side (pause, quit, its routines) lives wherever connections are made.
    ServerRequestBehaviour::Instance();
    logic_ = std::make_unique<ConnectionLogic>(*view_, *services_);
    SubscribeToLogo();
    BindButtons();
}

void ConnectionLogicBehaviour::SubscribeToLogo() {
    KorvaneCommon::UI::ShowGameLogoUI* logo = _gameLogo.get();
    if (!logo) return;
    // The logo may fire after this component or its controller is gone, so the handler holds a
    // handle and tests both.
    logo->OnLogoShown.Add([self = engine::Ref<ConnectionLogicBehaviour>(this)] {
        if (self && self->logic_) self->logic_->OnLogoShown();
    });
}

void ConnectionLogicBehaviour::BindButtons() {
    const engine::Ref<ConnectionLogicBehaviour> self(this);
    // Turns a controller method into a click handler. The controller is looked up at each click,
    // not captured, so a click after OnDestroy has no effect.
    auto handler = [self](void (ConnectionLogic::*method)()) {
        return [self, method] {
            if (self && self->logic_) (self->logic_.get()->*method)();
        };
    };
    const NamedHandlers handlers = {
        {"OnReconnectClick", handler(&ConnectionLogic::OnReconnectClick)},
        {"ReconectClicked", handler(&ConnectionLogic::ReconectClicked)},
        {"OnReloginClick", handler(&ConnectionLogic::OnReloginClick)},
        {"OnDownloadButtonClick", handler(&ConnectionLogic::OnDownloadButtonClick)},
    };
    // Walks the dialogs by number from 0, which relies on disconnectedFromServerDialog being the
    // last enumerator and on the values having no gaps. A dialog added after it would get no
    // button handlers.
    for (int i = 0; i <= static_cast<int>(ConnectionDialog::disconnectedFromServerDialog); ++i)
        ButtonBindings::BindByName(view_->Dialog(static_cast<ConnectionDialog>(i)), handlers);
}

void ConnectionLogicBehaviour::Start() {
    // Needs the controller made in Awake; there is no null test here.
    logic_->Start();
    DestroyOtherControllers();
    gameObject()->world().DontDestroyOnLoad(gameObject());
}

void ConnectionLogicBehaviour::DestroyOtherControllers() {
    engine::World& world = gameObject()->world();
    // The whole game object of each other controller is destroyed, not just the component, and at
    // once, so two controllers do not go on side by side.
    for (ConnectionLogicBehaviour* other : world.FindObjectsOfType<ConnectionLogicBehaviour>())
        if (other != this) world.DestroyImmediate(other->gameObject());
}

void ConnectionLogicBehaviour::Update() {
    // Services go first, so the controller's step in this frame already sees the sign-in answers.
    services_->Update();
    if (logic_) logic_->Update(engine::Time::deltaTime());
}

void ConnectionLogicBehaviour::OnDestroy() { logic_.reset(); }

void ConnectionLogicBehaviour::RegisterType() {
    engine::ComponentTypes::Register<ConnectionLogicBehaviour>("ConnectionLogicBehaviour")
        .Field("serverAdress", &ConnectionLogicBehaviour::serverAdress)
        .Field("_gameLogo", &ConnectionLogicBehaviour::_gameLogo)
        .Field("_decorBgForLaunch", &ConnectionLogicBehaviour::_decorBgForLaunch)
        .Field("_idLabel", &ConnectionLogicBehaviour::_idLabel)
        .Field("statusLabel", &ConnectionLogicBehaviour::statusLabel)
        .Field("deauthorizedDialog", &ConnectionLogicBehaviour::deauthorizedDialog)
        .Field("connectionFailedDialog", &ConnectionLogicBehaviour::connectionFailedDialog)
        .Field("noSocialDataDialog", &ConnectionLogicBehaviour::noSocialDataDialog)
        .Field("statusScreen", &ConnectionLogicBehaviour::statusScreen)
        .Field("statusDialog", &ConnectionLogicBehaviour::statusDialog)
        .Field("wrongBuildDialog", &ConnectionLogicBehaviour::wrongBuildDialog)
        .Field("serversUnavailableDialog", &ConnectionLogicBehaviour::serversUnavailableDialog)
        .Field("disconnectedFromServerDialog", &ConnectionLogicBehaviour::disconnectedFromServerDialog)
        .Field("_player", &ConnectionLogicBehaviour::_player);
}
