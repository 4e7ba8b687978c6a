#pragma once
// A world-space combat text: it starts at an offset from its target, rises
// `speed` units a second, faces along the camera's view and fades out over
// `lifeTime` seconds, then destroys its object. It is off until Prepare.

#include <string>

#include "engine/Component.h"
#include "engine/effects/TextMesh.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class Camera;
}

class FloatingText : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FloatingText";

    float speed = 2;
    float lifeTime = 1;
    korv::engine::Ref<korv::engine::TextMesh> textMesh;

    static void RegisterType();

    // Nothing without a target; otherwise shows the text there and switches the component on.
    void Prepare(const std::string& text, korv::engine::Transform* target, korv::engine::Vector3 offset);

    float alpha() const { return _alpha; }
    korv::engine::Vector3 rise() const { return _screenOffset; }

    void Awake() override;
    void Update() override;

private:
    // Follows the target and faces the camera's view.
    void Place();

    float _alpha = 1;
    korv::engine::Ref<korv::engine::Transform> _target;
    korv::engine::Vector3 _offset;
    korv::engine::Vector3 _screenOffset;
    // The main camera, looked up once, on first use.
    korv::engine::Ref<korv::engine::Camera> _mainCamera;
    bool _cameraSearched = false;
    bool _prepared = false;
};
