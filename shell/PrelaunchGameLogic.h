#pragma once
// The controller of "PrelaunchGameScene", the build's first scene: keeps the
// screen on, asks for the necessary permissions (the phone-state one too when
// the device's unique identifier is unusable), runs the build-version check,
// reports the launch and opens "ConnectionScene".

#include "engine/Component.h"
#include "engine/Routine.h"

class PrelaunchGameLogic : public korv::engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "PrelaunchGameScene";

    void Start() override;

    static void RegisterType();

private:
    korv::engine::Routine ReportPhoneStatePermission(bool needed);
    void OnPermissionsGranted();
};
