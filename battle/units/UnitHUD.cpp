#include "battle/units/UnitHUD.h"

#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "shell/UtilitesScene.h"

using korv::engine::Renderer;

void UnitHUD::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitHUD>(TYPE_NAME)
        .Field("highlight", &UnitHUD::highlight)
        .Field("statsOffset", &UnitHUD::statsOffset);
}

void UnitHUD::UpdateAll() {
    UpdateIsEnemy();
    UpdateHealth();
    UpdateEffort();
    UpdateCards();
    UpdateDefence();
    UpdateEffects();
}

// The stats widget is made here (under the HUD's stats parent) once the HUD has its unit overlays.
void UnitHUD::Awake() {
    _owner = GetComponent<Unit>();
    if (!_owner) {
        SetEnabled(false);
        return;
    }
    SetHighlightVisible(false);
    if (!highlight) return;
    Renderer* renderer = highlight->GetComponent<Renderer>();
    korv::engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
    if (shared && shared->renderQueue() == TRANSPARENT_QUEUE) shared->SetRenderQueue(TRANSPARENT_QUEUE + 1);
}

void UnitHUD::SetHighlightVisible(bool visible) {
    if (!highlight) return;
    Renderer* renderer = highlight->GetComponent<Renderer>();
    if (_owner && MaterialManager::IsExists()) {
        MaterialManager* catalogue = MaterialManager::Instance();
        korv::engine::Material* material =
            (_owner->IsEnemy() ? catalogue->highlightEnemy : catalogue->highlightAlly).get();
        if (!material) Log::Error("Missing material for highlight current unit!");
        else if (renderer) renderer->SetSharedMaterial(material);
    }
    if (renderer) renderer->SetEnabled(visible);
}

bool UnitHUD::IsHighlightVisible() const {
    const Renderer* renderer = highlight ? highlight->GetComponent<Renderer>() : nullptr;
    return renderer && renderer->enabled();
}

void UnitHUD::Update() {
    korv::engine::Camera* camera = korv::engine::Camera::main();
    if (!highlight || !camera) {
        SetEnabled(false);
        return;
    }
    korv::engine::Transform* ring = highlight->transform();
    ring->SetRotation(UtilitesScene::GetRotation(ring, camera->transform()->position()));
}
