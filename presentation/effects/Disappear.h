#pragma once
// Dissolves: a model vanishes (or appears) by swapping every material of its
// renderers for a copy of one dissolve material and driving a value of those
// copies from 0 to 1 over disappearTime; Restore puts the model's own
// materials back.
//
// The model is the tree of the first animator on this object or below it,
// else this object's own renderers. Renderers of particle systems are left
// out when the dissolve is made, and switched off (and dissolved) when it
// starts. States: idle (no copies) -> running (copies in place, switched on,
// the clock advancing) -> finished (copies in place, switched off, so a
// hidden model stays hidden) -> idle again by Restore().

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class Disappear : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "Disappear";

    korv::engine::Ref<korv::engine::Material> disappearMaterial;
    float disappearTime = 1;

    static void RegisterType();
    ~Disappear() override;

    virtual void StartDisappear();
    virtual void StartDisappearByIndex(int meshIndex);
    virtual void RestoreByIndex(int meshIndex);
    // Puts the model's own materials back and shows the model root.
    void Restore();

    void Awake() override;
    void Update() override;
    void OnDestroy() override { DestroyMaterials(); }

    // What tests and art scripts look at.
    const std::vector<korv::engine::Ref<korv::engine::Renderer>>& renderers() const { return _renderers; }
    std::vector<korv::engine::Material*> materials() const;
    const std::vector<korv::engine::Ref<korv::engine::Material>>& originalMaterials() const { return _originalMaterials; }
    float timer() const { return _timer; }
    bool canRestore() const { return _canRestore; }

protected:
    Disappear() = default;

    virtual void OnAwake() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnSetupNewMaterial(korv::engine::Material* oldMaterila, korv::engine::Material* newMaterial) = 0;

    void GrabRenderers(bool turnOffParticles);
    void DestroyMaterials();
    // Base steps 2.2 and 2.3: fresh renderers, new copies in every slot (the main texture taken
    // only from slots that have one unless always).
    void PutCopiesInPlace(bool mainTextureAlways);
    // Clock at 0, copies in place, switched on.
    void Run();
    bool HasRenderers() const { return _foundRenderers; }

    std::vector<korv::engine::Ref<korv::engine::Renderer>> _renderers;
    std::vector<std::unique_ptr<korv::engine::Material>> _materials;
    std::vector<korv::engine::Ref<korv::engine::Material>> _originalMaterials;
    float _timer = 0;
    bool _canRestore = false;
    korv::engine::Ref<korv::engine::Animator> _meshAnimator;
    korv::engine::Ref<korv::engine::Transform> _root;

private:
    // Renderers were found when the dissolve was made.
    bool _foundRenderers = false;
};

// Fades the copies' colour to transparent white.
class DisappearAlpha : public Disappear {
public:
    static constexpr const char* TYPE_NAME = "DisappearAlpha";
    static void RegisterType();

    korv::engine::Color _color = korv::engine::Color::white();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnSetupNewMaterial(korv::engine::Material*, korv::engine::Material*) override {}
};

// Drives "_ProgressTime"; each copy keeps the old material's specular and rim look,
// or falls back to another shader.
class DisappearDissolve : public Disappear {
public:
    static constexpr const char* TYPE_NAME = "DisappearDissolve";
    static void RegisterType();

    const korv::engine::Shader* fallbackShader = nullptr;
    bool shaderSupportSpecAndRim = true;

protected:
    void OnAwake() override {}
    void OnUpdate() override;
    void OnSetupNewMaterial(korv::engine::Material* oldMaterila, korv::engine::Material* newMaterial) override;
};

// Drives "_ProgressTime" (backwards when showing); each copy keeps the old material's
// mask, bump, cube map and colours. A start while one is in place only restarts its clock;
// a showing one ends with the model's own materials.
class DisappearColoredDissolve : public Disappear {
public:
    static constexpr const char* TYPE_NAME = "DisappearColoredDissolve";
    static void RegisterType();

    const korv::engine::Shader* fallbackShader = nullptr;
    bool Show = false;

    void StartDisappear() override;

protected:
    void OnAwake() override {}
    void OnUpdate() override;
    void OnSetupNewMaterial(korv::engine::Material* oldMaterila, korv::engine::Material* newMaterial) override;
};

// Drives "Alpha" down (or up when appearing) at twice the frame time; its by-index calls
// act on the whole model. An appearing one ends with the model's own materials.
class DisappearVexite : public Disappear {
public:
    static constexpr const char* TYPE_NAME = "DisappearVexite";
    static void RegisterType();

    float alpha = 1;
    bool appear = false;

    void StartDisappear() override;
    void StartDisappearByIndex(int meshIndex) override;
    void RestoreByIndex(int meshIndex) override;

protected:
    void OnAwake() override {}
    void OnUpdate() override;
    void OnSetupNewMaterial(korv::engine::Material*, korv::engine::Material*) override {}
};

// Hands by-index calls to the dissolve at that index of its list.
class MultipleDisappear : public Disappear {
public:
    static constexpr const char* TYPE_NAME = "MultipleDisappear";
    static void RegisterType();

    std::vector<korv::engine::Ref<Disappear>> disappearEffects;

    void StartDisappearByIndex(int meshIndex) override;
    void RestoreByIndex(int meshIndex) override;

protected:
    void OnAwake() override {}
    void OnUpdate() override {}
    void OnSetupNewMaterial(korv::engine::Material*, korv::engine::Material*) override {}
};

// Declares the dissolve shaders (once).
void DeclareDissolveShaders();
