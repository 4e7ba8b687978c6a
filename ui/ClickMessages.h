#pragma once
// Scene data's wiring of a button: each click of the button on the same
// object sends the bound messages, as a scene event sends them (object path
// and message name), e.g. the lobby's play button to "LobbyUI":
//
//   {"type": "ClickMessages", "fields": {"onClick": [{"target": "LobbyUI", "message": "OnPlayButtonClick"}]}}
//
// A click the button does not take (not interactable) sends nothing.

#include "engine/Component.h"
#include "engine/SceneEvent.h"

namespace KorvaneCommon::UI {

class ClickMessages : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::SceneEvent<> onClick;

    // Listens to the object's button (none: nothing is sent).
    void Awake() override;
    void OnDestroy() override;

private:
    korv::ListenerId _listener;
};

}  // namespace KorvaneCommon::UI
