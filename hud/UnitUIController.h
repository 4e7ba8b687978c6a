/*
 * Declares a component that keeps its panels as public reference fields, which RegisterType can
 * bind by name, and hands them out through getters as raw pointers. The panel classes are only
 * forward declared, so code that calls into a panel must include that panel's own header.
 */
#pragma once
// The unit control panel: holds the HUD's unit-action panels, locks and
// unlocks them together and shows or hides the end-turn panel.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
}

namespace KorvaneCommon::UI {

class BigCardContainer;
class CardsPanel;
class CurrentUseCardPanel;
class EndTurnPanel;
class EquipSlotsPanel;
class GhostCardController;
class TargetsPanel;

class UnitUIController : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // The full namespace is needed because the getters below reuse the class names: inside this
    // class a bare CardsPanel would mean the method, not the type.
    Ref<KorvaneCommon::UI::BigCardContainer> _bigCardContainer;
    Ref<KorvaneCommon::UI::CardsPanel> _cardsPanel;
    Ref<KorvaneCommon::UI::EquipSlotsPanel> _equipSlotsPanel;
    Ref<KorvaneCommon::UI::TargetsPanel> _targetsPanel;
    Ref<KorvaneCommon::UI::EndTurnPanel> _endTurnPanel;
    Ref<KorvaneCommon::UI::CurrentUseCardPanel> _currentUseCardPanel;
    // The unit tracker's object; the panel only holds it.
    Ref<korv::engine::GameObject> _unitTracker;
    Ref<KorvaneCommon::UI::GhostCardController> _ghostCardController;

    void LockUI(bool isLock);
    void ToggleEndPanel(bool isEnabled);

    // The getters lend the pointer without passing ownership, and an unset reference comes out as
    // null, so callers have to check.
    KorvaneCommon::UI::BigCardContainer* BigCardContainer() const { return _bigCardContainer.get(); }
    KorvaneCommon::UI::CardsPanel* CardsPanel() const { return _cardsPanel.get(); }
    KorvaneCommon::UI::EquipSlotsPanel* EquipSlotsPanel() const { return _equipSlotsPanel.get(); }
    KorvaneCommon::UI::TargetsPanel* TargetsPanel() const { return _targetsPanel.get(); }
    KorvaneCommon::UI::EndTurnPanel* EndTurnPanel() const { return _endTurnPanel.get(); }
    KorvaneCommon::UI::CurrentUseCardPanel* CurrentUseCardPanel() const { return _currentUseCardPanel.get(); }
    KorvaneCommon::UI::GhostCardController* GhostCardController() const { return _ghostCardController.get(); }
};

}  // namespace KorvaneCommon::UI
