#pragma once
// A button of a lobby feature that the feature gate locks: locked, it is not
// interactable and a tap (a direct click, or the player's tap that the button
// itself does not take) explains which mission opens it; open, it shows its
// new-content marker until the player first uses it.

#include <string>

#include "account/ContentBlocker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace KorvaneCommon::UI {

class GameButtonUI;

class BlockableContentButton : public korv::engine::Behaviour, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();

    korv::engine::Ref<GameButtonUI> button;
    ContentBlocker::BlockableContent content = ContentBlocker::BlockableContent::Armor;
    bool _checkOnEnable = false;

    bool IsAvailable() const { return _isAvailable; }
    const std::string& BlockerText() const { return _blockerText; }

    void Awake() override;
    void OnEnable() override;
    // Takes the gate's state: the marker (while the feature's marker key is 0) and the button's enabled look.
    void UpdateAccess();
    void OnClick();
    // A tap on the locked button, which the button does not take, runs OnClick.
    void OnPointerClick(korv::engine::PointerEventData&) override;

private:
    bool _isAvailable = false;
    std::string _blockerText;
};

}  // namespace KorvaneCommon::UI
