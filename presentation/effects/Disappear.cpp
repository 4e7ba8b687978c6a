/*
 * Makes a model vanish, or appear, by swapping its materials for temporary copies and driving one
 * shader property over time. Awake records renderers and original materials; StartDisappear puts
 * the copies in place and Run starts the timer; Update lets each kind's OnUpdate write its
 * progress; Restore frees the copies and puts the originals back. _canRestore is true while copies
 * are in place and keeps them from being recorded as originals. MultipleDisappear only passes
 * calls on to other effects by index.
 */
#include "presentation/effects/Disappear.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Shader.h"

using korv::engine::Color;
using korv::engine::Material;
using korv::engine::Ref;
using korv::engine::Renderer;

namespace korv::engine {
// A shader field: written as the declared shader's name.
template <>
struct FieldCodec<const Shader*> {
    // No shader is written as JSON null, which Load turns back into a null pointer.
    static nlohmann::json Dump(const Shader* v) { return v ? nlohmann::json(v->name) : nlohmann::json(); }
    static void Load(const Shader*& v, const nlohmann::json& j, const FieldContext&) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ThrowFieldType("a shader name", j);
        // The name must already be declared when a field is loaded, otherwise this ends in a
        // FieldError. That is why RegisterType declares the shaders first.
        v = Shader::Find(j.get<std::string>());
        if (!v) throw FieldError("no shader '" + j.get<std::string>() + "'");
    }
    // Only the pointer is copied, so both fields refer to the same shader.
    static void Copy(const Shader* from, const Shader*& to, const FieldContext&) { to = from; }
};
}  // namespace korv::engine

namespace {

// The dissolve materials' shaders. Only a material's drawn colour shows in the
// software picture: the alpha fade's "_Color", the others' tint.
const char* const kDissolveShaders = R"([
  {"name": "Korvane/Effects/AlphaFade", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"}}},
  {"name": "Korvane/Effects/Dissolve", "queue": 2000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "_ProgressTime": {"type": "float", "default": 0},
                  "_SpecColor": {"type": "color", "default": "#808080FF"},
                  "_Shininess": {"type": "float", "default": 0.078125},
                  "_RimColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_RimPower": {"type": "float", "default": 3}}},
  {"name": "Korvane/Effects/ColoredDissolve", "queue": 2000, "color": "_BaseColor",
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "_ProgressTime": {"type": "float", "default": 0},
                  "_MaskTex": {"type": "texture"}, "_BumpMap": {"type": "texture"}, "_CubeMap": {"type": "texture"},
                  "_CubeMask": {"type": "vector", "default": [0, 0, 0, 1]},
                  "_Shininess": {"type": "float", "default": 0.078125},
                  "_BaseColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_ContourColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_MetalColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_SpecColor": {"type": "color", "default": "#808080FF"},
                  "_Culling": {"type": "float", "default": 2},
                  "_AlphaCutoff": {"type": "float", "default": 0.5}}},
  {"name": "Korvane/Effects/Vexite", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "Alpha": {"type": "float", "default": 1}}},
  {"name": "Korvane/Effects/DissolveFallback", "queue": 2000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "_ProgressTime": {"type": "float", "default": 0},
                  "_SpecColor": {"type": "color", "default": "#808080FF"}}}
])";

template <class T>
korv::engine::ComponentTypeBuilder<T> RegisterKind() {
    // Names Disappear as the base, which is registered before any of its kinds.
    return korv::engine::ComponentTypes::Register<T>(T::TYPE_NAME).template Base<Disappear>();
}

void CopyTexture(const Material& from, Material& to, const std::string& property) {
    // Offset and scale go along with the texture, so the copy maps it onto the mesh as the old
    // material did.
    to.SetTexture(property, from.GetTexture(property));
    to.SetTextureOffset(property, from.GetTextureOffset(property));
    to.SetTextureScale(property, from.GetTextureScale(property));
}

void CopyColor(const Material& from, Material& to, const std::string& property) {
    to.SetColor(property, from.GetColor(property));
}

void CopyFloat(const Material& from, Material& to, const std::string& property) {
    to.SetFloat(property, from.GetFloat(property));
}

