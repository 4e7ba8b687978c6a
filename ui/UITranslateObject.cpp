/*
 * Takes a target and an offset from scene data and adds the offset in Start.
 */
#include "ui/UITranslateObject.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void UITranslateObject::RegisterType() {
    korv::engine::ComponentTypes::Register<UITranslateObject>("UITranslateObject")
        .Field("target", &UITranslateObject::target)
        .Field("translate", &UITranslateObject::translate);
}

void UITranslateObject::Start() {
    korv::engine::Transform* moved = target ? target.get() : transform();
    // Relative to the parent: (10, 0, 0) with an offset of (0, 5, 0) ends at (10, 5, 0).
    moved->SetLocalPosition(moved->localPosition() + translate);
}
