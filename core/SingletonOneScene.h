#pragma once
// The current scene's single object of a type. The object registers itself
// with SetInstance and is forgotten when it is destroyed; asking for it when
// none exists logs and gives null.

#include <string>

#include "core/Log.h"

namespace korv {

// T derives from SingletonOneScene<T> and names itself with
// `static constexpr const char* SINGLETON_NAME`.
template <class T>
class SingletonOneScene {
public:
    // The object, or null after logging that it is missing.
    static T* Instance() {
        if (!_instance)
            Log::Error(std::string("Singleton: Can't find object ") + T::SINGLETON_NAME +
                       " you need manualy add it to scene!");
        return _instance;
    }
    // Whether the object exists; logs nothing.
    static bool IsExists() { return _instance != nullptr; }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    SingletonOneScene() = default;
    ~SingletonOneScene() {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace korv
