/*
 * Keeps one roster slot's stage in step with the mate given to SetMate: its model, light, buttons,
 * hint and, if so configured, its camera. The stage does not change the selection itself; its two
 * buttons go to the RosterUI given to Setup, which calls back with SetMate, UnlockDeclined or
 * AnimateUnlock. CurrentMate is the shared state, and finding a model reads the level through it,
 * so an outgoing model has to be hidden while its mate is still current. Without a roster set,
 * both clicks do nothing.
 */
#include "lobby/RosterMateHelperUI.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LightColorTween.h"
#include "lobby/ModelAnimatorFreeze.h"
#include "lobby/RosterUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RosterMateHelperUI::RegisterType() {
    engine::ComponentTypes::Register<RosterMateHelperUI>("RosterMateHelperUI")
        .Field("_modelInterface", &RosterMateHelperUI::_modelInterface)
        .Field("_modelCamera", &RosterMateHelperUI::_modelCamera)
        .Field("_disableCameraOnDeselection", &RosterMateHelperUI::_disableCameraOnDeselection)
        .Field("_modelLight", &RosterMateHelperUI::_modelLight)
        .Field("_normalLightColor", &RosterMateHelperUI::_normalLightColor)
        .Field("_lockedLightColor", &RosterMateHelperUI::_lockedLightColor)
        .Field("_unlockButton", &RosterMateHelperUI::_unlockButton)
        .Field("_slotButton", &RosterMateHelperUI::_slotButton)
        .Field("_selectMateHint", &RosterMateHelperUI::_selectMateHint)
        .Field("_modelsAnchor", &RosterMateHelperUI::_modelsAnchor);
}

namespace {

// Compares only Index and MateId, so a record that differs just in its level or lock counts as the
// same mate. Two empty values are the same too.
bool StageShowsSameMate(const std::optional<SelectMateData>& a, const std::optional<SelectMateData>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->Index == b->Index && a->MateId == b->MateId);
}

// Asks the lock object each time instead of keeping a flag. No mate, or a mate without a lock
// object, counts as not locked.
bool StageMateIsLocked(const std::optional<SelectMateData>& mate) {
    const ArmorLockUI* lock = mate ? mate->ArmorLock.get() : nullptr;
    return lock && lock->IsLocked();
}

}  // namespace

void RosterMateHelperUI::Awake() {
    // The listeners hold a reference to the stage and resolve it at click time, so a click that
    // finds no stage does nothing.
    const engine::Ref<RosterMateHelperUI> self(this);
    if (engine::Button* unlock = _unlockButton.get())
        unlock->onClick.AddListener([self] {
            if (RosterMateHelperUI* stage = self.get()) stage->OnUnlockClick();
        });
    if (engine::Button* slot = _slotButton.get())
        slot->onClick.AddListener([self] {
            if (RosterMateHelperUI* stage = self.get()) stage->Deselect();
        });
}

// Picks up the freeze that SetMate had to leave out while the stage was inactive: SetMate stores
// the animator either way and starts the coroutine only on an active object.
void RosterMateHelperUI::OnEnable() {
    if (_animatorToStop) StartCoroutine(FreezeModelAnimator(_animatorToStop));
}

void RosterMateHelperUI::OnDisable() { _animatorToStop = nullptr; }

int32_t RosterMateHelperUI::CameraLayer() const {
    const engine::GameObject* camera = _modelCamera.get();
    return camera ? camera->layer() : 0;
}

// The level is looked up by a mate index counted from 0, while Index counts from 1: a current mate
// with Index 3 gives 2. When the unit asked for is not the current mate, -1 is passed instead,
// along with the current mate's level, or 0 on an empty stage.
engine::GameObject* RosterMateHelperUI::GetCurrentModel(int32_t unitDataId) {
    if (!CharactersModelsManager::IsExists()) return nullptr;
    const int32_t mateIndex = CurrentMate && CurrentMate->MateId == unitDataId ? CurrentMate->Index - 1 : -1;
    const int32_t level = SelectMateLookups::MateLevel(mateIndex, CurrentMate ? CurrentMate->Level : 0);
    return CharactersModelsManager::Instance()->GetModel(unitDataId, CameraLayer(), level, true);
}

