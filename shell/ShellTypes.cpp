#include "shell/ShellTypes.h"

#include "engine/ComponentType.h"
#include "shell/HardwareButtonIntercept.h"
#include "shell/MissionParams.h"
#include "shell/ObjectsEnabler.h"
#include "shell/RateUs.h"
#include "shell/ViewportRectAnchor.h"

namespace engine = korv::engine;

void ShellTypes::Register() {
    HardwareButtonIntercept::RegisterType();
    MissionParams::RegisterType();
    engine::ComponentTypes::Register<HideOnStart>("HideOnStart");
    engine::ComponentTypes::Register<MessageSender>("MessageSender")
        .Field("target", &MessageSender::target)
        .Message("SendMessageToObject", &MessageSender::SendMessageToObject);
    engine::ComponentTypes::Register<ToggleRoundSegments>("ToggleRoundSegments")
        .Message("OnToggle", &ToggleRoundSegments::OnToggle);
    engine::ComponentTypes::Register<ViewportRectAnchor>("ViewportRectAnchor").Field("side", &ViewportRectAnchor::side);
    engine::ComponentTypes::Register<ObjectsEnabler>("ObjectsEnabler");
    engine::ComponentTypes::Register<ScreenBlocker>("ScreenBlocker");
    engine::ComponentTypes::Register<DCECardContainer>("DCECardContainer");
    engine::ComponentTypes::Register<SpecialOfferImagesManager>("SpecialOfferImagesManager");
    engine::ComponentTypes::Register<NewBehaviourScript>("NewBehaviourScript");
    engine::ComponentTypes::Register<OfferRewardScrollItem>("OfferRewardScrollItem");
    engine::ComponentTypes::Register<NewUpgradeScreenUI>("NewUpgradeScreenUI");
    engine::ComponentTypes::Register<RateUs>("RateUs")
        .Field("appleAppId", &RateUs::appleAppId)
        .Field("androidAppUrl", &RateUs::androidAppUrl);
}
