#pragma once
// Buttons that open a web address in the browser (the addresses are scene
// settings); one reports the social page it opens, one the maker's link.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/analytics/AnalyticsHelper.h"

namespace korv::engine {
class Button;
}

namespace KorvaneCommon::UI {

class URIButton : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::string _uriAndroid, _uriIOS;
    // When false, the iOS address becomes the Android one when the button is created.
    bool _isDifferentUriForIOS = false;
    korv::engine::Ref<korv::engine::Button> _button;

    // Takes the engine button of its object and binds its click.
    void Awake() override;
    virtual void OnButtonClick();

protected:
    static void RegisterFields();
};

class SocialURIButton : public URIButton {
public:
    static void RegisterType();
    AnalyticsHelper::SocialNetworks _network = AnalyticsHelper::SocialNetworks::None;
    void OnButtonClick() override;
};

class KVAppLinkButton : public URIButton {
public:
    static void RegisterType();
    void OnButtonClick() override;
};

}  // namespace KorvaneCommon::UI
