#pragma once
// The client side of core's one-scene singletons: the scene search core cannot
// do itself, and the base of the client's per-scene managers.
//
//   class DialogsManager : public SceneSingleton<DialogsManager> {
//   public:
//       static constexpr const char* SINGLETON_NAME = "KorvaneCommon.DialogsManager";
//   };

#include "core/SingletonOneScene.h"
#include "engine/World.h"

// The first active T in the loaded scenes of the current world, or null.
template <class T>
T* FindInLoadedScenes() {
    korv::engine::World* world = korv::engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<T>() : nullptr;
}

// Installs the loaded-scene search as T's singleton search.
template <class T>
void InstallSceneSearch() {
    korv::SingletonOneScene<T>::SetFinder(&FindInLoadedScenes<T>);
}

// A per-scene manager: a behaviour placed in the scene, found on first use and
// forgotten when it is destroyed. Making one installs its type's search.
template <class T>
class SceneSingleton : public korv::engine::Behaviour, public korv::SingletonOneScene<T> {
public:
    void OnDestroy() override { this->ForgetInstance(); }

protected:
    SceneSingleton() { InstallSceneSearch<T>(); }
};
