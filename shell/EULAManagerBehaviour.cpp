/*
 * Connects the scene's controls to the plain agreement manager. Button presses go straight to
 * manager methods, while the toggle goes through the view to the listener set there. Awake must
 * run before any of this works, and after OnDestroy the handlers still attached to controls do
 * nothing.
 */
#include "shell/EULAManagerBehaviour.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "protocol/session/EULAManager.h"
#include "shell/EulaSceneView.h"
#include "ui/ButtonBindings.h"

namespace engine = korv::engine;
using KorvaneServer::EULAManager;

// The view just keeps a reference to this component, so it sees the scene fields whenever they are
// filled in.
EULAManagerBehaviour::EULAManagerBehaviour() : view_(std::make_unique<EulaSceneView>(*this)) {}

// Defined here because the unique_ptr members need the complete types, which the header merely
// declares.
EULAManagerBehaviour::~EULAManagerBehaviour() = default;

void EULAManagerBehaviour::Awake() {
    // The manager works on a reference to the view, so the view must outlive it; the member order
    // in the header ensures this on destruction too.
    manager_ = std::make_unique<EULAManager>(*view_);
    EULAManager::SetInstance(manager_.get());
    BindControls();
}

void EULAManagerBehaviour::BindControls() {
    // Handlers may stay in the controls after this component is gone, so they hold this reference
    // and test it, and the manager, on each call.
    const engine::Ref<EULAManagerBehaviour> self(this);
    auto handler = [self](void (EULAManager::*method)()) {
        return [self, method] {
            if (self && self->manager_) (self->manager_.get()->*method)();
        };
    };
    // Bound directly, whatever the button's name; the name check further down keeps one press from
    // running the accept handler twice.
    if (engine::Button* accept = _acceptButton.get()) accept->onClick.AddListener(handler(&EULAManager::OnAcceptButtonPressed));
    if (engine::Toggle* toggle = agreeCheckBox.get())
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->view_->OnToggleChanged(isOn);
        });
    NamedHandlers handlers = {
        {"OnAuthButtonPressed", handler(&EULAManager::OnAuthButtonPressed)},
        {"OnAppleIdButtonPressed", handler(&EULAManager::OnAppleIdButtonPressed)},
        {"ShowDeviceId", handler(&EULAManager::ShowDeviceId)},
        {"ShowPrivacy", handler(&EULAManager::ShowPrivacy)},
        {"ShowTerms", handler(&EULAManager::ShowTerms)},
    };
    // A button named after the accept handler is bound by name unless it is the accept button itself.
    if (!_acceptButton || _acceptButton->name() != "OnAcceptButtonPressed")
        handlers.emplace_back("OnAcceptButtonPressed", handler(&EULAManager::OnAcceptButtonPressed));
    ButtonBindings::BindByName(eulaDialog.get(), handlers);
}

void EULAManagerBehaviour::Update() {
    if (manager_) manager_->Update(engine::Time::unscaledDeltaTime());
}

void EULAManagerBehaviour::OnDestroy() {
    manager_.reset();  // forgets itself as the scene's EULAManager
    SceneSingleton::OnDestroy();
}

void EULAManagerBehaviour::RegisterType() {
    engine::ComponentTypes::Register<EULAManagerBehaviour>("EULAManagerBehaviour")
        .Field("eulaDialog", &EULAManagerBehaviour::eulaDialog)
        .Field("_acceptButton", &EULAManagerBehaviour::_acceptButton)
        .Field("agreeCheckBox", &EULAManagerBehaviour::agreeCheckBox)
        .Field("userDeviceId", &EULAManagerBehaviour::userDeviceId)
        .Field("_buttonsToDisable", &EULAManagerBehaviour::_buttonsToDisable)
        .Field("_textsToLocalize", &EULAManagerBehaviour::_textsToLocalize)
        .Field("_appleIdButton", &EULAManagerBehaviour::_appleIdButton)
        .Field("_authForAndriodButtons", &EULAManagerBehaviour::_authForAndriodButtons)
        .Field("_authForIosButtons", &EULAManagerBehaviour::_authForIosButtons);
}
