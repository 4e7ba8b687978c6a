/*
 * Decides whether a lock is shown, hidden or played open. Setup stores the guarded item and
 * settles the cases that need no animation; while the object is active, Update polls the account
 * and calls LaunchAnimation once the item is unlocked. That swaps the lock image for the first
 * child, whose ArmorLockAnimation passes the clip's end back to LockAnimationEnded, which saves
 * the seen mark and hides the object.
 */
#include "lobby/ArmorLockUI.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;

void ArmorLockUI::RegisterType() {
    engine::ComponentTypes::Register<ArmorLockUI>("ArmorLockUI")
        .Field("_armorType", &ArmorLockUI::_armorType)
        .Field("_mate", &ArmorLockUI::_mate)
        .Field("_interfaceLockRequest", &ArmorLockUI::_interfaceLockRequest)
        .Message("LockAnimationEnded", &ArmorLockUI::LockAnimationEnded);
    engine::ComponentTypes::Register<ArmorLockAnimation>("ArmorLockAnimation")
        .Message("LockAnimationEnded", &ArmorLockAnimation::LockAnimationEnded);
}

void ArmorLockAnimation::LockAnimationEnded() {
    // The clip's event arrives on the child object, so the lock is looked up on its parent; if
    // none is there the event is dropped.
    engine::Transform* parent = transform()->parent();
    if (ArmorLockUI* lock = parent ? parent->gameObject()->GetComponent<ArmorLockUI>() : nullptr)
        lock->LockAnimationEnded();
}

bool ArmorLockUI::IsGuardedItemUnlocked() const {
    const AccountData* account = SessionAccount::Get();
    // Without an account the item counts as locked. -1 marks the unused kind, and an armour type
    // takes precedence over a mate.
    if (!account) return false;
    if (_armorType != -1) return account->IsArmorUnlocked(_armorType);
    if (_mate != -1) return account->IsMateUnlocked(static_cast<AccountData::Mate>(_mate));
    return false;
}

bool ArmorLockUI::Setup(int32_t armorType, int32_t mate, Callback callback) {
    _armorType = armorType;
    _mate = mate;
    _animStartCallback = std::move(callback);
    _isLocked = !IsGuardedItemUnlocked();
    const bool seen = korv::Preferences::Current().GetInt(SeenKey(), 0) != 0;
    // An unlock already seen hides the object at once, which also stops the polling in Update; the
    // start callback still fires here, as no animation will send it.
    if (!_isLocked && seen) {
        gameObject()->SetActive(false);
        SendCallback(_animStartCallback);
        return false;
    }
    if (_isLocked) {
        gameObject()->SetActive(true);
        ResetAnimation();
        return true;
    }
    // Unlocked but not seen yet: the watch plays the animation on the next frame the object is active.
    return false;
}

void ArmorLockUI::ResetAnimation() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    if (engine::Image* image = GetComponent<engine::Image>()) image->SetEnabled(true);
}

void ArmorLockUI::LaunchAnimation() {
    SendCallback(_animStartCallback);
    engine::Transform* t = transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    if (engine::Image* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    _interfaceLockRequest.Invoke(true);
}

void ArmorLockUI::LockAnimationEnded() {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(SeenKey(), 1);
    preferences.Save();
    _isLocked = false;
    gameObject()->SetActive(false);
    SendCallback(_animEndCallback);
    _interfaceLockRequest.Invoke(false);
}

void ArmorLockUI::SendCallback(const Callback& callback) {
    if (callback) callback();
}

std::string ArmorLockUI::GetHierarchy() const {
    std::string path = gameObject()->name();
    // Climbs to the root, putting each name in front: a Lock under Panel under Root gives
    // Root\Panel\Lock.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "\\" + path;
    return path;
}

// For that path and armour type 2 the key ends in Root\Panel\Lock2. A mate lock ends in -1, so
// only the path tells mate locks apart; renaming or moving the object makes a new key.
std::string ArmorLockUI::SeenKey() const { return SEEN_KEY_PREFIX + GetHierarchy() + std::to_string(_armorType); }

void ArmorLockUI::Update() {
    if (!_unlockWatchEnabled || _dontStartAnimation) return;
    const AccountData* account = SessionAccount::Get();
    if (!account) return;
    const bool armorUnlocked = _armorType != -1 && account->IsArmorUnlocked(_armorType);
    const bool mateUnlocked = _mate != -1 && account->IsMateUnlocked(static_cast<AccountData::Mate>(_mate));
    if (!armorUnlocked && !mateUnlocked) return;
    // Cleared before the launch, so that later frames don't start the animation again.
    _unlockWatchEnabled = false;
    LaunchAnimation();
}

}  // namespace KorvaneCommon::UI
