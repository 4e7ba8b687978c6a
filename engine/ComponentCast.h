#pragma once
// dynamic_cast of a component with its answer remembered per concrete class.
// The component lookups (GetComponent, FindObjectsOfType) try every component
// of every object they visit, and a failed cast of a deep class compares type
// names all the way up its bases; the answer for a class never changes, so it
// is worked out once, and a class that is a T is then cast without a search.

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"

namespace korv::engine {

// Yes or no per type record, in an open-addressed table (the lookups ask it for
// every component they pass, so it stays a few loads).
class TypeAnswers {
public:
    // The remembered answer, or -1 when there is none yet.
    int Find(const std::type_info* type) const {
        if (slots_.empty()) return -1;
        for (size_t k = Home(type);; k = (k + 1) & (slots_.size() - 1)) {
            if (slots_[k].type == type) return slots_[k].yes;
            if (!slots_[k].type) return -1;
        }
    }
    void Add(const std::type_info* type, bool yes) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(type, yes);
        ++count_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool yes = false;
    };
    size_t Home(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 40) &
               (slots_.size() - 1);
    }
    void Place(const std::type_info* type, bool yes) {
        size_t k = Home(type);
        while (slots_[k].type) k = (k + 1) & (slots_.size() - 1);
        slots_[k] = {type, yes};
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.type) Place(slot.type, slot.yes);
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        // Keyed by the type record's address: two records of one class (one per shared
        // library) only make two entries, each with the true answer.
        thread_local TypeAnswers isA;
        const std::type_info* type = &typeid(*c);
        int yes = isA.Find(type);
        if (yes < 0) {
            yes = dynamic_cast<T*>(c) != nullptr;
            isA.Add(type, yes);
        }
        if (!yes) return nullptr;
        if constexpr (std::is_base_of_v<Component, T> && requires(Component* p) { static_cast<T*>(p); })
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
}

}  // namespace korv::engine
