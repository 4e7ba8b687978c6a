/*
 * Hides an armor lock or plays its unlocking once. Setup removes the lock at once when there is
 * nothing left to play, otherwise Update waits until both armor and mate are unlocked and launches
 * the animation. LockAnimationEnded stores a mark in the preferences, which the next Setup reads
 * through the same SeenKey.
 */
#include "legacy/lobby/ArmorLockUI.h"

#include "core/EnumNames.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldWidgets.h"
#include "protocol/session/ServerRequest.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

void ArmorLockUI::RegisterType() {
    engine::ComponentTypes::Register<ArmorLockUI>("OldToolkit.ArmorLockUI")
        .Field("dontStartAnimation", &ArmorLockUI::dontStartAnimation)
        .Message("LockAnimationEnded", &ArmorLockUI::LockAnimationEnded);
}

std::string ArmorLockUI::SeenKey() const {
    std::string path = gameObject()->name();
    // Walks up to the root, so a Lock under Panel under Root gives Root\Panel\Lock, followed by
    // the armor type's name. Renaming or moving any of these objects changes the key, and the
    // animation would play again.
    for (const engine::Transform* t = transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "\\" + path;
    return SEEN_KEY_PREFIX + path + korv::EnumToString(_type);
}

void ArmorLockUI::SendCallback(const Callback& callback) {
    if (callback) callback();
}

void ArmorLockUI::Disappear() {
    gameObject()->SetActive(false);
    // The start callback runs although no animation plays, so the caller is told in both cases.
    SendCallback(animStartCallback);
}

void ArmorLockUI::Setup(ArmorType type, Mate mate, Callback callback) {
    _type = type;
    _mate = mate;
    animStartCallback = std::move(callback);
    const AccountData* account = ServerRequest::account();
    if (!account) return;
    const bool mateUnlocked = account->IsMateUnlocked(mate);
    // Power armor depends on the mate alone here and loses its lock without an animation.
    if (type == ArmorType::PowerArmor && mateUnlocked) {
        Disappear();
        return;
    }
    if (!account->IsArmorUnlocked(type) || !mateUnlocked) return;
    // Both are unlocked: a stored mark means the animation was already seen, and without one the
    // lock stays for Update to open.
    if (korv::Preferences::Current().GetInt(SeenKey(), 0) != 0) Disappear();
}

void ArmorLockUI::Update() {
    if (!_unlockWatchEnabled || dontStartAnimation) return;
    const AccountData* account = ServerRequest::account();
    if (!account || !account->IsArmorUnlocked(_type) || !account->IsMateUnlocked(_mate)) return;
    // Cleared before the launch, so later frames do not start the animation again.
    _unlockWatchEnabled = false;
    LaunchAnimation();
}

void ArmorLockUI::LaunchAnimation() {
    SendCallback(animStartCallback);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    if (auto* sprite = GetComponent<engine::UISprite>()) sprite->SetEnabled(false);
    // Directs input to this object until LockAnimationEnded releases it.
    engine::UICamera::SetFixedInputHandler(gameObject());
}

void ArmorLockUI::LockAnimationEnded() {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(SeenKey(), 1);
    preferences.Save();
    gameObject()->SetActive(false);
    SendCallback(animEndCallback);
    // The end callback may have set another input handler, so it is released only if it is still
    // this object.
    if (engine::UICamera::fixedInputHandler() == gameObject()) engine::UICamera::SetFixedInputHandler(nullptr);
}
