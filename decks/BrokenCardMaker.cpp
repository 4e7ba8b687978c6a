/*
 * Renders a card widget into a texture and shows it on a breakable card body. Prepare must run
 * first, as it creates the texture and links it to both the camera and the body's material.
 * ShowBrokenCard then starts the Snapshot routine, which spans one frame end and, when showing,
 * reveals the body and starts the animation. ReleasePicture undoes the links and frees the
 * texture.
 */
#include "decks/BrokenCardMaker.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/AssetFields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "hud/CardUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void BrokenCardMaker::RegisterType() {
    engine::ComponentTypes::Register<BrokenCardMaker>("BrokenCardMaker")
        .Field("_snapshotCamera", &BrokenCardMaker::_snapshotCamera)
        .Field("_brokenCardBody", &BrokenCardMaker::_brokenCardBody)
        .Field("_readyCard", &BrokenCardMaker::_readyCard)
        .Field("_unfinishedCard", &BrokenCardMaker::_unfinishedCard)
        .Field("_brokenCardAnimator", &BrokenCardMaker::_brokenCardAnimator)
        .Field("_brokenCardMaterial", &BrokenCardMaker::_brokenCardMaterial);
}

BrokenCardMaker::BrokenCardMaker() = default;
// The destructor stays in this file because unique_ptr needs the full RenderTexture type to delete
// it. Releasing again after OnDestroy is harmless: the texture is already null.
BrokenCardMaker::~BrokenCardMaker() { ReleasePicture(); }

void BrokenCardMaker::Prepare() {
    if (_renderTexture) return;
    _renderTexture = std::make_unique<engine::RenderTexture>(SNAPSHOT_SIDE, SNAPSHOT_SIDE, 0);
    if (engine::Camera* camera = _snapshotCamera.get()) camera->targetTexture = _renderTexture.get();
    if (engine::Material* material = _brokenCardMaterial.get()) material->SetMainTexture(_renderTexture.get());
}

void BrokenCardMaker::ShowBrokenCard(bool value, bool isUnfinishedCard) {
    if (value) {
        // The flag is lowered first, so that raising it at the end of the snapshot is a change the
        // animator can react to.
        if (engine::Animator* animator = _brokenCardAnimator.get()) animator->SetBool(BROKEN_PARAM, false);
        MakeSnapshot(true, isUnfinishedCard);
        return;
    }
    MakeSnapshot(false, isUnfinishedCard);
    UIUtils::SetActive(_brokenCardBody.get(), false);
}

void BrokenCardMaker::MakeSnapshot(bool showBrokenCard, bool isUnfinishedCard) {
    StartCoroutine(Snapshot(showBrokenCard, isUnfinishedCard));
}

engine::Routine BrokenCardMaker::Snapshot(bool showBrokenCard, bool isUnfinishedCard) {
    if (engine::Camera* camera = _snapshotCamera.get()) camera->SetEnabled(true);
    // Just one of the two widgets is active for the picture, chosen by isUnfinishedCard.
    if (CardUI* card = _readyCard.get()) card->gameObject()->SetActive(!isUnfinishedCard);
    if (CardUI* card = _unfinishedCard.get()) card->gameObject()->SetActive(isUnfinishedCard);
    // The wait lets the enabled camera render this frame; switching it off sooner would leave the
    // texture without the new picture.
    co_await engine::WaitForEndOfFrame{};
    // References are looked up again after the wait, since the objects may have gone in the
    // meantime.
    if (engine::Camera* camera = _snapshotCamera.get()) camera->SetEnabled(false);
    if (CardUI* card = _readyCard.get()) card->gameObject()->SetActive(false);
    if (CardUI* card = _unfinishedCard.get()) card->gameObject()->SetActive(false);
    if (!showBrokenCard) co_return;
    // The body appears only now, when its texture already holds the new picture.
    UIUtils::SetActive(_brokenCardBody.get(), true);
    if (engine::Animator* animator = _brokenCardAnimator.get()) animator->SetBool(BROKEN_PARAM, true);
}

void BrokenCardMaker::OnDeactivated() {
    if (engine::Camera* camera = _snapshotCamera.get()) camera->SetEnabled(false);
    UIUtils::SetActive(_brokenCardBody.get(), false);
}

void BrokenCardMaker::OnDestroy() { ReleasePicture(); }

void BrokenCardMaker::ReleasePicture() {
    if (!_renderTexture) return;
    // The material and the camera are cleared only if they still point to this texture, and before
    // it is freed, so neither keeps a dangling pointer.
    if (engine::Material* material = _brokenCardMaterial.get())
        if (material->mainTexture() == _renderTexture.get()) material->SetMainTexture(nullptr);
    if (engine::Camera* camera = _snapshotCamera.get())
        if (camera->targetTexture.get() == _renderTexture.get()) camera->targetTexture = nullptr;
    _renderTexture.reset();
}

}  // namespace KorvaneCommon::UI
