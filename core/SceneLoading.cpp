/*
 * Forwards scene requests to the one loader installed for the whole process, which must be set
 * before the first request.
 */
#include "core/SceneLoading.h"

#include "core/Exceptions.h"

namespace korv {

void SceneLoading::LoadScene(const std::string& sceneName) {
    if (!_loader) throw InvalidOperationException("Scene loading: no scene loader is installed to load " + sceneName);
    _loader->LoadScene(sceneName);
}

void SceneLoading::LoadLevel(const std::string& sceneName) {
    if (!_loader) throw InvalidOperationException("Scene loading: no scene loader is installed to load " + sceneName);
    _loader->LoadLevel(sceneName);
}

void SceneLoading::LoadConnectionScene() { LoadLevel("ConnectionScene"); }

// Passing the returned loader to a later call puts it back, so scoped installs can nest.
ISceneLoader* SceneLoading::SetLoader(ISceneLoader* loader) {
    ISceneLoader* previous = _loader;
    _loader = loader;
    return previous;
}

}  // namespace korv
