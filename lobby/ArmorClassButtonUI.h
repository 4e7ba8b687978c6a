#pragma once
// The button of one armour type on the mission set-up screen; it carries the
// armour's lock.

#include "engine/Object.h"
#include "lobby/ArmorLockUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class ArmorClassButtonUI : public GameButtonUI {
public:
    static void RegisterType();

    korv::engine::Ref<ArmorLockUI> _armorLock;

    ArmorLockUI* ArmorLock() const { return _armorLock.get(); }
};

}  // namespace KorvaneCommon::UI
