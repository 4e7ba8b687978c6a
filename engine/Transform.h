#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the object tree (ordered children).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/maths/Quaternion.h"

namespace korv::engine {

class RectTransform;

class Transform : public Component {
public:
    Transform() = default;

    // This transform as a rect transform, or null (cheaper than a cast on the layout's hot paths).
    virtual RectTransform* AsRectTransform() { return nullptr; }
    virtual const RectTransform* AsRectTransform() const { return nullptr; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    // Virtual: a rect transform keeps its anchored position in step.
    virtual void SetLocalPosition(Vector3 v) { localPosition_ = v; }
    // After a move to another parent that keeps the local values: a rect
    // transform (and its rect descendants) takes its place in the new parent's rect.
    virtual void PlaceInParent() {}
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    void SetLocalScale(Vector3 v) { localScale_ = v; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    Quaternion rotation() const;
    // The world scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + localRotation_ * delta); }
    // Turns by Euler angles about the local axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }
    // Turns so that forward points at the target.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves under a new parent (null: a root of the object's scene), keeping the world pose unless told not to.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A child by name, or by path "A/B/C" through descendants; inactive ones included.
    Transform* Find(const std::string& path) const;

protected:
    // Sets the stored position only (for rect transforms placing themselves).
    void StoreLocalPosition(Vector3 v) { localPosition_ = v; }

private:
    friend class GameObject;
    friend class World;
    std::vector<Transform*>& Siblings();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace korv::engine
