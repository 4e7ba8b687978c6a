#pragma once
// The user agreement's component, the scene's one agreement manager: it holds
// the plain EULAManager with a view over the objects set here, installs it as
// the scene's EULAManager while it exists, and passes every frame's real time
// on. The toggle reaches OnAgreeClick; the dialog's buttons are bound by name:
// "OnAuthButtonPressed", "OnAppleIdButtonPressed", "ShowDeviceId",
// "ShowPrivacy", "ShowTerms" (and "OnAcceptButtonPressed" besides
// `_acceptButton`).

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SceneSingleton.h"

class EulaSceneView;
namespace KorvaneServer {
class EULAManager;
}

class EULAManagerBehaviour : public SceneSingleton<EULAManagerBehaviour> {
public:
    static constexpr const char* SINGLETON_NAME = "EULAManagerBehaviour";

    // ---- set in the scene ----
    korv::engine::Ref<korv::engine::GameObject> eulaDialog;
    korv::engine::Ref<korv::engine::Button> _acceptButton;
    korv::engine::Ref<korv::engine::Toggle> agreeCheckBox;
    // "Show my id" until pressed, then the device id.
    korv::engine::Ref<korv::engine::Text> userDeviceId;
    // Interactive only while the box is ticked.
    std::vector<korv::engine::Ref<korv::engine::Button>> _buttonsToDisable;
    // Their designer-set texts are keys of the built-in texts, translated on opening.
    std::vector<korv::engine::Ref<korv::engine::Text>> _textsToLocalize;
    korv::engine::Ref<korv::engine::GameObject> _appleIdButton;
    korv::engine::Ref<korv::engine::GameObject> _authForAndriodButtons;
    korv::engine::Ref<korv::engine::GameObject> _authForIosButtons;

    EULAManagerBehaviour();
    ~EULAManagerBehaviour() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The manager (null before Awake and after destruction).
    KorvaneServer::EULAManager* manager() const { return manager_.get(); }

    static void RegisterType();

private:
    void BindControls();

    std::unique_ptr<EulaSceneView> view_;
    std::unique_ptr<KorvaneServer::EULAManager> manager_;
};
