#pragma once
// Asks to open one hero path slot: a preview of the slot, its prices, and an
// open button usable only when the tournament's points and keys cover them.

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/HeroPathRows.h"

namespace korv::engine {
class Button;
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class HeroPathSlot;

class HeroPathSlotOpenDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Setup(const SlotData& slot);
    void OnOpenClick();
    void Hide();
    void Awake() override;

    // Set in the scene.
    korv::engine::Ref<HeroPathSlot> _slot;
    korv::engine::Ref<korv::engine::GameObject> _pointsPrice;
    korv::engine::Ref<korv::engine::Text> _pointsLabel;
    korv::engine::Ref<korv::engine::GameObject> _keysPrice;
    korv::engine::Ref<korv::engine::Text> _keysLabel;
    korv::engine::Ref<korv::engine::Button> _openButton;

private:
    std::optional<SlotData> _slotData;
};

}  // namespace KorvaneCommon::UI
