#pragma once
// The scene's object pool: weapons, projectiles and effects are spawned from
// it and put away into it instead of being made and destroyed during play. A
// pool is made once per template, its instances parked inactive under the
// manager; a spawn takes the first parked instance in list order and grows
// the pool by exactly one when every instance is out. Putting away never
// destroys a pooled instance. An object nested in a pooled instance that is
// put away only switches off, and comes back with its parent's next spawn.

#include <vector>

#include "core/Dictionary.h"
#include "engine/GameObject.h"
#include "shell/SceneSingleton.h"

class SpawnObjectManager : public SceneSingleton<SpawnObjectManager> {
public:
    using GameObject = korv::engine::GameObject;

    static constexpr const char* SINGLETON_NAME = "SpawnObjectManager";

    static void RegisterType();

    // poolSize inactive instances named the template's name and their number;
    // a second call for a template keeps its pool. Nothing for no template.
    void CreateObjectsPool(const GameObject* prefab, int poolSize);
    // At the origin with no rotation; none for no template. A template
    // without a pool gives a plain new instance the pool does not track.
    GameObject* Spawn(const GameObject* prefab);
    GameObject* Spawn(const GameObject* prefab, korv::engine::Vector3 position, korv::engine::Quaternion rotation);
    // A pooled instance goes back into its pool; a child of a pooled instance
    // switches off until its parent's next spawn; anything else is destroyed.
    void DestroyObject(GameObject* obj);

    // The instances of a template's pool, in list order (empty without a pool).
    std::vector<GameObject*> PoolOf(const GameObject* prefab) const;

private:
    struct Tracked {
        korv::engine::Ref<GameObject> handle;
        bool active = false;
    };

    GameObject* MakeInstance(const GameObject* prefab, size_t number);
    // The record of an instance the pool made (and that still exists), else null.
    Tracked* Find(const GameObject* instance);

    korv::Dictionary<const GameObject*, std::vector<korv::engine::Ref<GameObject>>> _objectsPool;
    korv::Dictionary<const GameObject*, Tracked> _activeObjects;
    std::vector<korv::engine::Ref<GameObject>> _needActivateChildren;
};