void RosterMateHelperUI::SetModelVisible(const SelectMateData& mate, bool visible) {
    // A negative MateId stands for a mate without a model, so there is nothing to show or hide.
    if (mate.MateId < 0) return;
    if (engine::GameObject* model = GetCurrentModel(mate.MateId)) model->SetActive(visible);
}

// Swaps the shown mate, or empties the stage when given none. Showing the same mate again returns
// at once, so the model is not placed again and a locked mate's offer is not opened a second time.
void RosterMateHelperUI::SetMate(const std::optional<SelectMateData>& data) {
    if (StageShowsSameMate(CurrentMate, data)) return;
    // Must run before CurrentMate changes: GetCurrentModel takes the level from CurrentMate, and
    // with the new mate in place it could look for the old model at the wrong level.
    if (CurrentMate) SetModelVisible(*CurrentMate, false);
    CurrentMate = data;
    if (CurrentMate && CurrentMate->MateId >= 0) {
        if (engine::GameObject* model = GetCurrentModel(CurrentMate->MateId)) {
            engine::Transform* anchor = _modelsAnchor ? _modelsAnchor.get() : transform();
            // The model keeps its local values when it changes parent, so position and rotation
            // are then zeroed to stand it exactly on the anchor.
            model->transform()->SetParent(anchor, false);
            model->transform()->SetLocalPosition(engine::Vector3::zero());
            model->transform()->SetLocalRotation(engine::Quaternion::identity());
            model->SetActive(true);
            if (engine::Animator* animator = ModelMeshAnimator(model)) {
                _animatorToStop = animator;
                // A coroutine needs an active object to run on; on an inactive stage the stored
                // animator waits for OnEnable.
                if (gameObject()->activeInHierarchy()) StartCoroutine(FreezeModelAnimator(_animatorToStop));
            }
        }
    }
    const bool shown = CurrentMate.has_value();
    if (engine::GameObject* modelInterface = _modelInterface.get()) modelInterface->SetActive(shown);
    ApplyLockLook();
    if (_disableCameraOnDeselection)
        if (engine::GameObject* camera = _modelCamera.get()) camera->SetActive(shown);
    if (engine::GameObject* hint = _selectMateHint.get()) hint->SetActive(!shown);
}

// Has three outcomes. An unlocked mate or an empty stage gets the normal light and no unlock
// button; a locked mate gets the locked light and the button. A locked mate on a stage without an
// unlock button goes straight to the roster's offer, and the light stays as it was.
void RosterMateHelperUI::ApplyLockLook() {
    engine::Light* light = _modelLight.get();
    engine::Button* unlock = _unlockButton.get();
    if (!StageMateIsLocked(CurrentMate)) {
        if (light) light->color = _normalLightColor;
        if (unlock) unlock->gameObject()->SetActive(false);
    } else if (unlock) {
        if (light) light->color = _lockedLightColor;
        unlock->gameObject()->SetActive(true);
    } else {
        OnUnlockClick();
    }
}

// Hiding also empties the stage, so showing it again does not bring the mate back; SetMate has to
// be called for that. The reset comes last because hiding the model still needs CurrentMate.
void RosterMateHelperUI::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
    if (_disableCameraOnDeselection)
        if (engine::GameObject* camera = _modelCamera.get()) camera->SetActive(visible);
    if (CurrentMate) SetModelVisible(*CurrentMate, visible);
    if (!visible) CurrentMate.reset();
}

// Index counts from 1 and the roster's cells from 0, so Index 3 clicks cell 2. The empty key makes
// the roster go on with the preferences key it already has.
void RosterMateHelperUI::Deselect() {
    if (!CurrentMate) return;
    if (RosterUI* roster = _roster.get()) roster->SelectMate(CurrentMate->Index - 1, "");
}

void RosterMateHelperUI::OnUnlockClick() {
    if (!CurrentMate) return;
    // A copy: the offer may empty the stage.
    const SelectMateData mate = *CurrentMate;
    if (RosterUI* roster = _roster.get()) roster->OnUnlockClick(mate);
}

void RosterMateHelperUI::UnlockDeclined() {
    if (!_unlockButton) Deselect();
}

void RosterMateHelperUI::AnimateUnlock() { AnimateColor(_modelLight.get(), _normalLightColor); }

void RosterMateHelperUI::AnimateColor(engine::Light* light, engine::Color color) { AnimateLightColor(light, color); }

}  // namespace KorvaneCommon::UI
