#pragma once
// What the world pass draws: renderers with their materials, and the mesh a
// mesh renderer takes from its object's mesh filter.
//
// A renderer's materials are shared ones (sharedMaterial: never copied) until
// `material` / `materials` is read: then each slot gets the renderer's own
// copy once, and later reads return that same instance.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/maths/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace korv::engine {

class Renderer : public Component {
public:
    static void RegisterType();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an active object.
    bool isVisible() const;

    // The world-space box of what it draws.
    virtual Bounds bounds() const;

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // The renderer's own instance of the first slot (made on first read; null with no material).
    Material* material();
    // Takes the material as the slot's own (no copy is made on later reads).
    void SetMaterial(Material* material);
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials);

    // Materials this renderer owns: its instances, and the ones its data declared.
    size_t OwnedMaterialCount() const { return owned_.size(); }
    // A material declared by scene data: one of its own (owned), or a shared asset.
    struct DeclaredMaterial {
        std::unique_ptr<Material> owned;
        Material* shared = nullptr;
    };
    // The slots of scene data: the renderer owns the materials declared in the data.
    void AdoptDeclared(std::vector<DeclaredMaterial> materials);
    // The other renderer's slots; materials it owns are copied, shared ones shared.
    void CopyMaterialsFrom(const Renderer& other);

    // The mesh drawn (local space), or null.
    virtual const Mesh* DrawnMesh() const { return nullptr; }

private:
    struct Slot {
        Ref<Material> material;
        // The renderer's own instance: not copied again on reads of `material`.
        bool instance = false;
    };
    Material* Own(std::unique_ptr<Material> material);
    Material* InstanceOf(Slot& slot);

    bool enabled_ = true;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<Material>> owned_;
};

class MeshFilter : public Component {
public:
    static void RegisterType();
    // Shared between filters (the standard meshes, meshes from data).
    std::shared_ptr<const Mesh> sharedMesh;
};

class MeshRenderer : public Renderer {
public:
    static void RegisterType();
    const Mesh* DrawnMesh() const override;
};

// A renderer of a posed mesh: drawn as its mesh when it has one; its bounds are set in its own space.
class SkinnedMeshRenderer : public Renderer {
public:
    static void RegisterType();
    std::shared_ptr<const Mesh> sharedMesh;
    Bounds localBounds{Vector3::zero(), Vector3::one()};

    Bounds bounds() const override;
    const Mesh* DrawnMesh() const override { return sharedMesh.get(); }
};

}  // namespace korv::engine
