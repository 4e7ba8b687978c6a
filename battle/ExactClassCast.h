#pragma once
// A checked cast for the messages the battle client handles, which are mostly of
// the very class asked for: such an object is told by its type alone; any other
// is cast as korv::ClassCast casts it (its class tree walked when need be).

#include <typeinfo>

#include "data/serialization/Serializable.h"

namespace korv::client {

template <class T, class Object>
T* ExactClassCast(Object* object) {
    if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return korv::ClassCast<T>(object);
}

}  // namespace korv::client
