#pragma once
// What a canvas draws and hits: graphics (images, raw images, texts), the
// groups that fade them and decide whether they take input, and masks.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

namespace korv::engine {

class Material;
class Sprite;

class Graphic : public UIBehaviour {
public:
    Graphic();
    ~Graphic() override;

    Color color = Color::white();
    // Whether pointer events can hit it.
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    // Its colour's alpha times the alpha of the groups above it.
    float EffectiveAlpha() const;

    // The material it is drawn with; null for the default one. In scene data
    // ("material") a material asset's resource path (shared) or a material of
    // its own in the form of Material::FromJson; a copy of the graphic copies
    // its own material and shares an asset.
    Material* material() const;
    // Draws with a material owned elsewhere (an asset); null for the default.
    void SetMaterial(Material* material);
    // Draws with this material, owned by the graphic from now on.
    Material* SetOwnMaterial(std::unique_ptr<Material> material);
    bool OwnsMaterial() const { return own_ != nullptr; }

protected:
    static void RegisterBaseType();

private:
    Ref<Material> material_;
    std::unique_ptr<Material> own_;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    static void RegisterType();

    // The sprite's resource path; empty for none.
    std::string sprite;
    // A sprite made by code (a downloaded picture), drawn instead of the path's while it lives.
    Ref<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // For horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the starting edge (0 bottom, 1 right, 2 top, 3 left).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetFillAmount(float v);

    // The shown part of the rect (local units), as a polygon counter-clockwise: the whole rect for
    // simple, sliced and tiled images; for filled ones the share fillAmount of it, cut horizontally
    // or vertically from the origin side, or (radial 360) swept round the centre from the origin edge.
    std::vector<Vector2> FilledPolygon() const;
};

class RawImage : public Graphic {
public:
    static void RegisterType();
    // The texture's resource path; empty for none.
    std::string texture;
    Vector2 uvPosition, uvSize{1, 1};
};

// Fades its subtree and decides whether the subtree takes input; the values
// combine with the groups above unless it ignores them.
class CanvasGroup : public UIBehaviour {
public:
    static void RegisterType();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the enabled groups of the object and its ancestors.
    static float AlphaOf(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

// Hides, and stops hits on, its children outside its rect.
class Mask : public UIBehaviour {
public:
    static void RegisterType();
    bool showMaskGraphic = true;
};

// The same clipping by its rect, without a graphic.
class RectMask2D : public UIBehaviour {
public:
    static void RegisterType();
};

// Whether a screen point lies inside every enabled mask of the object and its ancestors.
bool InsideMasks(const GameObject& object, Vector2 screenPoint);

}  // namespace korv::engine
