#pragma once
// The current scene's single object of a type. The first Instance or IsExists
// after the scene loads finds it through the search the client installs for
// the type (core sees no scene) and runs its OnSingletonInit; the object is
// forgotten when it is destroyed. An object may also register itself early
// with SetInstance. Asking for it when none exists logs and gives null.

#include <string>

#include "core/Log.h"

namespace korv {

// T derives from SingletonOneScene<T> and names itself with its full dotted
// type name: `static constexpr const char* SINGLETON_NAME`.
template <class T>
class SingletonOneScene {
public:
    // Searches the loaded scenes for the type's object; null when there is none.
    using Finder = T* (*)();

    // The object, or null after logging that it is missing.
    static T* Instance() {
        if (!IsExists())
            Log::Error(std::string("Singleton: Can't find object ") + T::SINGLETON_NAME +
                       " you need manualy add it to scene!");
        return _instance;
    }
    // Whether the object exists, searching for it when none is cached; logs nothing.
    static bool IsExists() {
        if (!_instance && _finder) {
            SetInstance(_finder());
            if (_instance) _instanceBase->OnSingletonInit();
        }
        return _instance != nullptr;
    }
    static void SetInstance(T* instance) {
        _instance = instance;
        _instanceBase = instance;
    }
    // Installs the scene search of the type (null: none) and returns the one before.
    static Finder SetFinder(Finder finder) {
        Finder previous = _finder;
        _finder = finder;
        return previous;
    }

protected:
    SingletonOneScene() = default;
    virtual ~SingletonOneScene() { ForgetInstance(); }
    // Runs each time the search fills the cache with this object.
    virtual void OnSingletonInit() {}
    // The destroy hook: the cached object is forgotten (the next use searches again).
    // Compared as the base: the derived part may already be gone.
    void ForgetInstance() {
        if (_instanceBase == this) SetInstance(nullptr);
    }

private:
    static inline T* _instance = nullptr;
    // The same object as this base, for the destroy hook.
    static inline SingletonOneScene* _instanceBase = nullptr;
    static inline Finder _finder = nullptr;
};

}  // namespace korv
