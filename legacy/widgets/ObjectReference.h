#pragma once
// A placeholder: its children (a designer's preview) give way to one copy
// of its template, named like the holder, placed at its origin and on its
// layer.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

class ObjectReference : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::TemplateRef<korv::engine::GameObject> reference;

    // The copy, made first when there is none (null without a template).
    korv::engine::GameObject* instance();
    // Once: the holder's children destroyed and the copy made.
    void Init();
    korv::engine::GameObject* UpdateInstance();

    void Awake() override { Init(); }

private:
    korv::engine::Ref<korv::engine::GameObject> _instance;
};
