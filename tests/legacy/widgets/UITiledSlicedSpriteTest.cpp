// The tiled-sliced sprite's geometry for each type (goldens of corners,
// texture coordinates and colours), its setters and its sizes, on the
// fixture's 64 x 32 atlas.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/UITiledSlicedSprite.h"

namespace {

using namespace legacy_test;
using SpriteType = UITiledSlicedSprite::Type;
using Direction = UITiledSlicedSprite::FillDirection;

// One quad of a golden: its lower left and upper right corners and texture points.
struct Quad {
    // Positions are in the sprite's own units relative to its pivot; u and v are shares of the
    // atlas, with v growing upwards.
    float xa, ya, xb, yb, ua, va, ub, vb;
};

// The fixture's sprites in texture coordinates: "plain" u 0..0.25, v 0.75..1;
// "bar" outer u 0.3125..0.625, v 0.6875..1, inner u 0.375..0.53125, v 0.78125..0.9375.
constexpr float U0 = 0.3125f, U1 = 0.375f, U2 = 0.53125f, U3 = 0.625f;
// In atlas pixels the columns are 20, 24, 34, 40 and the rows 22, 25, 30, 32. The borders are
// therefore 4 left, 6 right, 3 bottom and 2 top, around an inner part of 10 x 5; the goldens below
// are built on these sizes.
constexpr float V0 = 0.6875f, V1 = 0.78125f, V2 = 0.9375f, V3 = 1;

class TiledSlicedTest : public ::testing::Test {
protected:
    // Each call makes a new sprite, and Fill then works on the latest one. The fields are written
    // directly, past the setters, so no change notice is raised. At the default size the corners
    // lie at -50..50 and -25..25.
    UITiledSlicedSprite* Make(const std::string& spriteName, SpriteType type, int width = 100, int height = 50) {
        sprite = Child(w.world, nullptr, "Sprite")->AddComponent<UITiledSlicedSprite>();
        sprite->mAtlas = atlas.get();
        sprite->mSpriteName = spriteName;
        sprite->mType = type;
        sprite->width = width;
        sprite->height = height;
        return sprite;
    }
    // The same three vectors serve each fill. Tests that fill twice expect just the latest quads,
    // so FillGeometry has to replace the contents and not append to them.
    void Fill() { sprite->FillGeometry(verts, uvs, cols); }
    // The geometry is the golden's quads, corners in the order lower left, upper left, upper right, lower right.
    void ExpectQuads(const std::vector<Quad>& golden) {
        // The sizes are asserted first because the loop indexes all three vectors by the golden's
        // length. A failed assertion leaves this helper, not the test that called it.
        ASSERT_EQ(verts.size(), golden.size() * 4);
        ASSERT_EQ(uvs.size(), verts.size());
        ASSERT_EQ(cols.size(), verts.size());
        for (size_t q = 0; q < golden.size(); ++q) {
            const Quad& g = golden[q];
            const float xs[4] = {g.xa, g.xa, g.xb, g.xb}, ys[4] = {g.ya, g.yb, g.yb, g.ya};
            const float us[4] = {g.ua, g.ua, g.ub, g.ub}, vs[4] = {g.va, g.vb, g.vb, g.va};
            for (size_t k = 0; k < 4; ++k) {
                const size_t i = q * 4 + k;
                EXPECT_NEAR(verts[i].x, xs[k], 1e-3) << "quad " << q << " corner " << k;
                EXPECT_NEAR(verts[i].y, ys[k], 1e-3) << "quad " << q << " corner " << k;
                EXPECT_EQ(verts[i].z, 0);
                EXPECT_NEAR(uvs[i].x, us[k], 1e-5) << "quad " << q << " corner " << k;
                EXPECT_NEAR(uvs[i].y, vs[k], 1e-5) << "quad " << q << " corner " << k;
            }
        }
    }
    LegacyWorld w;
    std::unique_ptr<engine::UIAtlas> atlas = MakeAtlas();
    UITiledSlicedSprite* sprite = nullptr;
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> cols;
};

TEST_F(TiledSlicedTest, SimpleStretchesTheWholeSpriteAndLeavesItsPaddingsOut) {
    Make("plain", SpriteType::Simple);
    Fill();
    ExpectQuads({{-50, -25, 50, 25, 0, 0.75f, 0.25f, 1}});
    for (const engine::Color32& c : cols) EXPECT_EQ(c, (engine::Color32{255, 255, 255, 255}));
    // 13 x 9 pixels with the paddings: the right and top paddings each one more for the odd size.
    Make("padded", SpriteType::Simple);
    Fill();
    // The sprite is 10 x 6 pixels, with paddings of 1 left, 2 right and 3 on top. As 13 and 9 are
    // odd, the right padding counts as 3 and the top one as 4, which leaves the edges at 10/13 and
    // 5/9. On 100 x 50 that is x from about -42.3 to 26.9 and y from -25 to 2.8.
    ExpectQuads({{(1 / 13.0f - 0.5f) * 100, -25, (10 / 13.0f - 0.5f) * 100, (5 / 9.0f - 0.5f) * 50, 0, 0.3125f, 10 / 64.0f, 0.5f}});
}

TEST_F(TiledSlicedTest, SlicedKeepsItsBordersAndLeavesTheCentreOutOnRequest) {
    Make("bar", SpriteType::Sliced);
    sprite->mFillCenter = false;
    Fill();
    // The borders keep their pixel size while the middle stretches: -50 + 4 = -46, 50 - 6 = 44,
    // -25 + 3 = -22 and 25 - 2 = 23.
    const float X[4] = {-50, -46, 44, 50}, Y[4] = {-25, -22, 23, 25};
    const float U[4] = {U0, U1, U2, U3}, V[4] = {V0, V1, V2, V3};
    std::vector<Quad> golden;
    // Quads go column by column from the left, each from the bottom up. Cell (1, 1) is the centre,
    // so eight quads remain.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1) golden.push_back({X[i], Y[j], X[i + 1], Y[j + 1], U[i], V[j], U[i + 1], V[j + 1]});
    ExpectQuads(golden);
    SCOPED_TRACE("no border: as simple");
    Make("plain", SpriteType::Sliced);
    Fill();
    ExpectQuads({{-50, -25, 50, 25, 0, 0.75f, 0.25f, 1}});
}

TEST_F(TiledSlicedTest, TiledRepeatsTheInnerPartFromTheLowerLeftAndCutsTheLastTile) {
    // A lower left pivot puts that corner at (0, 0), so tile edges fall on plain multiples of the
    // 10 x 5 inner part. A width of 40 holds four whole tiles.
    Make("bar", SpriteType::Tiled, 40, 5)->pivot = engine::UIWidget::Pivot::BottomLeft;
    Fill();
    ExpectQuads({{0, 0, 10, 5, U1, V1, U2, V2}, {10, 0, 20, 5, U1, V1, U2, V2}, {20, 0, 30, 5, U1, V1, U2, V2},
                 {30, 0, 40, 5, U1, V1, U2, V2}});
    // The fourth tile has 5 of its 10 units left, so its quad and its texture are both cut at
    // half.
    Make("bar", SpriteType::Tiled, 35, 5)->pivot = engine::UIWidget::Pivot::BottomLeft;
    Fill();
    ExpectQuads({{0, 0, 10, 5, U1, V1, U2, V2}, {10, 0, 20, 5, U1, V1, U2, V2}, {20, 0, 30, 5, U1, V1, U2, V2},
                 {30, 0, 35, 5, U1, V1, U1 + (U2 - U1) * 0.5f, V2}});
}

TEST_F(TiledSlicedTest, TiledSlicedGivesCornersAndCentreThenTheTiledEdges) {
    // 64 x 32: the edges between the borders are 54 and 27 long, 5.4 tiles each (the last cut to 0.4).
    Make("bar", SpriteType::TiledSliced, 64, 32)->pivot = engine::UIWidget::Pivot::BottomLeft;
    Fill();
    // The inner edges are the size less the borders: 64 - 6 = 58 and 32 - 2 = 30.
    const float X[4] = {0, 4, 58, 64}, Y[4] = {0, 3, 30, 32};
    const float U[4] = {U0, U1, U2, U3}, V[4] = {V0, V1, V2, V3};
    const auto cell = [&](int i, int j) { return Quad{X[i], Y[j], X[i + 1], Y[j + 1], U[i], V[j], U[i + 1], V[j + 1]}; };
    // The centre is one stretched quad even though the edges around it are tiled.
    std::vector<Quad> golden = {cell(0, 0), cell(0, 2), cell(1, 1), cell(2, 0), cell(2, 2)};
    // Along an edge: tile k of 6 from a + 5k (10k), the last one cut at b, its texture cut alike.
    const auto along = [](int k, float a, float b, float step, float t0, float t1) {
        // The last horizontal tile starts at 4 + 50 = 54 and stops at 58, 4 of 10 units; the last
        // vertical one runs from 28 to 30, 2 of 5. Both are 0.4 of a tile, which is why one factor
        // serves both directions.
        const float from = a + step * static_cast<float>(k), to = std::min(from + step, b);
        return std::array<float, 4>{from, to, t0, k < 5 ? t1 : t0 + (t1 - t0) * 0.4f};
    };
    for (int side = 0; side < 2; ++side)  // left, right
        for (int k = 0; k < 6; ++k) {
            // Doubling the side picks column 0 or 2, the two borders. Across the edge the texture
            // keeps the border's full width; along it the inner part repeats.
            const auto [y0, y1, v0, v1] = along(k, 3, 30, 5, V1, V2);
            golden.push_back({X[side * 2], y0, X[side * 2 + 1], y1, U[side * 2], v0, U[side * 2 + 1], v1});
        }
    for (int side = 0; side < 2; ++side)  // bottom, top
        for (int k = 0; k < 6; ++k) {
            const auto [x0, x1, u0, u1] = along(k, 4, 58, 10, U1, U2);
            golden.push_back({x0, Y[side * 2], x1, Y[side * 2 + 1], u0, V[side * 2], u1, V[side * 2 + 1]});
        }
    // The order counts as well: 5 fixed quads, 12 for the left and right edges, then 12 for the
    // bottom and top, 29 in all.
    ExpectQuads(golden);
}

TEST_F(TiledSlicedTest, SlicedClippedCutsTheBarAtItsClippedWidth) {
    Make("bar", SpriteType::Sliced);
    Fill();
    const std::vector<engine::Vector3> sliced = verts;
    const std::vector<engine::Vector2> slicedUVs = uvs;
    sprite->mType = SpriteType::SlicedClipped;
    sprite->mClippedWidth = 120;
    Fill();
    EXPECT_EQ(verts, sliced) << "clipped at or past the width: as sliced";
    EXPECT_EQ(uvs, slicedUVs);
    // At zero width the quads are still produced, but collapsed onto the left edge.
    sprite->mClippedWidth = 0;
    Fill();
    for (const engine::Vector3& v : verts) EXPECT_EQ(v.x, -50) << "every column of no width";
    // Cut at half the width, inside the centre column.
    sprite->mClippedWidth = 50;
    Fill();
    // The centre column spans 0.04 to 0.94 of the width, from the borders of 4 and 6 on 100. The
    // cut at 0.5 is thus 0.46 / 0.9, about 0.511, of the way through the inner texture, at u of
    // about 0.455.
    const float cutU = U1 + (0.5f - 0.04f) / (0.94f - 0.04f) * (U2 - U1);
    // The right border lies wholly past the cut, so both its edges fall on x = 0 with the cut's u.
    // It stays in the list as a column of no width, and nine quads are expected.
    const float X[4] = {-50, -46, 0, 0}, Y[4] = {-25, -22, 23, 25};
    const float U[4] = {U0, U1, cutU, cutU}, V[4] = {V0, V1, V2, V3};
    std::vector<Quad> golden;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) golden.push_back({X[i], Y[j], X[i + 1], Y[j + 1], U[i], V[j], U[i + 1], V[j + 1]});
    ExpectQuads(golden);
}

