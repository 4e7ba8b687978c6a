#pragma once
// The older docking layout: a panel lays out its docked objects, in list
// order, inside a base area (the screen in the toolkit's units, or the
// panel's own docked size when an enclosing panel docks it). Each object is
// docked to an edge or corner of the area or fills the middle; an object
// that takes space pushes the later ones inwards, and an object may stretch
// along one axis across the space the earlier ones leave. The layout runs
// once, when the panel is created; a change of the screen's size moves
// nothing. On screens wider than 2.16 : 1 the application shell moves the
// left column right and the right column left.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {
class BoxCollider;
class Camera;
class UIPanel;
class UIRoot;
}  // namespace korv::engine

enum class AligmentDock { Top = 0, TopLeft = 1, Left = 2, BottomLeft = 3, Bottom = 4, BottomRight = 5, Right = 6, TopRight = 7, Fill = 8 };

enum class StretchDock { None = 0, Horizontal = 1, Vertical = 2 };

class UIDockPanelObject : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // The laid-out size, stored with the scene; positioning reads it before sizing replaces it.
    korv::engine::Vector2 size;
    korv::engine::Vector2 minSize{100, 100};
    korv::engine::Vector2 offset;
    AligmentDock dock = AligmentDock::Top;
    StretchDock stretch = StretchDock::None;
    bool CorrectUIPanel = false;
    korv::engine::Ref<korv::engine::UIPanel> panel;
    bool CorrectBoxCollider = false;
    korv::engine::Ref<korv::engine::BoxCollider> boxCollider;
    bool take = false;
    bool useLocalScale = false;

    void SetPosition(korv::engine::Vector3 position);
    // Sets `size`; the panel's clip area and the collider follow it when asked to (2 units smaller).
    void SetSize(korv::engine::Vector2 value);
    float xMin() const;
    float xMax() const;
    float yMin() const;
    float yMax() const;
    // The scale size is multiplied by on screen: the local scale with useLocalScale, else 1.
    korv::engine::Vector2 Scale() const;

    void Awake() override;
};

class UIDockPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<korv::engine::Ref<UIDockPanelObject>> objects;
    korv::engine::Ref<korv::engine::Camera> uiCamera;
    korv::engine::Ref<korv::engine::UIRoot> mRoot;
    korv::engine::Rect mRect;
    std::vector<UIDockPanelObject*> objectsTakes;
    korv::engine::Vector2 baseSize;

    // One full layout pass.
    void SimpleReposition();
    void SimpleSetPosition(UIDockPanelObject* obj);
    void SimpleSetSize(UIDockPanelObject* obj);
    // Connected to nothing: a new screen size moves nothing.
    void ScreenSizeChanged() {}

    void Awake() override { SimpleReposition(); }

private:
    void UpdateBaseSize();
    // The edges of the taken objects so far: the least yMin of the top group,
    // the greatest yMax of the bottom group, the greatest xMax of the left
    // group, the least xMin of the right group, each with its default.
    float TopEdge() const;
    float BottomEdge() const;
    float LeftEdge() const;
    float RightEdge() const;
};