// The fall-back of both dissolves: the other shader, the old colour, a black specular.
void FallBack(const korv::engine::Shader* shader, const Material& old, Material& copy) {
    copy.SetShader(shader);
    if (old.HasProperty("_Color")) CopyColor(old, copy, "_Color");
    copy.SetColor("_SpecColor", Color(0, 0, 0, 1));
}

}  // namespace

void DeclareDissolveShaders() {
    // Further calls do nothing, so the shaders are declared only once however often registration
    // runs.
    static bool done = false;
    if (done) return;
    done = true;
    korv::engine::Shader::Declare(nlohmann::json::parse(kDissolveShaders), "dissolve shaders");
}

// ---- Disappear ----

void Disappear::RegisterType() {
    DeclareDissolveShaders();
    korv::engine::ComponentTypes::Register<Disappear>(TYPE_NAME)
        .Field("disappearMaterial", &Disappear::disappearMaterial)
        .Field("disappearTime", &Disappear::disappearTime);
    DisappearAlpha::RegisterType();
    DisappearDissolve::RegisterType();
    DisappearColoredDissolve::RegisterType();
    DisappearVexite::RegisterType();
    MultipleDisappear::RegisterType();
}

Disappear::~Disappear() { DestroyMaterials(); }

void Disappear::Awake() {
    // Stays off until Run, so no frame time is spent while no effect is active.
    SetEnabled(false);
    _meshAnimator = gameObject()->GetComponentInChildren<korv::engine::Animator>(true);
    // The root is set only when there is no animator. GrabRenderers then takes the renderers of
    // this object alone, not those of its children.
    if (!_meshAnimator) _root = transform();
    GrabRenderers(false);
    OnAwake();
}

std::vector<Material*> Disappear::materials() const {
    // The pointers are borrowed: they end with the copies, at Restore or when new copies are made.
    std::vector<Material*> out;
    for (const auto& m : _materials) out.push_back(m.get());
    return out;
}

void Disappear::GrabRenderers(bool turnOffParticles) {
    std::vector<Renderer*> candidates;
    if (korv::engine::Animator* animator = _meshAnimator.get())
        candidates = animator->gameObject()->GetComponentsInChildren<Renderer>();
    else if (korv::engine::Transform* root = _root.get())
        candidates = root->gameObject()->GetComponents<Renderer>();
    else
        return;
    // Finding nothing leaves the earlier lists as they were.
    if (candidates.empty()) return;
    _renderers.clear();
    _originalMaterials.clear();
    for (Renderer* renderer : candidates) {
        if (!renderer->gameObject()->activeSelf()) continue;
        // Particle renderers are passed over in Awake. When an effect starts they are switched off
        // and recorded with the rest.
        if (renderer->GetComponent<korv::engine::ParticleSystem>()) {
            if (!turnOffParticles) continue;
            renderer->SetEnabled(false);
        }
        _renderers.emplace_back(renderer);
        // One flat list over all renderers, in order and one entry for each slot: renderers with 2
        // and 1 slots fill entries 0, 1 and 2. Restore relies on this order.
        for (Material* m : renderer->sharedMaterials()) _originalMaterials.emplace_back(m);
    }
    _materials.clear();
}

void Disappear::DestroyMaterials() { _materials.clear(); }

void Disappear::PutCopiesInPlace(bool mainTextureAlways) {
    // Grabbed again so that materials changed since Awake are the ones restored later. This must
    // not run while copies are in place, or the copies would be recorded as the originals.
    GrabRenderers(true);
    DestroyMaterials();
    for (const Ref<Renderer>& handle : _renderers) {
        Renderer* renderer = handle.get();
        if (!renderer || !renderer->gameObject()->activeSelf()) continue;
        const std::vector<Material*> current = renderer->sharedMaterials();
        std::vector<Material*> copies;
        for (Material* old : current) {
            // Each slot gets its own copy, even one that held no material, so the slot count stays
            // the same for Restore. Without a disappearMaterial the copy starts as a default
            // material.
            auto copy = disappearMaterial ? std::make_unique<Material>(*disappearMaterial) : std::make_unique<Material>();
            if (old && (mainTextureAlways || old->HasProperty("_MainTex"))) CopyTexture(*old, *copy, "_MainTex");
            if (old) OnSetupNewMaterial(old, copy.get());
            copies.push_back(copy.get());
            // _materials owns the copy while the renderer gets a plain pointer, so the copies must
            // live as long as they are in place.
            _materials.push_back(std::move(copy));
        }
        renderer->SetMaterials(copies);
    }
}

