#pragma once
// The level's bound volumes of the camera rig: at its start every direct child
// that carries a collider is handed to the scene's rig.

#include "engine/Component.h"

class CameraLevelBounds : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void Start() override;
};
