#pragma once
// The one way into a heavy scene (through the loading screen) and the direct
// scene loads of the application. The client installs its loader; an offline
// session's battle start asks it for the mission's scene, the session for the
// connection scene. Tests install the recording loader.

#include <string>
#include <vector>

namespace korv {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // Loads the scene of that name through the loading screen.
    virtual void LoadScene(const std::string& sceneName) = 0;
    // Loads the scene of that name at once, replacing the loaded ones.
    virtual void LoadLevel(const std::string& sceneName) = 0;
};

class SceneLoading {
public:
    // Hands the name to the installed loader; without one throws InvalidOperationException.
    static void LoadScene(const std::string& sceneName);
    // The direct load; without a loader throws InvalidOperationException.
    static void LoadLevel(const std::string& sceneName);
    // LoadLevel("ConnectionScene").
    static void LoadConnectionScene();
    // Installs a loader (not owned; null for none) and returns the one before.
    static ISceneLoader* SetLoader(ISceneLoader* loader);

private:
    static inline ISceneLoader* _loader = nullptr;
};

// Keeps the names of the scenes asked for, in order, and loads nothing.
class RecordingSceneLoader : public ISceneLoader {
public:
    void LoadScene(const std::string& sceneName) override { loadedScenes.push_back(sceneName); }
    void LoadLevel(const std::string& sceneName) override { loadedLevels.push_back(sceneName); }

    std::vector<std::string> loadedScenes;
    std::vector<std::string> loadedLevels;
};

// Installs a loader for a scope and puts the one before back.
class ScopedSceneLoader {
public:
    explicit ScopedSceneLoader(ISceneLoader* loader) : _previous(SceneLoading::SetLoader(loader)) {}
    ~ScopedSceneLoader() { SceneLoading::SetLoader(_previous); }
    ScopedSceneLoader(const ScopedSceneLoader&) = delete;
    ScopedSceneLoader& operator=(const ScopedSceneLoader&) = delete;

private:
    ISceneLoader* _previous;
};

}  // namespace korv
