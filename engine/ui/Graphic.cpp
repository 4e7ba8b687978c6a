#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/maths/Mathf.h"

namespace korv::engine {

void Graphic::RegisterBaseType() {
    ComponentTypes::Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(*gameObject()); }

void Image::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetFillAmount(float v) { fillAmount = Mathf::Clamp01(v); }

void RawImage::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvPosition", &RawImage::uvPosition)
        .Field("uvSize", &RawImage::uvSize);
}

void CanvasGroup::RegisterType() {
    ComponentTypes::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Visits the enabled groups from the object up, until one ignores its parents or visit returns false.
template <class F>
void ForGroups(const GameObject& object, F&& visit) {
    for (Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    ForGroups(object, [&](const CanvasGroup& g) { return alpha *= g.alpha, true; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

void Mask::RegisterType() { ComponentTypes::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask2D::RegisterType() { ComponentTypes::Register<RectMask2D>("RectMask2D"); }

bool InsideMasks(const GameObject& object, Vector2 point) {
    for (Transform* t = object.transform()->parent(); t; t = t->parent()) {
        auto* rect = AsRect(t);
        if (!rect) continue;
        GameObject& o = *t->gameObject();
        Mask* mask = o.GetComponent<Mask>();
        RectMask2D* rectMask = o.GetComponent<RectMask2D>();
        bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (clips && !rect->ContainsWorldPoint(point)) return false;
    }
    return true;
}

}  // namespace korv::engine
