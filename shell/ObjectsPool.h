#pragma once
// Pre-made copies of a template (a scene object or one of its components),
// parked inactive under a container object and handed out on demand. The pool
// grows when it runs dry.

#include <algorithm>
#include <deque>
#include <string>
#include <type_traits>

#include "core/Log.h"
#include "engine/World.h"
#include "shell/UtilitesScene.h"

template <class T>
class ObjectsPool {
public:
    using GameObject = korv::engine::GameObject;

    ObjectsPool(korv::engine::Transform* whereToStoreContainer, int size, T* prefab) : _prefab(prefab) {
        _container = korv::engine::World::Current().CreateGameObject("_gameObjectsPool_" + ObjectOf(prefab)->name());
        UtilitesScene::ParentTo(_container, whereToStoreContainer);
        if (whereToStoreContainer) _container->SetLayer(whereToStoreContainer->gameObject()->layer());
        for (int i = 0; i < size; ++i) _pool.push_back(CreateNew());
    }

    // The oldest parked copy, activated (a new one when none is parked).
    T* Get() {
        if (_pool.empty()) _pool.push_back(CreateNew());
        T* instance = _pool.front();
        _pool.pop_front();
        GetGameObject(instance)->SetActive(true);
        return instance;
    }

    // Parks the copy again; a copy already parked only logs.
    void Return(T* instance) {
        if (std::find(_pool.begin(), _pool.end(), instance) != _pool.end()) {
            Log::Error("Attemt to return instance already in pool");
            return;
        }
        GameObject* object = GetGameObject(instance);
        object->SetActive(false);
        object->transform()->SetParent(_container->transform(), false);
        UtilitesScene::SetLayerRecursively(object, _container->layer());
        _pool.push_back(instance);
    }

    // A new inactive copy of the template under the container.
    T* CreateNew() {
        T* copy = korv::engine::World::Current().Instantiate(_prefab);
        GameObject* object = GetGameObject(copy);
        object->SetActive(false);
        UtilitesScene::ParentTo(object, _container->transform());
        UtilitesScene::SetLayerRecursively(object, _container->layer());
        return copy;
    }

    GameObject* GetGameObject(T* instance) const { return ObjectOf(instance); }
    GameObject* container() const { return _container; }
    int parkedCount() const { return static_cast<int>(_pool.size()); }

private:
    static constexpr bool _isComponent = std::is_base_of_v<korv::engine::Component, T>;

    static GameObject* ObjectOf(T* instance) {
        if constexpr (_isComponent)
            return instance->gameObject();
        else
            return instance;
    }

    std::deque<T*> _pool;
    T* _prefab;
    GameObject* _container = nullptr;
};
