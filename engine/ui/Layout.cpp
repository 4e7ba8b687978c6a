/*
 * Works out the sizes an object asks of its layout. LayoutUtility::GetSizes lets the object's
 * usable layout elements offer their minimum, preferred and flexible sizes, and one Pick for each
 * of the three settles which offer counts. The single-size getters run that whole query and keep
 * one figure, so a caller that needs several does better with GetSizes.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/LayoutSystem.h"

namespace korv::engine {

void UIBehaviour::SetLayoutDirty() const {
    if (RectTransform* rect = rectTransform()) gameObject()->world().Service<LayoutSystem>().MarkDirty(*rect);
}

void FieldCodec<RectOffset>::Load(RectOffset& v, const nlohmann::json& j, const FieldContext&) {
    // Both checks come before the assignment, so a rejected value leaves v as it was; a fraction
    // such as 1.5 is rejected too.
    if (!j.is_array() || j.size() != 4) ThrowFieldType("an array of 4 integers (left, right, top, bottom)", j);
    for (const auto& n : j)
        if (!n.is_number_integer()) ThrowFieldType("an array of 4 integers (left, right, top, bottom)", j);
    v = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
}

namespace {

// One value by the highest priority that has an opinion (the largest among equal priorities).
struct Pick {
    float value;
    int priority = -1000000;
    void Offer(float v, int p) {
        // Zero is an opinion, a negative value is not. Offers of 50 at priority 0, then 30 and 40
        // at priority 1, end with 40: priority beats size, and size only breaks ties.
        if (v < 0) return;
        if (p > priority) value = v, priority = p;
        else if (p == priority && v > value) value = v;
    }
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min{0}, preferred{0}, flexible{0};
    auto offer = [&](const ILayoutElement& element) {
        int p = element.layoutPriority();
        min.Offer(axis == 0 ? element.minWidth() : element.minHeight(), p);
        preferred.Offer(axis == 0 ? element.preferredWidth() : element.preferredHeight(), p);
        flexible.Offer(axis == 0 ? element.flexibleWidth() : element.flexibleHeight(), p);
    };
    // Elements found in the cache are not tested for being enabled again; an object absent from it
    // falls through to the scan.
    if (cache_) {
        auto found = cache_->find(rect.gameObject());
        if (found != cache_->end()) {
            for (const ILayoutElement* e : *found->second) offer(*e);
            return {min.value, std::max(min.value, preferred.value), flexible.value};
        }
    }
    for (const auto& c : rect.gameObject()->Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->IsAlive()) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        offer(*element);
    }
    // As on the cached path, a preferred size below the minimum is raised to it: minimum 80 and
    // preferred 50 give 80 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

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
