#pragma once
// One bullet of a volley: enabled, it flies its bullet from here to the
// target object (or puts it there at once with NoMotion) and switches itself
// off on arrival, or after timeToDie seconds with UseTime.

#include "engine/Component.h"
#include "engine/GameObject.h"

class fxVexiteDestroyerBulletControl : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxVexiteDestroyerBulletControl";

    korv::engine::Ref<korv::engine::GameObject> bullet;
    float bulletSpeed = 10;
    float timeToDie = 2;
    bool UseTime = false;
    bool NoMotion = false;
    korv::engine::Ref<korv::engine::GameObject> targetObject;
    // The flight has finished.
    bool FlagAction = false;
    float localTime = 0;

    static void RegisterType();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool HasParts();
    bool _reported = false;
};
