/*
 * Keeps the object tree and converts between local and world space. Only local position, rotation
 * and scale are stored; world values are worked out on each call by walking up the parents, so
 * moving a parent needs no update of its children. A transform sits in exactly one sibling list,
 * chosen by Siblings from its parent and scene, and the reordering and parenting code must keep
 * list and parent in step.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace korv::engine {

// Scales, then rotates, then moves, and repeats this in each parent. Without rotation, at position
// x 1 and scale 2, local x 3 becomes 1 + 2 * 3 = 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down, in reverse order: x 7 gives (7 - 1) / 2 = 3. An axis
// with scale 0 has no inverse and yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto div = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies the scales axis by axis and leaves rotations out, so it is only approximate under a
// rotated child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    // Normalized so that rounding errors do not build up over repeated changes.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world).normalized();
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which also makes SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// The answer depends on the current parent and scene, so callers changing either must fetch the
// old list before and the new one after. Roots outside every scene share the world's template
// list.
std::vector<Transform*>& Transform::Siblings() {
    if (parent_) return parent_->children_;
    Scene* scene = gameObject()->scene();
    return scene ? scene->roots_ : gameObject()->world().templateRoots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("'" + name() + "' cannot be parented under its own descendant '" + parent->name() + "'");
        return;
    }
    // World values must be read before parent_ changes, as they are computed through it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    auto& from = Siblings();
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    parent_ = parent;
    GameObject& object = *gameObject();
    World& world = object.world();
    // The scene is settled before Siblings is asked again, since a root's list belongs to its
    // scene. An object with no new parent becomes a root of the scene it was in.
    world.SetSceneOfTree(object, parent ? parent->gameObject()->scene() : object.scene());
    Siblings().push_back(this);
    if (worldPositionStays) {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        // Divides out the parent's scale to keep the world scale: 2 under a parent of scale 4 is
        // stored as 0.5.
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        auto div = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)};
    } else {
        PlaceInParent();
    }
    world.RefreshHierarchy(object);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

// The index counts positions with this transform already taken out: in A, B, C, moving A to 1
// gives B, A, C. Values outside the range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// Each part of the path is matched against direct children only, taking the first live child of
// that name. There is no going back: if the first "Door" lacks a "Hinge", "Door/Hinge" gives null
// even when a second "Door" has one.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->IsAlive() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

}  // namespace korv::engine
