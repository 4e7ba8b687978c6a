#pragma once
// Shows or hides an object a template may leave unset (then nothing happens).

#include "engine/GameObject.h"

inline void SetShown(korv::engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

inline void SetShown(const korv::engine::Ref<korv::engine::GameObject>& object, bool visible) {
    SetShown(object.get(), visible);
}
