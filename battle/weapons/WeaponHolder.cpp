/*
 * Tracks the weapons on a unit model in four slots and moves their instances between skeleton
 * nodes. Equipping goes from the card to a template, then through ChooseSlot and PutIntoSlot,
 * which makes room and attaches an instance. An attack borrows a slot's instance, or makes a
 * temporary one, in UseWeapon; EndUseWeapon returns or destroys it and shows the slots again.
 * _weapons, _weaponCards and _bones share one index, so a weapon and its card have to move
 * together. Awake and SetOwner come first: without slots or an owner, equipping and using do
 * nothing.
 */
#include "battle/weapons/WeaponHolder.h"

#include <string>

#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "presentation/animation/UnitAnimation.h"
#include "shell/UtilitesScene.h"

using korv::engine::GameObject;
using korv::engine::Transform;
using AttachType = Weapon::AttachType;
using Hand = Weapon::Hand;

void WeaponHolder::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponHolder>(TYPE_NAME)
        .Field("leftHand", &WeaponHolder::leftHand)
        .Field("rightHand", &WeaponHolder::rightHand)
        .Field("backBone", &WeaponHolder::backBone);
}

void WeaponHolder::Awake() {
    if (!leftHand || !rightHand || !backBone) {
        Log::Error("Not all hands defined");
        return;
    }
    // The order must match LEFT, RIGHT, BACK, ROOT, since slot numbers index this array directly.
    _bones = {leftHand, rightHand, backBone, korv::engine::Ref<Transform>(transform())};
    _hasSlots = true;
}

// The model object comes with the unit's animation; without one no model parts are switched.
void WeaponHolder::SetOwner(Unit* owner) {
    _owner = owner;
    // The model object is stored here, while Animation() asks the owner anew on each call; an
    // animation that arrives later does not change _ownerMesh.
    if (UnitAnimation* animation = Animation()) _ownerMesh = animation->mesh;
}

UnitAnimation* WeaponHolder::Animation() const {
    Unit* owner = _owner.get();
    return owner ? owner->GetAnimation() : nullptr;
}

bool WeaponHolder::HasWeapon() const {
    if (!_hasSlots) return false;
    for (const auto& w : _weapons)
        if (w) return true;
    return false;
}

Transform* WeaponHolder::GetBone(int id) const {
    if (!_hasSlots || id < 0 || id >= MAX_WEAPONS) return nullptr;
    return _bones[static_cast<size_t>(id)].get();
}

Weapon* WeaponHolder::GetWeapon(int slot) const {
    return slot >= 0 && slot < MAX_WEAPONS ? _weapons[static_cast<size_t>(slot)].get() : nullptr;
}

const WeaponHolder::CardData* WeaponHolder::GetWeaponCard(int slot) const {
    return slot >= 0 && slot < MAX_WEAPONS ? _weaponCards[static_cast<size_t>(slot)] : nullptr;
}

std::pair<int, bool> WeaponHolder::ChooseSlot(const Weapon* weapon, bool forEquip, bool left) const {
    if (!weapon || weapon->attachType == AttachType::None) return {LEFT, false};
    // After a swap the sides are read the other way round: left = true gives LEFT with
    // _inverseSlots false, but RIGHT with it true. Outside equipping it is RIGHT whatever left
    // says.
    const int natural = forEquip && left != _inverseSlots ? LEFT : RIGHT;
    switch (weapon->attachType) {
        case AttachType::RightOrLeft: return {natural, false};
        // A right-hand weapon asked for the left side swaps first. With A left and B right, B
        // moves to the left and A to the right, where the newcomer then replaces A, the weapon of
        // the side asked for.
        case AttachType::Right: return {RIGHT, natural == LEFT};
        // natural is RIGHT whenever forEquip is false, so without this check a mere use would
        // report a swap.
        case AttachType::Left: return {LEFT, forEquip && natural == RIGHT};
        case AttachType::Back: return {BACK, false};
        case AttachType::Root: return {ROOT, false};
        case AttachType::None: break;
    }
    return {LEFT, false};
}

