#pragma once
// The name of the scene the application has loaded. The application shell
// provides it; until one is installed the name is empty.

#include <string>
#include <utility>

class ILoadedScene {
public:
    virtual ~ILoadedScene() = default;
    virtual std::string LoadedSceneName() const = 0;
};

class LoadedScene {
public:
    // The loaded scene's name, or "" when no provider is installed.
    static std::string Name();
    // Installs a provider (null: none); returns the previous one.
    static ILoadedScene* SetProvider(ILoadedScene* provider);
};

// A provider with a name that tests set.
class FixedLoadedScene : public ILoadedScene {
public:
    explicit FixedLoadedScene(std::string name) : name(std::move(name)) {}
    std::string LoadedSceneName() const override { return name; }

    std::string name;
};

// Installs a provider for the lifetime of a scope.
class ScopedLoadedScene {
public:
    explicit ScopedLoadedScene(ILoadedScene& provider) : previous_(LoadedScene::SetProvider(&provider)) {}
    ~ScopedLoadedScene() { LoadedScene::SetProvider(previous_); }
    ScopedLoadedScene(const ScopedLoadedScene&) = delete;
    ScopedLoadedScene& operator=(const ScopedLoadedScene&) = delete;

private:
    ILoadedScene* previous_;
};
