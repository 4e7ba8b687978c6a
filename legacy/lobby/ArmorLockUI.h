#pragma once
// The older lock over an armour (and the mate its unlock also needs): shown
// while either is locked, gone at once when the player has already seen the
// unlock, else playing its one-time unlock animation (its first child) on the
// first frame the screen allows once both are unlocked. While the animation
// plays the lock is the toolkit's fixed input handler, so nothing else can be
// touched; the animation's end ("LockAnimationEnded") marks it seen for good,
// under a key of the lock's place in the scene and the armour's name.

#include <functional>
#include <string>

#include "account/AccountData.h"
#include "engine/Component.h"

class ArmorLockUI : public korv::engine::Behaviour {
public:
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;
    using Mate = KorvaneServer::GameData::AccountData::Mate;
    using Callback = std::function<void()>;
    static constexpr const char* SEEN_KEY_PREFIX = "lobby_unlock_seen_";
    static void RegisterType();

    // Run when the lock disappears or its animation starts.
    Callback animStartCallback;
    // Run when the unlock animation has ended.
    Callback animEndCallback;
    // Holds the watch back (the older screen sets it until its frame has shown).
    bool dontStartAnimation = false;

    // Stores the three values and decides at once whether the lock disappears.
    // Without a signed-in account the lock stays shown.
    void Setup(ArmorType type, Mate mate, Callback callback);
    void LaunchAnimation();
    void LockAnimationEnded();
    static void SendCallback(const Callback& callback);
    // "lobby_unlock_seen_" + the names of the root and every ancestor down to the lock, joined by "\", + the armour's name.
    std::string SeenKey() const;
    ArmorType Type() const { return _type; }

    void Update() override;

private:
    // The lock object hidden, then the start callback.
    void Disappear();

    bool _unlockWatchEnabled = true;
    ArmorType _type = ArmorType::PowerArmor;
    Mate _mate = Mate::Mate1;
};