// Weapons and cards trade places before attaching, so each hand's node gets its new slot's weapon;
// an empty hand is skipped by Attach. The flipped flag makes later side requests follow the
// weapons.
void WeaponHolder::SwapHands() {
    std::swap(_weapons[LEFT], _weapons[RIGHT]);
    std::swap(_weaponCards[LEFT], _weaponCards[RIGHT]);
    Attach(_weapons[RIGHT].get(), rightHand.get());
    Attach(_weapons[LEFT].get(), leftHand.get());
    _inverseSlots = !_inverseSlots;
}

// Besides parenting, this switches the model's parts for the weapon and tells it which hand holds
// it; back and root nodes send no hand notice.
void WeaponHolder::Attach(Weapon* weapon, Transform* node) {
    if (!weapon || !node) return;
    UtilitesScene::ParentTo(weapon->gameObject(), node);
    weapon->EquipOnObject(OwnerMesh());
    if (node == leftHand.get() || node == rightHand.get()) weapon->AttachedToHand(node == leftHand.get());
}

void WeaponHolder::DestroyWeapon(Weapon* weapon) {
    if (!weapon) return;
    weapon->RemoveFromObject(OwnerMesh());
    // Off at once: the object itself goes at the end of the frame.
    weapon->gameObject()->SetActive(false);
    weapon->gameObject()->world().Destroy(weapon->gameObject());
}

void WeaponHolder::ShowWeapon(Weapon* weapon, bool visible) {
    if (!weapon) return;
    if (visible) weapon->EquipOnObject(OwnerMesh());
    else weapon->RemoveFromObject(OwnerMesh());
    weapon->gameObject()->SetActive(visible);
}

void WeaponHolder::SetWeaponsVisible(bool val) {
    for (const auto& w : _weapons) ShowWeapon(w.get(), val);
}

const Weapon* WeaponHolder::FindTemplate(const CardData* card) const {
    const Weapon* prefab = WeaponManager::IsExists() ? WeaponManager::Instance()->GetWeapon(card) : nullptr;
    // A missing manager, a null card and a failed lookup all end in this warning; a null card is
    // logged as id 0.
    if (!prefab) Log::Warning("Can't find weapon id: " + std::to_string(card ? card->weaponId : 0));
    return prefab;
}

void WeaponHolder::EquipWeapon(const CardData* card, bool left) {
    if (!_owner || !_hasSlots) return;
    const Weapon* prefab = FindTemplate(card);
    if (!prefab || prefab->attachType == AttachType::None) return;
    PutIntoSlot(prefab, card, left);
    // The opposite side gets a second instance through the same slot rules.
    if (prefab->handType == Hand::DualWielding) PutIntoSlot(prefab, card, !left);
}

void WeaponHolder::PutIntoSlot(const Weapon* prefab, const CardData* card, bool left) {
    const auto [slot, swap] = ChooseSlot(prefab, true, left);
    // Must precede the look at the slot, because the swap changes which weapon is in it.
    if (swap) SwapHands();
    const size_t s = static_cast<size_t>(slot);
    // The same weapon id keeps its instance and takes the new card. It comes off the model before
    // Setup and goes back on after, and the animation is not told, as its weapon object is
    // unchanged.
    if (Weapon* held = _weapons[s].get(); held && held->id == prefab->id) {
        held->RemoveFromObject(OwnerMesh());
        held->Setup(card);
        held->EquipOnObject(OwnerMesh());
        _weaponCards[s] = card;
        return;
    }
    Weapon* instance = gameObject()->world().Instantiate(prefab);
    if (instance->handType == Hand::TwoHanded) {
        RemoveWeapon(LEFT);
        RemoveWeapon(RIGHT);
        RemoveWeapon(BACK);
    }
    if (slot == LEFT || slot == RIGHT) {
        const int other = slot == LEFT ? RIGHT : LEFT;
        // A one-handed newcomer pushes out a two-handed weapon in the other hand or on the back; a
        // one-handed weapon there stays.
        if (Weapon* w = GetWeapon(other); w && w->handType == Hand::TwoHanded) RemoveWeapon(other);
        if (Weapon* w = GetWeapon(BACK); w && w->handType == Hand::TwoHanded) RemoveWeapon(BACK);
    }
    RemoveWeapon(slot);
    _weapons[s] = instance;
    _weaponCards[s] = card;
    instance->Setup(card);
    Attach(instance, _bones[s].get());
    // The right hand's weapon has priority in the animation; one put in another slot is handed
    // over just while the right hand is empty.
    if (UnitAnimation* animation = Animation(); animation && (slot == RIGHT || !GetWeapon(RIGHT)))
        animation->SetWeapon(instance, nullptr);
}

