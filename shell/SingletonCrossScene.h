#pragma once
// The base of a manager that lives for the whole process: found in the loaded
// scenes or, when there is none, made on a new object that survives scene
// loads. After the application's quit notice nothing is made any more.
//
// T derives from SingletonCrossScene<T> and names itself with its full dotted
// type name: `static constexpr const char* SINGLETON_NAME`.

#include <mutex>
#include <string>

#include "core/Log.h"
#include "engine/World.h"

template <class T>
class SingletonCrossScene : public korv::engine::Behaviour {
public:
    // The process-wide instance: found or made; null after the quit notice.
    static T* Instance() {
        if (_applicationIsQuitting) {
            Log::Warning(std::string("[Singleton] Instance '") + T::SINGLETON_NAME +
                         "' already destroyed on application quit.");
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(_lock);
        korv::engine::World& world = korv::engine::World::Current();
        if (!_instance) _instance = world.FindObjectOfType<T>();
        if (world.FindObjectsOfType<T>().size() > 1) {
            Log::Error("[Singleton] Something went wrong, there is more than 1 singleton!");
        } else if (!_instance) {
            korv::engine::GameObject* object = world.CreateGameObject(std::string("(singleton) ") + T::SINGLETON_NAME);
            _instance = object->AddComponent<T>();
            world.DontDestroyOnLoad(object);
            Log::Debug(std::string("[Singleton] instance of ") + T::SINGLETON_NAME + " : " + object->name() +
                       "' was created.");
        }
        return _instance.get();
    }

    // A derived class that handles quitting too calls this base hook.
    void OnApplicationQuit() override { _applicationIsQuitting = true; }

    // Back to the state of a new process: no instance, no quit notice (tests).
    static void ResetForTests() {
        _instance = nullptr;
        _applicationIsQuitting = false;
    }

protected:
    SingletonCrossScene() = default;

private:
    // A handle: a destroyed instance (or a gone world) reads as none.
    static inline korv::engine::Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
    static inline std::mutex _lock;
};
