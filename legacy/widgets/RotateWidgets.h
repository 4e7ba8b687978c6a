#pragma once
// The older toolkit's turning widgets. The card flip (UIFixedRotate) turns
// an object about its vertical axis by horizontal drags (the screen's width
// is one full turn, dragging left turns positive) and snaps it to the next
// multiple of its angle step on release or once a drag goes past the largest
// drag angle; UIFixedScroll is the same snapping turn with fewer options;
// UISlideObjectRotate turns an object (a 3D model) freely, with momentum
// that decays after release.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "shell/Momentum.h"
#include "shell/SmoothMovement.h"

namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

// What the two snapping turns share; not a component of its own.
class FixedAngleTurn : public korv::engine::Behaviour {
public:
    korv::engine::Ref<korv::engine::Transform> objectToRotate;
    float angleStep = 180;
    float maxDragAngle = 10;
    float rotationTime = 0.15f;

    void RotateToStart();
    // The reset it performs when enabled, at once, ending a turn under way.
    void SnapToStart();
    void RotateToNearest(float lastDragValue);
    // The target's local Euler angles, each brought into 0..360, plus (x, y, z).
    void ApplyRotation(float x, float y, float z);
    bool IsUpdating() const { return _isUpdating; }

    void OnEnable() override { ResetTarget(); }
    void OnDisable() override { ResetTarget(); }
    void Update() override;
    void OnPress(bool isPressed);
    void OnDrag(korv::engine::Vector2 delta);
    void OnDragOver();

protected:
    static void RegisterBaseType();
    // The target defaults to the own transform and its rotation back to none.
    virtual void ResetTarget() = 0;
    // The release snaps (given drags are not ignored).
    virtual bool SnapsOnRelease() const = 0;
    // Drags are held back besides the release's own ignore flag.
    virtual bool DragsBlocked() const = 0;
    korv::engine::Transform* Target();

    bool _isUpdating = false;
    bool _ignoreDrag = false;
    SmoothMovement _rotator;
    float _angleAmount = 0;

private:
    void TurnTo(float yAngle);
};

class UIFixedRotate : public FixedAngleTurn {
public:
    static void RegisterType();
    void SetRotateOnClick(bool value) { _rotateOnClick = value; }
    void SetIgnoreDrag(bool value) { _allIgnoreDrag = value; }

protected:
    void ResetTarget() override;
    bool SnapsOnRelease() const override { return _rotateOnClick || _angleAmount != 0; }
    bool DragsBlocked() const override { return _allIgnoreDrag; }

private:
    bool _allIgnoreDrag = false;
    bool _rotateOnClick = true;
};

// Resets the target's world rotation on enable and disable; every release snaps.
class UIFixedScroll : public FixedAngleTurn {
public:
    static void RegisterType();

protected:
    void ResetTarget() override;
    bool SnapsOnRelease() const override { return true; }
    bool DragsBlocked() const override { return false; }
};

class UISlideObjectRotate : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Transform> objectToRotate;
    bool addMomentum = true;

    void ApplyRotation(float x, float y, float z);
    void OnEnable() override { ResetTarget(); }
    void OnDisable() override { ResetTarget(); }
    void Update() override;
    void OnPress(bool isPressed);
    void OnDrag(korv::engine::Vector2 delta);

private:
    void ResetTarget();
    Momentum _momentum{0.75f};
    bool _isUpdating = false;
};
