#pragma once
// The request facade's engine side: the process-wide object that forwards the
// application's pause and resume to ServerRequest, disconnects when the
// application quits, and runs the facade's step routines (the wake-up timer,
// the response watchdog) every frame, and shows the player's notices of their
// data folder (ui/PlayerNoticeDisplay.h). The facade itself stays static; the
// connection controller runs its network update.
//
// The client makes it at start with ServerRequestBehaviour::Instance(); one
// placed in a scene survives scene loads as well.

#include "shell/SingletonCrossScene.h"

class ServerRequestBehaviour : public SingletonCrossScene<ServerRequestBehaviour> {
public:
    static constexpr const char* SINGLETON_NAME = "ServerRequestBehaviour";

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Disconnects, then the singleton's own quit handling.
    void OnApplicationQuit() override;

    static void RegisterType();
};
