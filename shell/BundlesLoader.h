#pragma once
// The controller of the alternative first scene: keeps the screen on, asks for
// the necessary permissions, shows the user agreement and, once it is
// accepted, opens "LaunchGameScene". ChaptersLoader is a variant that does
// nothing at all.

#include <functional>

#include "engine/Component.h"

class BundlesLoader : public korv::engine::Behaviour {
public:
    static constexpr const char* NEXT_SCENE_NAME = "LaunchGameScene";

    void Start() override;

    static void RegisterType();

private:
    void OnPermissionsGranted();
};

class ChaptersLoader : public BundlesLoader {
public:
    void Start() override {}
    void LoadChapter(int /*chapterIndex*/, const std::function<void()>& /*callback*/) {}
};
