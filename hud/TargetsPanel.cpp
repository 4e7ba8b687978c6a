/*
 * Builds the target cells in Init and afterwards refills them in place. The narrow-screen check
 * decides both how many cells there are and how large they are. SetTargets hands the selection
 * callback to each filled cell, so a tap goes from the cell straight to the function given to
 * Init. Init has to run first, since there are no cells before it.
 */
#include "hud/TargetsPanel.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "hud/TargetImage.h"
#include "shell/ApplicationWrapper.h"
#include "shell/UtilitesScene.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void TargetsPanel::RegisterType() {
    engine::ComponentTypes::Register<TargetsPanel>("TargetsPanel")
        .Field("_targetImagePrefab", &TargetsPanel::_targetImagePrefab)
        .Field("_maxTargets", &TargetsPanel::_maxTargets)
        .Field("_maxTargetsNarrow", &TargetsPanel::_maxTargetsNarrow)
        .Field("_cellSize", &TargetsPanel::_cellSize)
        .Field("_cellSizeNarrow", &TargetsPanel::_cellSizeNarrow)
        .Field("_gridLayoutGroup", &TargetsPanel::_gridLayoutGroup)
        .Field("_targetsContainer", &TargetsPanel::_targetsContainer)
        .Field("_canvasGroup", &TargetsPanel::_canvasGroup);
}

float TargetsPanel::CellSize() const { return ApplicationWrapper::IsNarrowScreen() ? _cellSizeNarrow : _cellSize; }

void TargetsPanel::Init(std::function<void(int)> selectionCallback) {
    _currentMaxTargets = ApplicationWrapper::IsNarrowScreen() ? _maxTargetsNarrow : _maxTargets;
    if (_gridLayoutGroup) _gridLayoutGroup->cellSize = engine::Vector2{CellSize(), CellSize()};
    _targetImages.clear();
    if (_targetImagePrefab) {
        engine::Transform* parent = _targetsContainer ? _targetsContainer.get() : transform();
        // With the default _maxTargets of 0, a wide screen gets no cells unless the template sets
        // a count.
        for (int i = 0; i < _currentMaxTargets; ++i) {
            TargetImage* cell = engine::World::Current().Instantiate(_targetImagePrefab.get());
            UtilitesScene::ParentTo(cell->gameObject(), parent);
            _targetImages.emplace_back(cell);
        }
    }
    _isInitialized = true;
    _selectionCallback = std::move(selectionCallback);
    // Empties the new cells, which deactivates them until targets are given.
    SetTargets(nullptr);
}

// With 8 cells and 3 targets, cells 0 to 2 are filled and 3 to 7 are emptied with index -1. With
// 10 targets, the last two are not shown.
void TargetsPanel::SetTargets(const std::vector<::Unit*>* targets) {
    for (size_t i = 0; i < _targetImages.size(); ++i) {
        TargetImage* cell = _targetImages[i].get();
        if (!cell) continue;
        if (targets && i < targets->size())
            cell->SetTarget((*targets)[i], static_cast<int32_t>(i), _selectionCallback);
        else
            cell->SetTarget(nullptr, -1, nullptr);
    }
}

// An index that no filled cell has, such as -1, leaves all filled cells unselected.
void TargetsPanel::HighlightTarget(int index) {
    for (const Ref<TargetImage>& cell : _targetImages)
        if (cell) cell->SetSelected(cell->Index() == index);
}

void TargetsPanel::HighlightAll() {
    for (const Ref<TargetImage>& cell : _targetImages)
        if (cell) cell->SetSelected(true);
}

void TargetsPanel::LockUI(bool isLocked) {
    // Looked up only when the template left it unset, and then kept for later calls.
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->interactable = !isLocked;
}

}  // namespace KorvaneCommon::UI