struct FillCase {
    // Becomes the suffix of the generated test's name, so it has to be unique among the cases and
    // made of letters, digits or underscores.
    const char* name;
    Direction direction;
    float amount;
    // Fills from the opposite end: a quarter of 100 then covers x 25..50 instead of -50..-25, with
    // the texture's last quarter instead of its first.
    bool invert;
    std::vector<Quad> quads;
};

class FilledTest : public TiledSlicedTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledTest, TheFillShowsItsShare) {
    const FillCase& c = GetParam();
    Make("plain", SpriteType::Filled);
    sprite->mFillDirection = c.direction;
    sprite->mFillAmount = c.amount;
    sprite->mInvert = c.invert;
    Fill();
    ExpectQuads(c.quads);
}

// An amount of 0.0005 is treated as empty and gives no quads at all, and a whole radial fill gives
// the one plain quad. Half of the full circle leaves the left half, as two quads because each
// quadrant is filled separately.
INSTANTIATE_TEST_SUITE_P(
    Shares, FilledTest,
    ::testing::Values(FillCase{"HorizontalQuarter", Direction::Horizontal, 0.25f, false, {{-50, -25, -25, 25, 0, 0.75f, 0.0625f, 1}}},
                      FillCase{"HorizontalQuarterInverted", Direction::Horizontal, 0.25f, true, {{25, -25, 50, 25, 0.1875f, 0.75f, 0.25f, 1}}},
                      FillCase{"VerticalHalf", Direction::Vertical, 0.5f, false, {{-50, -25, 50, 0, 0, 0.75f, 0.25f, 0.875f}}},
                      FillCase{"RadialAlmostNothing", Direction::Radial90, 0.0005f, false, {}},
                      FillCase{"HorizontalAlmostNothing", Direction::Horizontal, 0.0005f, false, {}},
                      FillCase{"RadialWhole", Direction::Radial360, 1, false, {{-50, -25, 50, 25, 0, 0.75f, 0.25f, 1}}},
                      FillCase{"Radial360Half", Direction::Radial360, 0.5f, false,
                               {{-50, -25, 0, 0, 0, 0.75f, 0.125f, 0.875f}, {-50, 0, 0, 25, 0, 0.875f, 0.125f, 1}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(TiledSlicedTest, ARadialCutMovesTheCornersAlongTheSweep) {
    // A quarter of 90 degrees from the lower left corner: the cut at 22.5 degrees.
    Make("plain", SpriteType::Filled);
    sprite->mFillDirection = Direction::Radial90;
    sprite->mFillAmount = 0.25f;
    Fill();
    ASSERT_EQ(verts.size(), 4u);
    // The cut line leaves the corner at 22.5 degrees, so it meets the far side at tan 22.5, about
    // 0.414 of the height: y is about -4.29 and v about 0.854.
    const float tan = std::tan(0.25f * 1.5707964f);
    EXPECT_NEAR(verts[0].x, -50, 1e-3);
    EXPECT_NEAR(verts[1].y, -25 + 50 * tan, 1e-3) << "the upper left corner drops to the cut";
    // The upper right corner comes down to the same height as the upper left one.
    EXPECT_NEAR(verts[2].y, verts[1].y, 1e-4);
    EXPECT_NEAR(uvs[1].y, 0.75f + 0.25f * tan, 1e-5) << "the texture cut alike";
}

TEST_F(TiledSlicedTest, VertexColoursArePremultipliedForSuchAnAtlasWhenNotOpaque) {
    Make("plain", SpriteType::Simple);
    sprite->color = {1, 0.5f, 0.2f, 1};
    sprite->alpha = 0.5f;
    Fill();
    // Channels are rounded to the nearest step of 255: 0.5 gives 127.5 and so 128, and 0.2 gives
    // 51.
    EXPECT_EQ(cols[0], (engine::Color32{255, 128, 51, 128}));
    atlas->premultipliedAlpha = true;
    Fill();
    // Each colour channel is multiplied by the alpha of 0.5 before rounding: green is 0.25 x 255 =
    // 63.75, so 64, and blue 0.1 x 255 = 25.5, so 26. Alpha itself stays 128.
    EXPECT_EQ(cols[0], (engine::Color32{128, 64, 26, 128}));
    sprite->alpha = 1;
    Fill();
    EXPECT_EQ(cols[0], (engine::Color32{255, 128, 51, 255})) << "opaque: as it is";
}

TEST_F(TiledSlicedTest, SettersNotifyOrFlagAndTheFillAmountStaysWithinItsRange) {
    Make("bar", SpriteType::Simple);
    int notices = 0;
    sprite->onChange.Add([&] { ++notices; });
    Fill();
    sprite->SetType(SpriteType::Sliced);
    sprite->SetFillCenter(false);
    sprite->SetClippedWidth(4);
    sprite->SetClippedWidth(4);
    // Four calls but three notices: setting the clipped width to the 4 it already has is silent.
    EXPECT_EQ(notices, 3);
    Fill();
    sprite->SetInvert(true);
    sprite->SetFillDirection(Direction::Vertical);
    // The invert and direction setters mark the sprite as changed without calling the onChange
    // listeners, so code that waits for a notice does not hear of them.
    EXPECT_TRUE(sprite->mChanged);
    EXPECT_EQ(notices, 3) << "the flag only";
    // Values outside 0..1 are clamped, not refused: 1.5 is stored as 1 and -1 as 0.
    sprite->SetFillAmount(1.5f);
    EXPECT_EQ(sprite->fillAmount(), 1);
    sprite->SetFillAmount(-1);
    EXPECT_EQ(sprite->fillAmount(), 0);
}

TEST_F(TiledSlicedTest, SizesBordersAndTheAtlasChoice) {
    // 33 x 20 pixels with borders of 12 left and 8 right. The odd width and the uneven borders are
    // what the checks below turn on.
    atlas->spriteList.push_back({"wide", 0, 0, 33, 20, 12, 8, 0, 0});
    for (float size : {1.0f, 2.5f}) {
        atlas->pixelSize = size;
        Make("wide", SpriteType::Sliced);
        // The minimum width is the two borders, 12 + 8 = 20, and the atlas's pixel size does not
        // scale it.
        EXPECT_EQ(sprite->minWidth(), 20) << size;
        EXPECT_EQ(sprite->border(), (engine::Vector4{12, 0, 8, 0}));
        sprite->SetType(SpriteType::SlicedClipped);
        EXPECT_EQ(sprite->minWidth(), 2) << "the base's";
    }
    // Put back to 1 because the loop leaves it at 2.5, and the pixel-perfect size below is
    // expected in plain pixels.
    atlas->pixelSize = 1;
    Make("wide", SpriteType::Simple);
    sprite->MakePixelPerfect();
    // The odd 33 is rounded up to the even 34, while 20 is even already and stays.
    EXPECT_EQ(sprite->width, 34);
    EXPECT_EQ(sprite->height, 20);
    UITiledSlicedSprite* fresh = Make("", SpriteType::Simple);
    // Cleared so that SetAtlas below really changes the atlas, as Make has already given the
    // sprite this one.
    fresh->mAtlas = nullptr;
    fresh->SetAtlas(atlas.get());
    EXPECT_EQ(fresh->spriteName(), "plain") << "the atlas's first sprite";
    EXPECT_TRUE(fresh->isValid());
    fresh->SetSpriteName("missing");
    // A name the atlas does not hold makes the sprite invalid, and filling it then yields no
    // vertices instead of failing.
    EXPECT_FALSE(fresh->isValid());
    Fill();
    EXPECT_TRUE(verts.empty());
}

}  // namespace
