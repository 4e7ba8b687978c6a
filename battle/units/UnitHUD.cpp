/*
 * Runs a unit's two on-screen markers: the selection ring on the model and the stats widget on the
 * battle screen. Awake finds the owning Unit, hides the ring and creates the widget; after that
 * the update calls only pass on to the widget and do nothing when there is none. The ring's
 * material follows the owner's side, and Update turns the ring using the main camera's position.
 */
#include "battle/units/UnitHUD.h"

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/UnitStatsUI.h"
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

void UnitHUD::Awake() {
    _owner = GetComponent<Unit>();
    if (!_owner) {
        SetEnabled(false);
        return;
    }
    // Needs _owner, which picks the ring's material, so it follows the lookup above.
    SetHighlightVisible(false);
    CreateStatsWidget();
    if (!highlight) return;
    Renderer* renderer = highlight->GetComponent<Renderer>();
    korv::engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
    // The material is shared, so this changes it for its other users too. The exact comparison
    // keeps the shift to one step: the next unit with the same material finds TRANSPARENT_QUEUE +
    // 1 and leaves it.
    if (shared && shared->renderQueue() == TRANSPARENT_QUEUE) shared->SetRenderQueue(TRANSPARENT_QUEUE + 1);
}

void UnitHUD::SetHighlightVisible(bool visible) {
    if (!highlight) return;
    Renderer* renderer = highlight->GetComponent<Renderer>();
    // The side is asked anew on each call, so a changed side shows the next time the ring is
    // switched.
    if (_owner && MaterialManager::IsExists()) {
        MaterialManager* catalogue = MaterialManager::Instance();
        korv::engine::Material* material =
            (_owner->IsEnemy() ? catalogue->highlightEnemy : catalogue->highlightAlly).get();
        if (!material) Log::Error("Missing material for highlight current unit!");
        else if (renderer) renderer->SetSharedMaterial(material);
    }
    // Visibility is the renderer's flag, not the object's active state, and it is applied even
    // when the material is missing.
    if (renderer) renderer->SetEnabled(visible);
}

bool UnitHUD::IsHighlightVisible() const {
    const Renderer* renderer = highlight ? highlight->GetComponent<Renderer>() : nullptr;
    return renderer && renderer->enabled();
}

void UnitHUD::Update() {
    korv::engine::Camera* camera = korv::engine::Camera::main();
    if (!highlight || !camera) {
        // Ends the per-frame work altogether; the widget calls go on working, as they do not look
        // at the enabled flag.
        SetEnabled(false);
        return;
    }
    korv::engine::Transform* ring = highlight->transform();
    ring->SetRotation(UtilitesScene::GetRotation(ring, camera->transform()->position()));
}

void UnitHUD::CreateStatsWidget() {
    korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    korv::client::GameUI* screen = logic ? logic->GetGameUI() : nullptr;
    // Having no battle screen is a normal case and passes silently, unlike a missing template,
    // which is logged.
    if (!screen) return;
    const auto* original = korv::engine::Resources::Load<korv::engine::GameObject>(STATS_UI_PREFAB_NAME);
    const auto* widget = original ? original->GetComponent<KorvaneCommon::UI::UnitStatsUI>() : nullptr;
    if (!widget) {
        Log::Error(std::string("UnitHUD: no stats widget template at ") + STATS_UI_PREFAB_NAME);
        return;
    }
    korv::engine::Transform* parent = screen->StatsParent();
    KorvaneCommon::UI::UnitStatsUI* made = korv::engine::Instantiate(widget);
    made->Init(_owner.get(), korv::engine::AsRect(parent));
    made->Offset = statsOffset;
    UtilitesScene::ParentTo(made->gameObject(), parent);
    _statsInstance = made;
}

void UnitHUD::OnDestroy() {
    // The widget hangs under the screen's stats parent, not under the unit, so it would outlive
    // the unit if not destroyed here.
    if (KorvaneCommon::UI::UnitStatsUI* widget = _statsInstance.get()) korv::engine::Destroy(widget->gameObject());
    _statsInstance = nullptr;
}

KorvaneCommon::UI::UnitStatsUI* UnitHUD::GetStatsInstance() const { return _statsInstance.get(); }

void UnitHUD::UpdateHealth() {
    if (auto* widget = _statsInstance.get()) widget->UpdateHealth();
}

void UnitHUD::UpdateEffort() {
    if (auto* widget = _statsInstance.get()) widget->UpdateEffort();
}

void UnitHUD::UpdateCards() {
    if (auto* widget = _statsInstance.get()) widget->UpdateCards();
}

void UnitHUD::UpdateDefence() {
    if (auto* widget = _statsInstance.get()) widget->UpdateDefence();
}

void UnitHUD::UpdateEffects() {
    if (auto* widget = _statsInstance.get()) widget->UpdateEffects();
}

void UnitHUD::UpdateIsEnemy() {
    // The side is handed over as a value, while the other updates pass none and leave the widget
    // to work from the unit given to Init.
    if (auto* widget = _statsInstance.get(); widget && _owner) widget->SetIsEnemy(_owner->IsEnemy());
}

void UnitHUD::SetStatsVisible(bool visible) {
    if (auto* widget = _statsInstance.get(); widget && _owner) widget->SetVisible(visible);
}
