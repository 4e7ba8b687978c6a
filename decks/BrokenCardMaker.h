#pragma once
// The older forge's broken card: a camera photographs one of two card widgets
// (the finished or the unfinished card) into a picture for one frame, and a 3D
// card body shows that picture while it plays its breaking animation.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Animator;
class Camera;
class GameObject;
class Material;
class RenderTexture;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardUI;

class BrokenCardMaker : public korv::engine::Behaviour {
public:
    static constexpr const char* BROKEN_PARAM = "broken";
    static constexpr int SNAPSHOT_SIDE = 512;

    static void RegisterType();
    BrokenCardMaker();
    ~BrokenCardMaker() override;

    // Makes the picture (once): 512 x 512, no depth buffer, the camera's target and the body's main texture.
    void Prepare();
    // Shown: the snapshot, then the body breaking; hidden: the snapshot routine without showing, and the body hidden.
    void ShowBrokenCard(bool value, bool isUnfinishedCard);
    void MakeSnapshot(bool showBrokenCard, bool isUnfinishedCard);
    void OnDeactivated();
    void OnDestroy() override;

    korv::engine::RenderTexture* Picture() const { return _renderTexture.get(); }

    // Set in the scene.
    korv::engine::Ref<korv::engine::Camera> _snapshotCamera;
    korv::engine::Ref<korv::engine::GameObject> _brokenCardBody;
    korv::engine::Ref<CardUI> _readyCard;
    korv::engine::Ref<CardUI> _unfinishedCard;
    korv::engine::Ref<korv::engine::Animator> _brokenCardAnimator;
    korv::engine::Ref<korv::engine::Material> _brokenCardMaterial;

private:
    korv::engine::Routine Snapshot(bool showBrokenCard, bool isUnfinishedCard);
    void ReleasePicture();

    std::unique_ptr<korv::engine::RenderTexture> _renderTexture;
};

}  // namespace KorvaneCommon::UI
