/*
 * Opens a configured address when the engine button on the same object is clicked. Awake binds the
 * click once to the virtual OnButtonClick, so the derived buttons add their analytics report
 * around the base call without binding anything themselves. Each type's registration also runs the
 * base registration, which supplies the address fields.
 */
#include "ui/URIButton.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Selectable.h"
#include "protocol/session/ClientServices.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void URIButton::RegisterFields() {
    engine::ComponentTypes::Register<URIButton>("URIButton")
        .Field("_uriAndroid", &URIButton::_uriAndroid)
        .Field("_uriIOS", &URIButton::_uriIOS)
        .Field("_isDifferentUriForIOS", &URIButton::_isDifferentUriForIOS);
}

void URIButton::RegisterType() { RegisterFields(); }

void URIButton::Awake() {
    if (!_isDifferentUriForIOS) _uriIOS = _uriAndroid;
    _button = GetComponent<engine::Button>();
    // The listener holds a checked reference instead of a bare pointer, so a click that arrives
    // after this component is gone does nothing.
    engine::Ref<URIButton> self(this);
    if (_button)
        _button->onClick.AddListener([self] {
            if (self) self->OnButtonClick();
        });
}

void URIButton::OnButtonClick() { KorvaneServer::ClientServices::UrlOpener().OpenURL(_uriAndroid); }

void SocialURIButton::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<SocialURIButton>("SocialURIButton").Base<URIButton>().Field("_network", &SocialURIButton::_network);
}

void SocialURIButton::OnButtonClick() {
    // The report goes out before the address opens; with None the address opens unreported.
    if (_network != AnalyticsHelper::SocialNetworks::None) AnalyticsHelper::OnOpenSocialNetwork(_network);
    URIButton::OnButtonClick();
}

void KVAppLinkButton::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<KVAppLinkButton>("KVAppLinkButton").Base<URIButton>();
}

void KVAppLinkButton::OnButtonClick() {
    URIButton::OnButtonClick();
    // The address is already open here, so missing analytics costs only the report.
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnKVAppLink(korv::EnumToString(engine::ApplicationInfo::platform()));
}

}  // namespace KorvaneCommon::UI