void WeaponHolder::RemoveWeapon(int boneId) {
    if (boneId < 0 || boneId >= MAX_WEAPONS || !_owner) return;
    const size_t s = static_cast<size_t>(boneId);
    Weapon* weapon = _weapons[s].get();
    if (!weapon) return;
    // Cleared before the destruction so that _used does not keep naming a weapon that is going
    // away.
    if (_used == weapon) _used = nullptr;
    DestroyWeapon(weapon);
    _weapons[s] = nullptr;
    _weaponCards[s] = nullptr;
}

void WeaponHolder::UseWeapon(const CardData* card) {
    if (!_owner || !_hasSlots) return;
    const Weapon* prefab = FindTemplate(card);
    if (!prefab || prefab->attachType == AttachType::None) return;
    // Root weapons leave the carried ones in view. Back weapons hide them just when one of them is
    // two-handed; other attach types hide them all.
    bool hide = prefab->attachType != AttachType::Root;
    if (prefab->attachType == AttachType::Back) {
        hide = false;
        for (const auto& w : _weapons)
            if (w && w->handType == Hand::TwoHanded) hide = true;
    }
    if (hide) SetWeaponsVisible(false);
    Weapon* weapon = nullptr;
    // An instance already in a slot is borrowed, lowest slot first; otherwise a temporary one is
    // made that never enters _weapons.
    for (const auto& w : _weapons)
        if (w && w->id == prefab->id) {
            weapon = w.get();
            break;
        }
    if (!weapon) weapon = gameObject()->world().Instantiate(prefab);
    // With forEquip false, a RightOrLeft weapon goes to the right hand's node even if its slot is
    // LEFT. The slot arrays stay as they are, which lets EndUseWeapon find its way back.
    Transform* node = prefab->handType == Hand::DualWielding
                          ? leftHand.get()
                          : _bones[static_cast<size_t>(ChooseSlot(prefab, false, false).first)].get();
    Attach(weapon, node);
    weapon->Setup(card);
    _used = weapon;
    ShowWeapon(weapon, true);
    // A dual-wielded weapon's right-hand instance is the animation's second weapon.
    Weapon* secondary = prefab->handType == Hand::DualWielding ? GetWeapon(RIGHT) : nullptr;
    if (UnitAnimation* animation = Animation()) animation->SetWeapon(weapon, secondary);
}

void WeaponHolder::EndUseWeapon() {
    if (!_owner || !_used) return;
    Weapon* used = _used.get();
    ShowWeapon(used, false);
    int slot = -1;
    for (int i = 0; i < MAX_WEAPONS; ++i)
        if (_weapons[static_cast<size_t>(i)] == used) slot = i;
    // A borrowed weapon returns to its slot's node and card, since the attack may have set up
    // another card on it. One found in no slot was temporary and is destroyed.
    if (slot >= 0) {
        Attach(used, _bones[static_cast<size_t>(slot)].get());
        used->Setup(_weaponCards[static_cast<size_t>(slot)]);
        const Weapon* right = GetWeapon(RIGHT);
        // A left-slot weapon that fits either hand moves to the right after use, unless a
        // right-only weapon is there. With A left and an empty right, A ends in RIGHT and
        // _inverseSlots flips.
        if (slot == LEFT && used->attachType == AttachType::RightOrLeft &&
            (!right || right->attachType != AttachType::Right))
            SwapHands();
    } else {
        DestroyWeapon(used);
    }
    _used = nullptr;
    SetWeaponsVisible(true);
    if (UnitAnimation* animation = Animation()) {
        Weapon* weapon = GetWeapon(RIGHT);
        // The right hand's weapon comes first, then the lowest filled slot; with all slots empty
        // the animation is given null.
        for (int i = 0; i < MAX_WEAPONS && !weapon; ++i) weapon = GetWeapon(i);
        animation->SetWeapon(weapon, nullptr);
    }
}
