#pragma once
// What the battle HUD's widgets ask of the battle screen's controller: the
// acting unit, and the taps they hand on. The controller implements it; the
// scene's controller is registered here for the widgets that reach it through
// the battle scene rather than through a link of their own.

namespace KorvaneCommon::UI {
class EquipSlot;
class SmallCardContainer;
}  // namespace KorvaneCommon::UI

class Unit;

namespace korv::client {

class GameUIWidgetHost {
public:
    virtual ~GameUIWidgetHost() {
        if (_scene == this) _scene = nullptr;
    }

    // The unit whose turn the HUD shows; none between turns.
    virtual ::Unit* CurrentUnit() const = 0;
    virtual void OnCardClick(KorvaneCommon::UI::SmallCardContainer* container) = 0;
    virtual void OnCancelLogicClick() = 0;
    virtual void OnCancelCardClick() = 0;
    virtual void OnEndTurnClick() = 0;
    virtual void OnDropCardsClick() = 0;
    virtual void OnEquipSlotClick(KorvaneCommon::UI::EquipSlot* slot) = 0;

    // The battle scene's controller, or none. A controller that goes away clears it.
    static GameUIWidgetHost* Scene() { return _scene; }
    static void SetScene(GameUIWidgetHost* host) { _scene = host; }

private:
    static inline GameUIWidgetHost* _scene = nullptr;
};

}  // namespace korv::client