void Disappear::Run() {
    _timer = 0;
    // Stays true after the effect has run out: the model keeps its copies until Restore is called.
    _canRestore = true;
    SetEnabled(true);
}

void Disappear::StartDisappear() {
    // A second start while copies are in place is ignored and does not restart the timer.
    if (_renderers.empty() || _canRestore) return;
    PutCopiesInPlace(false);
    Run();
}

// The base ignores calls by index; DisappearVexite and MultipleDisappear supply their own.
void Disappear::StartDisappearByIndex(int) {}
void Disappear::RestoreByIndex(int) {}

void Disappear::Restore() {
    if (_renderers.empty() || !_canRestore) return;
    DestroyMaterials();
    size_t next = 0;
    for (const Ref<Renderer>& handle : _renderers) {
        Renderer* renderer = handle.get();
        if (!renderer) continue;
        // The copies are already freed, so only the number of slots is taken from the renderer.
        // Each slot then takes the next entry of the flat list, and slots beyond its end stay
        // empty.
        std::vector<Material*> own(renderer->sharedMaterials().size(), nullptr);
        for (Material*& slot : own)
            if (next < _originalMaterials.size()) slot = _originalMaterials[next++].get();
        renderer->SetSharedMaterials(own);
    }
    _canRestore = false;
    SetEnabled(false);
    // The model's object may have been switched off after it vanished, so it is made active again.
    if (korv::engine::Animator* animator = _meshAnimator.get())
        animator->gameObject()->SetActive(true);
    else if (korv::engine::Transform* root = _root.get())
        root->gameObject()->SetActive(true);
}

void Disappear::Update() {
    _timer += korv::engine::Time::deltaTime();
    // Runs before the end check, so the kinds also get the step in which the timer has passed
    // disappearTime and can finish there.
    OnUpdate();
    if (_timer > disappearTime) SetEnabled(false);
}

// ---- DisappearAlpha ----

void DisappearAlpha::RegisterType() { RegisterKind<DisappearAlpha>(); }

void DisappearAlpha::OnAwake() { _color = Color::white(); }

void DisappearAlpha::OnUpdate() {
    // Fades white from opaque to clear: with a disappearTime of 2, a timer of 0.5 gives alpha
    // 0.75. The last step can fall slightly below 0, as the ratio is not clamped.
    _color = Color(1, 1, 1, 1 - _timer / disappearTime);
    for (const auto& m : _materials) m->SetColor(_color);
}

// ---- DisappearDissolve ----

void DisappearDissolve::RegisterType() {
    RegisterKind<DisappearDissolve>()
        .Field("fallbackShader", &DisappearDissolve::fallbackShader)
        .Field("shaderSupportSpecAndRim", &DisappearDissolve::shaderSupportSpecAndRim);
}

void DisappearDissolve::OnUpdate() {
    // Progress rises from 0 towards 1: a timer of 0.5 with a disappearTime of 2 gives 0.25.
    for (const auto& m : _materials) m->SetFloat("_ProgressTime", _timer / disappearTime);
}

void DisappearDissolve::OnSetupNewMaterial(Material* old, Material* copy) {
    // Without this support the copy keeps the look of disappearMaterial and takes only the main
    // texture.
    if (!shaderSupportSpecAndRim) return;
    // _RimColor marks an old material with rim lighting, and _RimPower is taken along without a
    // check of its own. Materials lacking it switch to the fallback shader, if one is set.
    if (old->HasProperty("_RimColor")) {
        if (old->HasProperty("_Color")) CopyColor(*old, *copy, "_Color");
        if (old->HasProperty("_SpecColor")) {
            CopyColor(*old, *copy, "_SpecColor");
            CopyFloat(*old, *copy, "_Shininess");
        }
        CopyColor(*old, *copy, "_RimColor");
        CopyFloat(*old, *copy, "_RimPower");
    } else if (fallbackShader) {
        FallBack(fallbackShader, *old, *copy);
    }
}

// ---- DisappearColoredDissolve ----

void DisappearColoredDissolve::RegisterType() {
    RegisterKind<DisappearColoredDissolve>()
        .Field("fallbackShader", &DisappearColoredDissolve::fallbackShader)
        .Field("Show", &DisappearColoredDissolve::Show);
}

