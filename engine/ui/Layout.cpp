#include "engine/ui/Layout.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/LayoutSystem.h"

namespace korv::engine {

void UIBehaviour::SetLayoutDirty() const {
    if (RectTransform* rect = rectTransform()) gameObject()->world().Service<LayoutSystem>().MarkDirty(*rect);
}

void FieldCodec<RectOffset>::Load(RectOffset& v, const nlohmann::json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 4) ThrowFieldType("an array of 4 integers (left, right, top, bottom)", j);
    for (const auto& n : j)
        if (!n.is_number_integer()) ThrowFieldType("an array of 4 integers (left, right, top, bottom)", j);
    v = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
}

namespace {

template <class Get>
float SizeOf(const RectTransform& rect, Get get, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    for (const auto& c : rect.gameObject()->Components()) {
        if (!c->IsAlive()) continue;
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        float value = get(*element);
        if (value < 0) continue;
        int priority = element->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? SizeOf(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : SizeOf(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? SizeOf(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                : SizeOf(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? SizeOf(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : SizeOf(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

void LayoutElement::RegisterType() {
    ComponentTypes::Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

}  // namespace korv::engine
