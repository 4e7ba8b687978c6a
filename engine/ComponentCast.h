#pragma once
// dynamic_cast of a component with its answer remembered per concrete class.
// The component lookups (GetComponent, FindObjectsOfType) try every component
// of every object they visit, and a failed cast of a deep class compares type
// names all the way up its bases; the answer for a class never changes, so it
// is worked out once, and a class that is a T is then cast without a search.

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"

namespace korv::engine {

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        // Keyed by the type record's address: two records of one class (one per shared
        // library) only make two entries, each with the true answer.
        thread_local std::unordered_map<const std::type_info*, bool> isA;
        const std::type_info* type = &typeid(*c);
        auto it = isA.find(type);
        if (it == isA.end()) it = isA.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
        if (!it->second) return nullptr;
        if constexpr (std::is_base_of_v<Component, T> && requires(Component* p) { static_cast<T*>(p); })
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
}

}  // namespace korv::engine
