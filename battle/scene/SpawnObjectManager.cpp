/*
 * Lends out instances of templates and takes them back, so that repeated spawns reuse objects. One
 * table holds the instances of each template and drives Spawn; a second, keyed by instance
 * address, lets DestroyObject tell pooled objects from others. CreateObjectsPool has to run before
 * Spawn for a template to be pooled at all. Whether an instance is free is read from its own
 * active flag, so parking and spawning both work by switching that flag.
 */
#include "battle/scene/SpawnObjectManager.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "shell/UtilitesScene.h"

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Ref;
using korv::engine::Vector3;

void SpawnObjectManager::RegisterType() { korv::engine::ComponentTypes::Register<SpawnObjectManager>(SINGLETON_NAME); }

GameObject* SpawnObjectManager::MakeInstance(const GameObject* prefab, size_t number) {
    // Made under the manager and switched off at once, so a new instance starts out parked; Spawn
    // detaches and activates it even when it was made to grow the pool.
    GameObject* instance = gameObject()->world().Instantiate(prefab, transform());
    instance->SetActive(false);
    instance->SetName(prefab->name() + std::to_string(number));
    _activeObjects.Set(instance, Tracked{instance, false});
    return instance;
}

void SpawnObjectManager::CreateObjectsPool(const GameObject* prefab, int poolSize) {
    // Pools are keyed by the template's address, and a poolSize of 0 still registers an empty
    // pool: the first Spawn then grows it to one tracked instance instead of making a plain
    // object.
    if (!prefab || _objectsPool.ContainsKey(prefab)) return;
    std::vector<Ref<GameObject>> pool;
    for (int i = 0; i < poolSize; ++i) pool.emplace_back(MakeInstance(prefab, static_cast<size_t>(i)));
    if (!pool.empty()) UtilitesScene::PrewarmObject(pool.front().get());
    _objectsPool.Add(prefab, std::move(pool));
}

SpawnObjectManager::Tracked* SpawnObjectManager::Find(const GameObject* instance) {
    Tracked* tracked = _activeObjects.Find(instance);
    if (!tracked) return nullptr;
    // The table is keyed by raw address, so the handle must still point at this very object before
    // the record counts.
    if (tracked->handle.get() == instance) return tracked;
    // A record of an instance destroyed by someone else (its address may be reused).
    _activeObjects.Remove(instance);
    return nullptr;
}

GameObject* SpawnObjectManager::Spawn(const GameObject* prefab) {
    return Spawn(prefab, Vector3::zero(), Quaternion::identity());
}

GameObject* SpawnObjectManager::Spawn(const GameObject* prefab, Vector3 position, Quaternion rotation) {
    if (!prefab) return nullptr;
    std::vector<Ref<GameObject>>* pool = _objectsPool.Find(prefab);
    if (!pool) {
        GameObject* plain = gameObject()->world().Instantiate(prefab);
        plain->transform()->SetPosition(position);
        plain->transform()->SetRotation(rotation);
        return plain;
    }
    GameObject* instance = nullptr;
    // Any inactive instance counts as parked, including one that other code switched off without
    // calling DestroyObject. Empty entries are passed over but keep their place in the list.
    for (const Ref<GameObject>& entry : *pool)
        if (entry && !entry->activeSelf()) {
            instance = entry.get();
            break;
        }
    if (!instance) {
        // The number continues from the list's length: a pool of 3 holds numbers 0 to 2, so the
        // added instance gets 3.
        instance = MakeInstance(prefab, pool->size());
        pool->emplace_back(instance);
        Log::Warning(korv::Format("SpawnManager: pool size for : {0} increased. New size = {1}", prefab->name(),
                                  static_cast<int32_t>(pool->size())));
    }
    // The instance leaves the manager and is placed before it is activated, so it never becomes
    // active at its old position.
    instance->transform()->SetParent(nullptr);
    instance->transform()->SetPosition(position);
    instance->transform()->SetRotation(rotation);
    instance->SetActive(true);
    // Listed instances had a child put away separately; all their direct children are switched on,
    // not just that one.
    if (std::find(_needActivateChildren.begin(), _needActivateChildren.end(), instance) != _needActivateChildren.end())
        for (korv::engine::Transform* child : instance->transform()->children()) child->gameObject()->SetActive(true);
    if (Tracked* tracked = Find(instance)) tracked->active = true;
    return instance;
}

void SpawnObjectManager::DestroyObject(GameObject* obj) {
    if (!obj) return;
    if (Tracked* tracked = Find(obj)) {
        obj->SetActive(false);
        // A put-away effect comes back without the particles of its last use.
        for (korv::engine::ParticleSystem* system : obj->GetComponentsInChildren<korv::engine::ParticleSystem>(true))
            system->Clear(false);
        tracked->active = false;
        obj->transform()->SetParent(transform());
        return;
    }
    // Only the direct parent is looked up, so an object two levels below a pooled instance is
    // destroyed unless its own parent is pooled too.
    korv::engine::Transform* parent = obj->transform()->parent();
    if (parent && Find(parent->gameObject())) {
        obj->SetActive(false);
        // The parent is listed once, however many of its children are put away.
        if (std::find(_needActivateChildren.begin(), _needActivateChildren.end(), parent->gameObject()) ==
            _needActivateChildren.end())
            _needActivateChildren.emplace_back(parent->gameObject());
        return;
    }
    gameObject()->world().Destroy(obj);
}

std::vector<GameObject*> SpawnObjectManager::PoolOf(const GameObject* prefab) const {
    std::vector<GameObject*> out;
    // Entries are copied without the null test Spawn makes, so callers have to allow for null
    // pointers.
    if (const auto* pool = _objectsPool.Find(prefab))
        for (const Ref<GameObject>& entry : *pool) out.push_back(entry.get());
    return out;
}
