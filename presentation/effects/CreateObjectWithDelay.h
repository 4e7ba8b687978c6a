#pragma once
// Makes one copy of a template when it is created, at its own place and turn,
// and keeps it switched off; once `delay` seconds have passed it moves the
// copy to where this object is now, switches it on, forgets it and disables
// itself. The copy lives on by itself.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TemplateRef.h"

class CreateObjectWithDelay : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CreateObjectWithDelay";

    korv::engine::TemplateRef<korv::engine::GameObject> prefab;
    float delay = 0;

    static void RegisterType();

    void Awake() override;
    void Update() override;

    korv::engine::GameObject* instance() const { return _instance.get(); }

private:
    korv::engine::Ref<korv::engine::GameObject> _instance;
    float _timer = 0;
};
