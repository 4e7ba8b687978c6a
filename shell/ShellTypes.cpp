/*
 * Ties component classes to the type names that scene data uses. Register runs straight down one
 * list in two forms: a class with a static RegisterType or RegisterTypes enters itself, as
 * ShowLogoLogic does in its own source, while the others are entered right here by template
 * argument and name. A chained Field ties a name to a member that scene data can set, and a
 * chained Message ties a name to a method that can be called through it.
 */
#include "shell/ShellTypes.h"

#include "engine/ComponentType.h"
#include "shell/HardwareButtonIntercept.h"
#include "shell/MissionParams.h"
#include "shell/ObjectsEnabler.h"
#include "shell/RateUs.h"
#include "shell/ViewportRectAnchor.h"
#include "shell/WebImageLoader.h"
#include "shell/DOColorTweener.h"
#include "shell/DOMoveTweener.h"
#include "shell/DOScaleTweener.h"
#include "shell/SmoothValue.h"
#include "shell/SettingsConfig.h"
#include "shell/ColorGradingEffects.h"
#include "shell/Quality.h"
#include "shell/QualityComponents.h"
#include "shell/QualityDependedObject.h"
#include "shell/QualityReflectionsMaterial.h"
#include "shell/AssetAsyncLoader.h"
#include "shell/BundlesLoader.h"
#include "shell/GroundLoader.h"
#include "shell/LobbyLogic.h"
#include "shell/PrelaunchGameLogic.h"
#include "shell/ShowLogoLogic.h"
#include "shell/ResetProgressDialog.h"
#include "shell/SceneLoaderWrapper.h"
#include "shell/SceneRenderSettings.h"
#include "shell/Spline.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/ShowGameLogoUI.h"
#include "shell/SplineDrawer.h"
#include "shell/ConnectionLogicBehaviour.h"
#include "shell/EULAManagerBehaviour.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/ServerRequestBehaviour.h"

namespace engine = korv::engine;

void ShellTypes::Register() {
    HardwareButtonIntercept::RegisterType();
    MissionParams::RegisterType();
    // Scene data is matched against the string, not the C++ class name, so the class can be
    // renamed freely as long as the string stays as it is.
    engine::ComponentTypes::Register<HideOnStart>("HideOnStart");
    engine::ComponentTypes::Register<MessageSender>("MessageSender")
        .Field("target", &MessageSender::target)
        .Message("SendMessageToObject", &MessageSender::SendMessageToObject);
    engine::ComponentTypes::Register<ToggleRoundSegments>("ToggleRoundSegments")
        .Message("OnToggle", &ToggleRoundSegments::OnToggle);
    // The compiler checks the member pointer but not the string beside it: a misspelled string
    // still builds, and the scene's value for side then finds no match.
    engine::ComponentTypes::Register<ViewportRectAnchor>("ViewportRectAnchor").Field("side", &ViewportRectAnchor::side);
    // From here to NewUpgradeScreenUI the types are entered by name alone, so a new member of one
    // of them stays out of reach of scene data until a Field call names it.
    engine::ComponentTypes::Register<ObjectsEnabler>("ObjectsEnabler");
    engine::ComponentTypes::Register<ScreenBlocker>("ScreenBlocker");
    engine::ComponentTypes::Register<DCECardContainer>("DCECardContainer");
    engine::ComponentTypes::Register<SpecialOfferImagesManager>("SpecialOfferImagesManager");
    engine::ComponentTypes::Register<NewBehaviourScript>("NewBehaviourScript");
    engine::ComponentTypes::Register<OfferRewardScrollItem>("OfferRewardScrollItem");
    engine::ComponentTypes::Register<NewUpgradeScreenUI>("NewUpgradeScreenUI");
    SmoothValue::RegisterType();
    SettingsConfig::RegisterType();
    Quality::RegisterType();
    QualityDependedObject::RegisterType();
    QualityReflectionsMaterial::RegisterType();
    QualityComponents::RegisterTypes();
    ColorGradingBase::RegisterType();
    ColorGradingEffect::RegisterType();
    ColorGradingVolumeBase::RegisterType();
    ColorGradingVolume::RegisterType();
    ColorGradingTriggerProxy::RegisterType();
    Spline::RegisterType();
    UGUISceneLoaderLogic::RegisterType();
    ResetProgressDialog::RegisterType();
    KorvaneCommon::UI::ShowGameLogoUI::RegisterType();
    SceneLoaderWrapper::RegisterType();
    SceneRenderSettings::RegisterType();
    GroundLoader::RegisterType();
    PrelaunchGameLogic::RegisterType();
    BundlesLoader::RegisterType();
    // Enters seven fields and the OnFadeFinished message, the name under which the scene's fade
    // object reports back.
    ShowLogoLogic::RegisterType();
    AssetAsyncLoader::RegisterType();
    LobbyLogic::RegisterType();
    engine::ComponentTypes::Register<SplineDrawer>("SplineDrawer");
    // These field names keep the members' leading underscore while the two tweeners below go
    // without it; each string has to equal the key in the scene data, so they can't be evened out
    // here alone.
    engine::ComponentTypes::Register<DOColorTweener>("DOColorTweener")
        .Field("_isStartOnAwake", &DOColorTweener::_isStartOnAwake)
        .Field("_duration", &DOColorTweener::_duration)
        .Field("_loops", &DOColorTweener::_loops);
    // The string immediatlyIfDisabled is a data key as well: changing its spelling here would cut
    // the field off from scenes that store a value under it.
    engine::ComponentTypes::Register<DOMoveTweener>("DOMoveTweener")
        .Field("moveValue", &DOMoveTweener::moveValue)
        .Field("duration", &DOMoveTweener::duration)
        .Field("loops", &DOMoveTweener::loops)
        .Field("delay", &DOMoveTweener::delay)
        .Field("immediatlyIfDisabled", &DOMoveTweener::immediatlyIfDisabled);
    engine::ComponentTypes::Register<DOScaleTweener>("DOScaleTweener")
        .Field("duration", &DOScaleTweener::duration)
        .Field("loops", &DOScaleTweener::loops);
    engine::ComponentTypes::Register<RateUs>("RateUs")
        .Field("appleAppId", &RateUs::appleAppId)
        .Field("androidAppUrl", &RateUs::androidAppUrl);
    // The connection scene and the session's engine side.
    FullScreenVideoPlayer::RegisterType();
    korv::engine::ComponentTypes::Register<WebImageLoader>("WebImageLoader");
    ServerRequestBehaviour::RegisterType();
    ConnectionLogicBehaviour::RegisterType();
    EULAManagerBehaviour::RegisterType();
}
