#pragma once
// Automatic layout: elements report minimum, preferred and flexible sizes;
// controllers (groups, fitters) set rect sizes and places. A layout pass
// computes the horizontal inputs children first, sets horizontal sizes parents
// first, then does the same vertically.

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTable.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

// A behaviour of the canvas: gives its rect transform.
class UIBehaviour : public Behaviour {
public:
    RectTransform* rectTransform() const { return AsRect(transform()); }

protected:
    // Marks the layout of this object's rect tree for the next layout phase.
    void SetLayoutDirty() const;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldCodec<RectOffset> {
    static nlohmann::json Dump(const RectOffset& v) { return nlohmann::json::array({v.left, v.right, v.top, v.bottom}); }
    static void Load(RectOffset& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const RectOffset& from, RectOffset& to, const FieldContext&) { to = from; }
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "no opinion".
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // The highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// A controller of its own rect (fitters): runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};
// A controller of its children's rects.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

struct LayoutUtility {
    // All three in one pass over the components.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    // While a layout pass runs: each object's enabled layout elements, found once.
    using ElementCache = std::unordered_map<const GameObject*, const std::vector<ILayoutElement*>*>;
    static void SetElementCache(const ElementCache* cache) { cache_ = cache; }
    // Over the rect's enabled layout elements, by priority (0 when none has an opinion).
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }

private:
    static inline const ElementCache* cache_ = nullptr;
};

// Overrides the sizes an object reports to its layout group.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void RegisterType();

    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    template <class V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1, flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace korv::engine
