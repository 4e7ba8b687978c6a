#pragma once
// The row of target cells of the card being played: as many cells as fit the
// screen, filled from the targets' list in order; tapped or highlighted cells
// are shown selected.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

class Unit;

namespace korv::engine {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class TargetImage;

class TargetsPanel : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // A template of the shipped resources.
    korv::engine::TemplateRef<TargetImage> _targetImagePrefab;
    int _maxTargets = 0;
    int _maxTargetsNarrow = 8;
    float _cellSize = 50;
    float _cellSizeNarrow = 40;
    Ref<korv::engine::GridLayoutGroup> _gridLayoutGroup;
    Ref<korv::engine::RectTransform> _targetsContainer;
    Ref<korv::engine::CanvasGroup> _canvasGroup;

    void Init(std::function<void(int)> selectionCallback);
    // Cell i shows targets[i]; the cells left over are emptied. None empties every cell.
    void SetTargets(const std::vector<::Unit*>* targets);
    void HighlightTarget(int index);
    void HighlightAll();
    void LockUI(bool isLocked);

    bool IsInitialized() const { return _isInitialized; }
    float CellSize() const;
    const std::vector<Ref<TargetImage>>& TargetImages() const { return _targetImages; }

private:
    int _currentMaxTargets = 0;
    std::vector<Ref<TargetImage>> _targetImages;
    bool _isInitialized = false;
    std::function<void(int)> _selectionCallback;
};

}  // namespace KorvaneCommon::UI
