/*
 * Keeps a renderer's material slots, carries materials and meshes to and from scene data, and
 * computes world bounds. A slot pairs a material with a flag telling whether it is this renderer's
 * instance. The shared accessors return the slot's material as it is, while material() and
 * materials() first replace an unflagged one by a private copy. Copies and materials declared in
 * data live in owned_, and the slots merely point at them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Matrix4x4.h"

namespace korv::engine {

namespace {

// A box of local bounds carried into world space (the box around its moved corners).
Bounds WorldBox(const Transform& t, const Bounds& local) {
    const Matrix4x4 m = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    Bounds out(m.MultiplyPoint(local.center), Vector3::zero());
    const Vector3 lo = local.min(), hi = local.max();
    // The bits of i pick the corner: 5, binary 101, takes hi.x, lo.y and hi.z. All eight are
    // needed because a rotation can make any of them outermost; a unit cube turned 45 degrees
    // about Y gets a box about 1.41 wide.
    for (int i = 0; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

// Each entry a material of the data (the renderer's own) or the resource path
// of a material asset (shared by every renderer that names it).
void AddMaterialsField() {
    FieldInfo f;
    f.name = "materials";
    f.dump = [](const Object& o) {
        nlohmann::json list = nlohmann::json::array();
        World* world = World::CurrentOrNull();
        for (const Material* m : static_cast<const Renderer&>(o).sharedMaterials()) {
            // A material known to the world's resources is written as its path. One without a
            // path, or dumped with no current world, is written in full, and an empty slot as
            // null.
            const std::string path = world && m ? world->resources().PathOf(m) : std::string();
            list.push_back(!path.empty() ? nlohmann::json(path) : m ? m->ToJson() : nlohmann::json());
        }
        return list;
    };
    f.load = [](Object& o, const nlohmann::json& j, const FieldContext&) {
        if (!j.is_array()) ThrowFieldType("a list of materials", j);
        // The whole list is built before the renderer is touched, so an entry that throws leaves
        // its present materials in place.
        std::vector<Renderer::DeclaredMaterial> made;
        for (const auto& entry : j) {
            Renderer::DeclaredMaterial declared;
            if (entry.is_string()) {
                declared.shared = Resources::Load<Material>(entry.get<std::string>());
                if (!declared.shared) throw FieldError("no material asset '" + entry.get<std::string>() + "'");
            } else {
                declared.owned = Material::FromJson(entry, "material");
            }
            made.push_back(std::move(declared));
        }
        static_cast<Renderer&>(o).AdoptDeclared(std::move(made));
    };
    f.copy = [](const Object& from, Object& to, const FieldContext&) {
        static_cast<Renderer&>(to).CopyMaterialsFrom(static_cast<const Renderer&>(from));
    };
    TypeOf<Renderer>().fields.push_back(std::move(f));
}

// The getter and setter hide which component holds the mesh, so one field definition serves both.
// JSON null stands for no mesh in both directions.
void AddMeshField(ComponentType& type, std::shared_ptr<const Mesh> (*get)(const Object&),
                  void (*set)(Object&, std::shared_ptr<const Mesh>)) {
    FieldInfo f;
    f.name = "mesh";
    f.dump = [get](const Object& o) {
        auto mesh = get(o);
        return mesh ? mesh->ToJson() : nlohmann::json();
    };
    f.load = [set](Object& o, const nlohmann::json& j, const FieldContext&) {
        set(o, j.is_null() ? nullptr : Mesh::FromJson(j, "mesh"));
    };
    // Copies the shared pointer, so both objects use the same const mesh.
    f.copy = [get, set](const Object& from, Object& to, const FieldContext&) { set(to, get(from)); };
    type.fields.push_back(std::move(f));
}

}  // namespace

void Renderer::RegisterType() {
    // A second run would append the materials field again, so an already named type is left alone.
    if (!TypeOf<Renderer>().name.empty()) return;
    ComponentTypes::Register<Renderer>("Renderer").Field("enabled", &Renderer::enabled_);
    AddMaterialsField();
}

// Tells only that the renderer is enabled and its object active; no camera is consulted.
bool Renderer::isVisible() const { return enabled_ && gameObject()->activeInHierarchy(); }

Bounds Renderer::bounds() const {
    const Mesh* mesh = DrawnMesh();
    // Without a mesh the box has no size and sits at the object's position.
    if (!mesh) return Bounds(transform()->position(), Vector3::zero());
    return WorldBox(*transform(), mesh->bounds);
}

Material* Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material.get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    // The cleared flag makes the next material() call copy this material before handing it out.
    slots_[0] = {material, false};
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const Slot& s : slots_) out.push_back(s.material.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) slots_.push_back({m, false});
}

Material* Renderer::Own(std::unique_ptr<Material> material) {
    owned_.push_back(std::move(material));
    // The pointer stays valid as owned_ grows, because the vector moves the unique_ptrs and not
    // the materials.
    return owned_.back().get();
}

Material* Renderer::InstanceOf(Slot& slot) {
    // The first call on a slot holding "Red" makes "Red (Instance)" and flags the slot, so later
    // calls return that same copy. An empty slot stays empty.
    if (!slot.instance && slot.material) {
        auto copy = std::make_unique<Material>(*slot.material);
        copy->name += " (Instance)";
        slot.material = Own(std::move(copy));
        slot.instance = true;
    }
    return slot.material.get();
}

Material* Renderer::material() { return slots_.empty() ? nullptr : InstanceOf(slots_[0]); }

void Renderer::SetMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    // Flagged as an instance so that material() returns this very object and not a copy. Ownership
    // is not taken: the material does not go into owned_.
    slots_[0] = {material, material != nullptr};
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (Slot& s : slots_) out.push_back(InstanceOf(s));
    return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) slots_.push_back({m, m != nullptr});
}

void Renderer::AdoptDeclared(std::vector<DeclaredMaterial> materials) {
    slots_.clear();
    // Even an owned material is left unflagged, so material() still copies it before use.
    for (auto& m : materials) slots_.push_back({m.owned ? Own(std::move(m.owned)) : m.shared, false});
}

void Renderer::CopyMaterialsFrom(const Renderer& other) {
    slots_.clear();
    for (const Slot& s : other.slots_) {
        // A material owned by the other renderer is duplicated, since this one must not depend on
        // the other's lifetime. The flag goes along, so an instance is not copied and renamed
        // again by material(). Other materials stay shared.
        const bool ownedThere = std::any_of(other.owned_.begin(), other.owned_.end(),
                                            [&](const auto& m) { return m.get() == s.material.get(); });
        if (ownedThere && s.material) slots_.push_back({Own(std::make_unique<Material>(*s.material)), s.instance});
        else slots_.push_back(s);
    }
}

void MeshFilter::RegisterType() {
    // Guards against adding the mesh field twice.
    if (!TypeOf<MeshFilter>().name.empty()) return;
    ComponentTypes::Register<MeshFilter>("MeshFilter");
    AddMeshField(
        TypeOf<MeshFilter>(), [](const Object& o) { return static_cast<const MeshFilter&>(o).sharedMesh; },
        [](Object& o, std::shared_ptr<const Mesh> m) { static_cast<MeshFilter&>(o).sharedMesh = std::move(m); });
}

void MeshRenderer::RegisterType() { ComponentTypes::Register<MeshRenderer>("MeshRenderer").Base<Renderer>(); }

const Mesh* MeshRenderer::DrawnMesh() const {
    // The filter is looked up on each call, so a mesh swapped there shows at once. Without a
    // filter the result is null, which bounds() handles.
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

void SkinnedMeshRenderer::RegisterType() {
    if (!TypeOf<SkinnedMeshRenderer>().name.empty()) return;
    ComponentTypes::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<Renderer>();
    AddMeshField(
        TypeOf<SkinnedMeshRenderer>(), [](const Object& o) { return static_cast<const SkinnedMeshRenderer&>(o).sharedMesh; },
        [](Object& o, std::shared_ptr<const Mesh> m) { static_cast<SkinnedMeshRenderer&>(o).sharedMesh = std::move(m); });
}

// Uses localBounds and not the mesh's own box, so the result does not depend on sharedMesh.
Bounds SkinnedMeshRenderer::bounds() const { return WorldBox(*transform(), localBounds); }

}  // namespace korv::engine