void DisappearColoredDissolve::StartDisappear() {
    if (_renderers.empty()) return;
    // Unlike the base, a start while copies are in place runs again from the beginning on those
    // same copies. Making new ones then would lose the originals.
    if (!_canRestore) PutCopiesInPlace(true);
    Run();
}

void DisappearColoredDissolve::OnUpdate() {
    const float t = _timer / disappearTime;
    // Show plays the dissolve backwards: a quarter of the way in, progress is 0.75 instead of
    // 0.25.
    for (const auto& m : _materials) m->SetFloat("_ProgressTime", Show ? 1 - t : t);
    // A model that has fully appeared gets its real materials back at once; a vanished one keeps
    // the copies until Restore is called.
    if (_timer > disappearTime && Show) Restore();
}

void DisappearColoredDissolve::OnSetupNewMaterial(Material* old, Material* copy) {
    // _MaskTex decides whether the old material is of the matching kind. Only the bump and cube
    // maps are checked one by one; the other properties are expected to come with the mask.
    if (old->HasProperty("_MaskTex")) {
        copy->SetTexture("_MaskTex", old->GetTexture("_MaskTex"));
        for (const char* texture : {"_BumpMap", "_CubeMap"})
            if (old->HasProperty(texture)) CopyTexture(*old, *copy, texture);
        copy->SetVector("_CubeMask", old->GetVector("_CubeMask"));
        CopyFloat(*old, *copy, "_Shininess");
        for (const char* color : {"_BaseColor", "_ContourColor", "_MetalColor", "_SpecColor"}) CopyColor(*old, *copy, color);
        CopyFloat(*old, *copy, "_Culling");
        CopyFloat(*old, *copy, "_AlphaCutoff");
    } else if (fallbackShader) {
        FallBack(fallbackShader, *old, *copy);
    }
}

// ---- DisappearVexite ----

void DisappearVexite::RegisterType() {
    RegisterKind<DisappearVexite>().Field("alpha", &DisappearVexite::alpha).Field("appear", &DisappearVexite::appear);
}

void DisappearVexite::StartDisappear() {
    // With copies already in place the base start returns early and leaves the timer alone, but
    // the enabling and the direction set here still take effect.
    SetEnabled(true);
    appear = false;
    Disappear::StartDisappear();
}

void DisappearVexite::StartDisappearByIndex(int) { StartDisappear(); }

void DisappearVexite::RestoreByIndex(int) {
    SetEnabled(true);
    // Appearing uses the same start as vanishing; the flag alone turns the alpha round and lets
    // OnUpdate call Restore at the end.
    appear = true;
    Disappear::StartDisappear();
}

void DisappearVexite::OnUpdate() {
    _timer += korv::engine::Time::deltaTime();
    const float t = _timer / disappearTime;
    // With the timer at a quarter of disappearTime, alpha is 0.25 when appearing and 0.75 when
    // vanishing.
    alpha = appear ? t : 1 - t;
    for (const auto& m : _materials) m->SetFloat("Alpha", alpha);
    if (_timer > disappearTime && appear) Restore();
}

// ---- MultipleDisappear ----

void MultipleDisappear::RegisterType() {
    RegisterKind<MultipleDisappear>().Field("disappearEffects", &MultipleDisappear::disappearEffects);
}

void MultipleDisappear::StartDisappearByIndex(int meshIndex) {
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    // Indexes out of range and empty entries are ignored.
    if (meshIndex < 0 || static_cast<size_t>(meshIndex) >= disappearEffects.size()) return;
    Disappear* entry = disappearEffects[static_cast<size_t>(meshIndex)].get();
    if (!entry) return;
    if (auto* vexite = dynamic_cast<DisappearVexite*>(entry))
        vexite->StartDisappearByIndex(meshIndex);
    else
        entry->StartDisappear();
}

void MultipleDisappear::RestoreByIndex(int meshIndex) {
    if (meshIndex < 0 || static_cast<size_t>(meshIndex) >= disappearEffects.size()) return;
    Disappear* entry = disappearEffects[static_cast<size_t>(meshIndex)].get();
    if (!entry) return;
    // DisappearVexite comes back through its own appearing run, while the other kinds get their
    // original materials back immediately.
    if (auto* vexite = dynamic_cast<DisappearVexite*>(entry))
        vexite->RestoreByIndex(meshIndex);
    else
        entry->Restore();
}
