#pragma once
// The base of everything the world owns, and weak handles to it. A destroyed
// object compares as absent through every handle that still points at it.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace korv::engine {

class Object;

// Shared between an object and its handles; the object clears it when destroyed.
struct ObjectCell {
    Object* object = nullptr;
};

class Object {
public:
    Object() : cell_(std::make_shared<ObjectCell>(ObjectCell{this})) {}
    virtual ~Object() { cell_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed (even while its memory is still kept until the frame's end).
    bool IsAlive() const { return cell_->object != nullptr; }
    // How many handles point at this object.
    long HandleCount() const { return cell_.use_count() - 1; }

protected:
    // Makes every handle report this object as absent.
    void MarkDestroyed() { cell_->object = nullptr; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<ObjectCell> cell_;
};

// A weak handle: empty, or an object that may have been destroyed since.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Written out rather than implicit: clang leaves an implicit destructor of a
    // handle unemitted when only the members of an explicitly instantiated
    // class template use it (an undefined symbol at link time).
    ~Ref() {}
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    Ref(T* object) : cell_(object ? static_cast<const Object*>(object)->cell_ : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return cell_ && cell_->object ? static_cast<T*>(cell_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // The tests and comparisons below need no complete T: a handle to a class
    // only declared so far can be kept, compared and tested.
    explicit operator bool() const { return cell_ && cell_->object; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    const Object* Target() const { return cell_ ? cell_->object : nullptr; }

    std::shared_ptr<ObjectCell> cell_;
};

}  // namespace korv::engine
