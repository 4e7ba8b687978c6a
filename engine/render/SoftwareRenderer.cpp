/*
 * Draws a world into pixel frames with cairo, camera by camera and without a depth buffer, so the
 * order of painting alone decides what covers what. For each camera the clear comes first; then
 * WorldPass turns meshes, lines and projector squares into polygons, sorts and fills them, and
 * paints particles and world texts on top; the post-render callbacks come last. RenderFrame does
 * this for the screen's cameras from low to high depth and lays the canvases over the result.
 * Points are clipped in camera space and then go through the viewport to cairo space, where y runs
 * down from the top of the frame.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TextMesh.h"
#include "engine/input/Screen.h"
#include "engine/maths/Matrix4x4.h"
#include "engine/render/CairoPainter.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturedFaces.h"
#include "engine/ui/TextLayout.h"

namespace korv::engine {

namespace {

// The picture of the screen that cameras without a target draw into.
struct ScreenFrameState : WorldService {
    explicit ScreenFrameState(World&) {}
    PixelFrame frame;
};

// Other clear flags leave the pixels as they are, so the camera draws over what earlier ones left.
// A skybox camera is filled with its background colour, like a solid one.
void Clear(Camera& camera, cairo_t* cr, int height) {
    if (camera.clearFlags != CameraClearFlags::SolidColor && camera.clearFlags != CameraClearFlags::Skybox) return;
    cairo_save(cr);
    SetRectPath(cr, height, camera.pixelRect());
    cairo_clip(cr);
    const Color c = camera.backgroundColor;
    // SOURCE replaces the old pixels instead of blending with them. Together with the fixed alpha
    // of 1 it leaves the camera's rectangle opaque; the restore drops both operator and clip.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
    cairo_paint(cr);
    cairo_restore(cr);
}

// One triangle ready to fill: its corners in the frame's cairo space, colour and order;
// a textured one also names its tinted picture and each corner's texel in it.
struct Face {
    // The sort keys come first: queue, then depth, then order, which is the face's position in the
    // list and settles ties.
    int queue;
    float depth;
    size_t order;
    Color color;
    std::vector<Vector2> corners;
    // An index into the pass's TintedTextures, or -1 for a plain colour; it means nothing with
    // another set of pictures.
    int picture = -1;
    std::vector<Vector2> texels;
};

// The part of a camera-space polygon in front of the near plane; with texels (one per
// corner), those of the part's corners into texelsOut.
std::vector<Vector3> ClipNear(const std::vector<Vector3>& polygon, float nearZ, const std::vector<Vector2>* texels = nullptr,
                              std::vector<Vector2>* texelsOut = nullptr) {
    // Walks the edges and keeps the corner order. A triangle with one corner behind the plane
    // comes out with four corners, one with two behind with three, and one wholly behind comes out
    // empty.
    std::vector<Vector3> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t j = (i + 1) % polygon.size();
        const Vector3 a = polygon[i], b = polygon[j];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) {
            out.push_back(a);
            if (texels) texelsOut->push_back((*texels)[i]);
        }
        if (aIn != bIn) {
            // The two ends lie on different sides, so their z differ and the division cannot be by
            // zero. With the plane at 0.3 and ends at z 0.1 and 0.5, t is 0.2 / 0.4 = 0.5, the
            // middle of the edge.
            const float t = (nearZ - a.z) / (b.z - a.z);
            out.push_back(Vector3::LerpUnclamped(a, b, t));
            // Texels are interpolated with the same t, so texelsOut keeps one entry for each
            // corner in out.
            if (texels) texelsOut->push_back((*texels)[i] + ((*texels)[j] - (*texels)[i]) * t);
        }
    }
    return out;
}

// The lights are borrowed pointers, gathered anew for each world pass.
struct Lighting {
    Color ambient;
    std::vector<const Light*> lights;
};

Lighting SceneLighting(World& world) {
    Lighting l{world.Service<RenderSettingsState>().ambientLight, {}};
    for (const Light* light : world.FindObjectsOfType<Light>())
        if (light->isActiveAndEnabled() && light->type == Light::Type::Directional) l.lights.push_back(light);
    return l;
}

// Flat shading: the ambient light plus each directional light by the face's angle to it; unlit without lights.
Color Shade(Color base, Vector3 normal, const Lighting& lighting) {
    // With no directional light the ambient colour is left out too, and the surface shows its full
    // base colour.
    if (lighting.lights.empty()) return base;
    float r = lighting.ambient.r, g = lighting.ambient.g, b = lighting.ambient.b;
    for (const Light* light : lighting.lights) {
        // The light shines along its forward axis, so the reversed axis is compared with the
        // normal. A face turned away gets 0 and never takes light from the sum.
        const float lambert = std::max(0.0f, Vector3::Dot(normal, -light->transform()->forward())) * light->intensity;
        r += light->color.r * lambert;
        g += light->color.g * lambert;
        b += light->color.b * lambert;
    }
    // For example, ambient 0.2 plus a white light of intensity 1 at 60 degrees (0.5) gives 0.7, so
    // a base of 0.5 becomes 0.35. Alpha is not lit.
    return {std::clamp(base.r * r, 0.0f, 1.0f), std::clamp(base.g * g, 0.0f, 1.0f), std::clamp(base.b * b, 0.0f, 1.0f), base.a};
}

// The share of a surface's own colour at that distance (1 without fog).
float OwnColourShare(float distance, const RenderSettingsState& s) {
    if (!s.fog) return 1;
    float f = 1;
    switch (s.fogMode) {
        case FogMode::Linear:
            // From start 10 to end 50, distance 20 keeps (50 - 20) / 40 = 0.75 of the colour. When
            // the end is not beyond the start there is no fog, which also avoids dividing by zero.
            f = s.fogEndDistance > s.fogStartDistance ? (s.fogEndDistance - distance) / (s.fogEndDistance - s.fogStartDistance) : 1;
            break;
        case FogMode::Exponential: f = std::exp(-s.fogDensity * distance); break;
        case FogMode::ExponentialSquared: f = std::exp(-(s.fogDensity * distance) * (s.fogDensity * distance)); break;
    }
    // Linear fog leaves 0..1 outside its range: with the same numbers, distance 5 gives 1.125 and
    // distance 60 gives -0.25.
    return std::clamp(f, 0.0f, 1.0f);
}

Color Fogged(Color c, float distance, const RenderSettingsState& s) {
    if (!s.fog) return c;
    const float f = OwnColourShare(distance, s);
    // Mixes towards the fog colour but keeps alpha, so a transparent surface stays as transparent
    // in fog.
    return {c.r * f + s.fogColor.r * (1 - f), c.g * f + s.fogColor.g * (1 - f), c.b * f + s.fogColor.b * (1 - f), c.a};
}

// A texture over a polygon: the picture, the tint it is multiplied by, each corner's texel,
// and where the pass keeps its tinted pictures.
struct PolygonTexture {
    // The pointers are borrowed and needed only during the AddPolygonFace call; the face it makes
    // keeps just the picture's index.
    const Texture* texture;
    Color tint;
    std::vector<Vector2> texels;
    TintedTextures* pictures;
    const RenderSettingsState* settings;
};

// A camera-space polygon as a face of the frame (in cairo space, at its mean
// depth, coloured by `colorAt` of that depth, or textured): its part in front of the near
// plane, nothing when that is empty or the face lies past the far plane.
template <class ColorAt>
void AddPolygonFace(const Camera& camera, const Rect& pixels, int frameHeight, const std::vector<Vector3>& polygon, int queue,
                    ColorAt colorAt, std::vector<Face>& faces, const PolygonTexture* texture = nullptr) {
    std::vector<Vector2> texels;
    // Clipping has to come before projection: a perspective view divides by depth, which fails for
    // points at or behind the eye.
    const std::vector<Vector3> local = ClipNear(polygon, camera.nearClipPlane, texture ? &texture->texels : nullptr, &texels);
    if (local.size() < 3) return;
    float depth = 0;
    for (const Vector3& p : local) depth += p.z;
    // One depth serves the whole face, for sorting as well as for fog. It is the mean of the
    // clipped corners, so the part behind the near plane does not count.
    depth /= static_cast<float>(local.size());
    if (depth > camera.farClipPlane) return;
    Face face{queue, depth, faces.size(), colorAt(depth), {}, -1, {}};
    if (texture) {
        const RenderSettingsState& s = *texture->settings;
        // The fog share goes into the picture itself, as a textured face is not filled with
        // face.color.
        face.picture = texture->pictures->Find(*texture->texture, texture->tint, OwnColourShare(depth, s), s.fogColor);
        // A negative index means there is no picture, and the face is dropped instead of being
        // filled with a plain colour.
        if (face.picture < 0) return;
        face.texels = std::move(texels);
    }
    const Transform& ct = *camera.transform();
    for (const Vector3& p : local) {
        // Clipping may have made corners that no world point was computed for, so each one is
        // taken back to world space with the camera's position and rotation before it is
        // projected.
        const Vector3 v = camera.WorldToViewportPoint(ct.position() + ct.rotation() * p);
        // The viewport counts y upwards and cairo downwards. In a full frame 600 high, a viewport
        // y of 0.25 gives 600 - 150 = 450.
        face.corners.emplace_back(pixels.x + v.x * pixels.width, static_cast<float>(frameHeight) - (pixels.y + v.y * pixels.height));
    }
    faces.push_back(std::move(face));
}

void AddFaces(const Camera& camera, const Renderer& renderer, const Lighting& lighting, const RenderSettingsState& settings,
              int frameHeight, TintedTextures& pictures, std::vector<Face>& faces) {
    const Mesh* mesh = renderer.DrawnMesh();
    if (!mesh) return;
    const Transform& t = *renderer.transform();
    const Matrix4x4 toWorld = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    // Reading the shared material matters: drawing must not make the renderer its own copy.
    const Material* material = renderer.sharedMaterial();
    const Color base = material ? material->drawnColor() : Color::white();
    const int queue = material ? material->renderQueue() : 2000;
    const Texture* texture = material ? material->mainTexture() : nullptr;
    // An empty texture counts as none, so the mesh is still drawn in its plain colour.
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) texture = nullptr;
    const Color tint = material ? material->drawnTint() : Color::white();
    const Vector2 offset = material ? material->mainTextureOffset() : Vector2(0, 0);
    const Vector2 scale = material ? material->mainTextureScale() : Vector2(1, 1);
    const Rect pixels = camera.pixelRect();
    const Vector3 eye = camera.transform()->position(), forward = camera.transform()->forward();
    std::vector<Vector3> world(mesh->vertices.size());
    // Vertices are transformed once up front, since triangles may share them.
    for (size_t i = 0; i < world.size(); ++i) world[i] = toWorld.MultiplyPoint(mesh->vertices[i]);
    // One or two indices left over at the end are ignored: a list of 7 gives two triangles.
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const size_t ia = static_cast<size_t>(mesh->triangles[i]), ib = static_cast<size_t>(mesh->triangles[i + 1]),
                     ic = static_cast<size_t>(mesh->triangles[i + 2]);
        const Vector3 a = world[ia], b = world[ib], c = world[ic];
        // The order of the corners decides which side is the front; swapping two of them turns the
        // triangle round.
        const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        // An orthographic camera looks in one direction everywhere, so the test uses that
        // direction and not the line from the eye to the face.
        const Vector3 toEye = camera.orthographic ? -forward : eye - a;
        if (Vector3::Dot(normal, toEye) <= 0) continue;  // seen from behind
        const Color shaded = Shade(base, normal, lighting);
        std::optional<PolygonTexture> textured;
        if (texture) {
            const int w = texture->width(), h = texture->height();
            textured = PolygonTexture{texture, Shade(tint, normal, lighting),
                                      {TexelOf(mesh->UvAt(ia), offset, scale, w, h), TexelOf(mesh->UvAt(ib), offset, scale, w, h),
                                       TexelOf(mesh->UvAt(ic), offset, scale, w, h)},
                                      &pictures, &settings};
        }
        AddPolygonFace(camera, pixels, frameHeight,
                       {camera.WorldToCameraPoint(a), camera.WorldToCameraPoint(b), camera.WorldToCameraPoint(c)}, queue,
                       [&](float depth) { return Fogged(shaded, depth, settings); }, faces, textured ? &*textured : nullptr);
    }
}

// What is drawn after the meshes, far to near: particles and world texts.
struct Billboard {
    float depth;
    size_t order;
    // Centre in cairo space and the pixels of one world unit at that distance.
    Vector2 centre;
    float unitPixels;
    Color color;
    float size = 0;
    const TextMesh* text = nullptr;
};

// The point in cairo space and the pixels per world unit there; false behind the near plane.
bool Project(const Camera& camera, Vector3 world, int frameHeight, Vector2& centre, float& unitPixels, float& depth) {
    const Vector3 local = camera.WorldToCameraPoint(world);
    // Whole billboards are dropped by their centre's depth, past the far plane too; they are not
    // clipped as faces are.
    if (local.z < camera.nearClipPlane || local.z > camera.farClipPlane) return false;
    const Rect pixels = camera.pixelRect();
    const Vector3 v = camera.WorldToViewportPoint(world);
    centre = Vector2(pixels.x + v.x * pixels.width, static_cast<float>(frameHeight) - (pixels.y + v.y * pixels.height));
    // The world height visible at that depth. With a 60 degree view at depth 10 it is about 11.55
    // units, so a view 1080 pixels high gives about 93.5 pixels per unit; an orthographic size of
    // 5 gives 108 at every depth.
    const float seen = camera.orthographic ? 2 * camera.orthographicSize
                                           : 2 * local.z * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180);
    if (seen <= 0) return false;
    unitPixels = pixels.height / seen;
    depth = local.z;
    return true;
}

void AddBillboards(const Camera& camera, World& world, int frameHeight, std::vector<Billboard>& out) {
    const auto drawn = [&camera](const GameObject* object) {
        return (camera.cullingMask & (1 << (object->layer() & 31))) != 0;
    };
    for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || !drawn(system->gameObject())) continue;
        // A system without a renderer component is still drawn; only a disabled one hides it.
        if (const auto* renderer = system->GetComponent<ParticleSystemRenderer>(); renderer && !renderer->enabled()) continue;
        const Transform& t = *system->transform();
        const Vector3 scale = t.lossyScale();
        // A particle is a square with a single size, so it grows by the mean of the three scales,
        // signs ignored: (2, -2, 1) gives 5 / 3.
        const float grown = (std::fabs(scale.x) + std::fabs(scale.y) + std::fabs(scale.z)) / 3;
        for (const ParticleSystem::Particle& p : system->particles()) {
            // Depth, centre and pixels per unit are placeholders that Project fills in. The order
            // is the position the billboard gets if it is pushed.
            Billboard b{0, out.size(), {}, 0, system->ParticleColor(p), system->ParticleSize(p) * grown, nullptr};
            if (Project(camera, t.TransformPoint(p.position), frameHeight, b.centre, b.unitPixels, b.depth)) out.push_back(b);
        }
    }
    for (const TextMesh* text : world.FindObjectsOfType<TextMesh>()) {
        if (!text->isActiveAndEnabled() || text->text.empty() || !drawn(text->gameObject())) continue;
        Billboard b{0, out.size(), {}, 0, text->color, 0, text};
        if (Project(camera, text->transform()->position(), frameHeight, b.centre, b.unitPixels, b.depth)) out.push_back(b);
    }
}

void DrawBillboard(cairo_t* cr, const Billboard& b) {
    if (b.color.a <= 0) return;
    if (!b.text) {
        // At least one pixel wide, so distant particles do not vanish.
        const double side = std::max(1.0f, b.size * b.unitPixels);
        cairo_rectangle(cr, b.centre.x - side / 2, b.centre.y - side / 2, side, side);
        cairo_set_source_rgba(cr, b.color.r, b.color.g, b.color.b, b.color.a);
        cairo_fill(cr);
        return;
    }
    TextSettings s;
    s.text = b.text->text;
    s.richText = b.text->richText;
    s.alignment = TextAlignment::Center;
    // A font size of 40 with character size 1 is 4 world units high, which makes 374 pixels at
    // 93.5 pixels per unit.
    const float pixels = b.text->characterSize * static_cast<float>(b.text->fontSize) / 10 * b.unitPixels;
    // Adding 0.5 before the cast rounds to the nearest size. The clamp keeps a text very near the
    // camera from asking for a huge font.
    s.fontSize = static_cast<int>(std::clamp(pixels, 1.0f, 1000.0f) + 0.5f);
    const TextMetrics m = TextLayoutEngine::Instance().Measure(s);
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    // The text is drawn opaque into a group, and the group is painted once with the alpha. Glyphs
    // that overlap therefore do not show darker, and colours set by rich text fade too.
    cairo_push_group(cr);
    cairo_move_to(cr, b.centre.x - m.width / 2, b.centre.y - m.height / 2);
    TextLayoutEngine::Instance().Draw(s, cr, Color(b.color.r, b.color.g, b.color.b, 1));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::clamp(b.color.a, 0.0f, 1.0f));
    cairo_restore(cr);
}

// A line's segments as bands across the view, unlit and seen from both sides.
void AddLineFaces(const Camera& camera, const LineRenderer& line, const RenderSettingsState& settings, int frameHeight,
                  std::vector<Face>& faces) {
    const Material* material = line.sharedMaterial();
    const Color base = material ? material->drawnColor() : Color::white();
    const int queue = material ? material->renderQueue() : 2000;
    const Rect pixels = camera.pixelRect();
    const Transform& ct = *camera.transform();
    for (int i = 0; i + 1 < line.positionCount(); ++i) {
        const Vector3 a = line.WorldPoint(i), b = line.WorldPoint(i + 1);
        // The direction from the eye to the middle of the segment. Its cross product with the
        // segment gives the sideways direction that turns the band's width to the viewer.
        const Vector3 view = camera.orthographic ? ct.forward() : (a + b) * 0.5f - ct.position();
        Vector3 across = Vector3::Cross(b - a, view);
        if (across.magnitude() < 1e-6f) continue;  // a point, or a segment along the view
        across = across.normalized();
        const Vector3 wa = across * (line.WidthAt(i) * 0.5f), wb = across * (line.WidthAt(i + 1) * 0.5f);
        // The corners go round the band, down one side and back up the other; another order would
        // make the outline cross itself. Different widths at the two ends give a tapering band.
        AddPolygonFace(camera, pixels, frameHeight,
                       {camera.WorldToCameraPoint(a - wa), camera.WorldToCameraPoint(b - wb), camera.WorldToCameraPoint(b + wb),
                        camera.WorldToCameraPoint(a + wa)},
                       queue, [&](float depth) { return Fogged(base, depth, settings); }, faces);
    }
}

// A projector's square on the surface it meets, unlit, seen from both sides.
void AddProjectorFace(const Camera& camera, const Projector& projector, const RenderSettingsState& settings, int frameHeight,
                      std::vector<Face>& faces) {
    const Material* material = projector.material.get();
    if (!material) return;
    std::array<Vector3, 4> corners;
    // Without a surface to fall on there is no square, and corners must not be used.
    if (!projector.ProjectedSquare(corners)) return;
    const Color base = material->drawnColor();
    AddPolygonFace(camera, camera.pixelRect(), frameHeight,
                   {camera.WorldToCameraPoint(corners[0]), camera.WorldToCameraPoint(corners[1]),
                    camera.WorldToCameraPoint(corners[2]), camera.WorldToCameraPoint(corners[3])},
                   material->renderQueue(), [&](float depth) { return Fogged(base, depth, settings); }, faces);
}

void WorldPass(Camera& camera, cairo_t* cr, int frameHeight) {
    World& world = camera.gameObject()->world();
    const Lighting lighting = SceneLighting(world);
    const RenderSettingsState& settings = world.Service<RenderSettingsState>();
    std::vector<Face> faces;
    // Shared by all meshes of the pass and kept until the fill loop is done, because the faces
    // hold indices into it.
    TintedTextures pictures;
    for (const Renderer* r : world.FindObjectsOfType<Renderer>())
        if (r->isVisible() && (camera.cullingMask & (1 << (r->gameObject()->layer() & 31))) != 0)
        {
            // Lines are renderers as well, so they have to be picked out before the mesh path.
            if (const auto* line = dynamic_cast<const LineRenderer*>(r)) AddLineFaces(camera, *line, settings, frameHeight, faces);
            else AddFaces(camera, *r, lighting, settings, frameHeight, pictures, faces);
        }
    for (const Projector* p : world.FindObjectsOfType<Projector>())
        if (p->isActiveAndEnabled() && (camera.cullingMask & (1 << (p->gameObject()->layer() & 31))) != 0)
            AddProjectorFace(camera, *p, settings, frameHeight, faces);
    // By render queue, then far to near.
    std::sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) {
        // Queue outranks depth: a face of queue 3000 is painted after one of queue 2000 even when
        // it is farther away.
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.depth != y.depth) return x.depth > y.depth;
        // std::sort does not keep equal elements in order, so this last key makes ties come out
        // the same way each time.
        return x.order < y.order;
    });
    cairo_save(cr);
    SetRectPath(cr, frameHeight, camera.pixelRect());
    cairo_clip(cr);
    // Without antialiasing: the triangles of a face meet without seams.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const Face& f : faces) {
        if (f.picture >= 0) {
            pictures.Fill(cr, f.picture, f.corners, f.texels);
            continue;
        }
        // Corner 0 is there without a check, as AddPolygonFace adds no face with fewer than three
        // corners.
        cairo_move_to(cr, f.corners[0].x, f.corners[0].y);
        for (size_t i = 1; i < f.corners.size(); ++i) cairo_line_to(cr, f.corners[i].x, f.corners[i].y);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, f.color.r, f.color.g, f.color.b, f.color.a);
        cairo_fill(cr);
    }
    // Billboards are painted after all faces whatever their depth, so a mesh in front does not
    // cover them. Among themselves they go far to near.
    std::vector<Billboard> billboards;
    AddBillboards(camera, world, frameHeight, billboards);
    std::sort(billboards.begin(), billboards.end(), [](const Billboard& x, const Billboard& y) {
        if (x.depth != y.depth) return x.depth > y.depth;
        return x.order < y.order;
    });
    for (const Billboard& b : billboards) DrawBillboard(cr, b);
    cairo_restore(cr);
}

}  // namespace

PixelFrame& ScreenFrame() { return ScreenFrame(World::Current()); }

// One frame is kept for each world and replaced in place when the screen size changes, so a
// reference to it stays good while its pixels may be new. A screen width of 0 gives a frame 1
// pixel wide.
PixelFrame& ScreenFrame(World& world) {
    PixelFrame& frame = world.Service<ScreenFrameState>().frame;
    const ScreenState& screen = world.Service<ScreenState>();
    const int w = std::clamp(screen.width, 1, kMaxImageSide), h = std::clamp(screen.height, 1, kMaxImageSide);
    if (frame.width != w || frame.height != h) frame = PixelFrame(w, h);
    return frame;
}

// The callbacks get the same painter after the world is drawn, so what they paint lies on top of
// this camera's picture.
void RenderCamera(Camera& camera, PixelFrame& target) {
    CairoPainter painter(target);
    Clear(camera, painter.context(), target.height);
    WorldPass(camera, painter.context(), target.height);
    camera.onPostRender().Invoke(camera, painter);
}

// Whether the camera's clear paints every pixel of the frame with an opaque colour.
bool ClearsWholeFrame(const Camera& camera, const PixelFrame& frame) {
    if (camera.clearFlags != CameraClearFlags::SolidColor && camera.clearFlags != CameraClearFlags::Skybox) return false;
    // A camera whose rectangle spans only the left half fails the xMax test, and the frame must
    // then be blackened first, or the right half would keep the previous frame's pixels.
    const Rect r = camera.pixelRect();
    return r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= static_cast<float>(frame.width) &&
           r.yMax() >= static_cast<float>(frame.height);
}

const PixelFrame& RenderFrame(World& world) {
    PixelFrame& frame = ScreenFrame(world);
    std::vector<Camera*> cameras;
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && !camera->targetTexture) cameras.push_back(camera);
    // Cameras with a higher depth paint later and so on top. The stable sort leaves cameras of
    // equal depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The frame starts black, unless the first camera's clear covers all of it anyway.
    if (cameras.empty() || !ClearsWholeFrame(*cameras.front(), frame))
        std::fill(frame.argb.begin(), frame.argb.end(), 0xff000000u);
    for (Camera* camera : cameras) RenderCamera(*camera, frame);
    // Canvases come after the last camera, so they lie over every camera's picture.
    CairoPainter painter(frame);
    DrawCanvases(world, painter.context(), frame.height);
    return frame;
}

}  // namespace korv::engine
