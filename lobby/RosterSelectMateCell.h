#pragma once
// A mate's cell in the mates roster: portrait, button, the mate's lock and one
// marker per roster slot; it remembers the slot its mate occupies.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/SelectMateData.h"
#include "lobby/SelectMatePortraitUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class RosterSelectMateCell : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<SelectMatePortraitUI> _portraitUI;
    korv::engine::Ref<GameButtonUI> _button;
    korv::engine::Ref<ArmorLockUI> _lockUI;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _selectionObjects;
    std::optional<SelectMateData> Data;
    // The roster slot the cell's mate occupies; -1 for none.
    int32_t SelectedIndex = -1;

    SelectMatePortraitUI* PortraitUI() const { return _portraitUI.get(); }
    GameButtonUI* Button() const { return _button.get(); }
    ArmorLockUI* Lock() const { return _lockUI.get(); }
    korv::engine::RectTransform* RectTransform();

    void UpdateContent(const std::optional<SelectMateData>& data);
    // Fills the cell again with its own record.
    void RefreshContent() { UpdateContent(Data); }
    void SetDisabled(bool isDisabled);
    // A slot with a marker highlights the portrait and shows only that slot's marker; any other value clears them.
    void SetSelected(int32_t slot);

private:
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
};

}  // namespace KorvaneCommon::UI
