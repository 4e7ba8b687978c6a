#pragma once
// Small view components: the registry of UI roots that broadcasts a message,
// the frames-per-second label, and the object shown by platform.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

// Each root registers itself once when created and stays listed.
class UICanvasRoot : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void Awake() override;
    // Calls the operation of that name (no argument) on every component under
    // every listed root that still exists; components without it are skipped.
    static void Broadcast(const std::string& funcName);
    static size_t RootCount() { return _canvasRoots.size(); }
    static void ResetForTests() { _canvasRoots.clear(); }

private:
    static inline std::vector<korv::engine::Ref<UICanvasRoot>> _canvasRoots;
};

// Sets the application's frame rate target to 60 and, in builds that show it,
// the measured frame rate every half second ("FPS: 58"); otherwise its object hides.
class FPSCounterUGUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    static constexpr int TARGET_FRAME_RATE = 60;

    float _updateInterval = 0.5f;
    korv::engine::Ref<korv::engine::Text> _fpsValue;
    const std::string& Text() const { return _fpsText; }

    void Awake() override;
    void Update() override;

private:
    std::string _fpsText;
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
};

// Its object is active exactly when it is marked for Android.
class PlatformSpecificObjectUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    bool _showOnAndroid = false;
    bool _showOnIOS = false;
    void Awake() override;
};

}  // namespace KorvaneCommon::UI
