#pragma once
// Fades the scenery that stands between the camera and a unit. Each frame one
// unit (an object tagged "Player" with a capsule collider) has its capsule
// swept toward the camera against the layer "CameraHide"; every renderer hit
// (all of a CameraHideGroup's at once) is recorded for the cycle. When a cycle
// over all units ends, renderers newly in the way turn semi-transparent and
// those no longer in the way get back their shaders and alpha. Board cells
// never fade.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "engine/render/Renderer.h"

namespace korv::engine {
class Camera;
class CapsuleCollider;
class Shader;
}  // namespace korv::engine

class CameraHideObject : public korv::engine::Behaviour {
public:
    struct PlayerInfo {
        korv::engine::Vector3 position;
        korv::engine::Ref<korv::engine::CapsuleCollider> collider;
    };

    // One faded (or found) renderer with the look of its materials before fading.
    class BarrierInfo {
    public:
        explicit BarrierInfo(int materialCount);
        korv::engine::Renderer* renderer() const { return _renderer.get(); }
        void SetRenderer(korv::engine::Renderer* renderer) { _renderer = renderer; }
        int lenght = 0;
        std::vector<const korv::engine::Shader*> shader;
        std::vector<float> alpha;

    private:
        korv::engine::Ref<korv::engine::Renderer> _renderer;
    };

    // Records stand for their renderers.
    struct BarrierInfoComparer {
        bool Equals(const BarrierInfo* a, const BarrierInfo* b) const;
        size_t GetHashCode(const BarrierInfo* a) const;
    };

    static void RegisterType();

    float maxHideDistance = 40;
    std::vector<std::optional<PlayerInfo>> players;
    std::vector<BarrierInfo> barriers;
    std::vector<BarrierInfo> tmpbarriers;
    int count = 0;
    std::optional<PlayerInfo> currentPlayer;
    korv::engine::Vector3 k1;
    korv::engine::Vector3 k2;
    korv::engine::Vector3 k3;
    korv::engine::Vector3 centr;
    float distance = 0;
    korv::engine::Ref<korv::engine::Camera> mainCamera;
    float alpha = 0.2f;
    bool enable = true;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void GetPlayers();
    void DoWork();
    void Hit();
    void UpdateVisible();
    void addMeshRenderer(korv::engine::Renderer* rend);
    // A renderer destroyed meanwhile leaves both lists (nothing is left to fade or restore).
    void DropDestroyedRenderers();
    static bool Holds(const std::vector<BarrierInfo>& list, const BarrierInfo& record);

    int _layerMask = 0;
    const korv::engine::Shader* _hideShader = nullptr;
};
