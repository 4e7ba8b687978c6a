// A weapon's look (colours, cube-map mask, keywords, accessories, the
// material it owns) and the model parts it switches on a unit.

#include <gtest/gtest.h>

#include "battle/weapons/WeaponAccessory.h"
#include "core/Log.h"
#include "engine/render/Renderer.h"
#include "battle/weapons/WeaponWorld.h"

namespace {

using korv::engine::Color;
using korv::engine::Vector4;
using weapon_test::CardData;
using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::WeaponWorld;

// A rifle (weapon row 5) with two accessories: a scope (shown by look 10,
// switching the "Sight" object on) and a badge.
Weapon* MakeRifle(WeaponWorld& w, json fields = json::object()) {
    const json accessories = {
        {"name", "Accessories"},
        {"children",
         {{{"name", "Scope"},
           {"components",
            {{{"type", "WeaponAccessory"},
              {"fields",
               {{"type", static_cast<int>(WeaponAccessoryTypes::scope_kestrun)},
                {"turnOnList", {"Rifle/Sight"}},
                {"turnOnMesh", {"Visor"}},
                {"turnOffMesh", {"Pad"}}}}}}}},
          {{"name", "Badge"},
           {"components", {{{"type", "WeaponAccessory"}, {"fields", {{"type", static_cast<int>(WeaponAccessoryTypes::badge_1)}}}}}}}}}};
    const json sight = {{"name", "Sight"}, {"active", false}};
    fields["attachType"] = 1;
    fields["accessoriesRoot"] = "Rifle/Accessories";
    fields["turnOffList"] = {"Helmet", "Hidden", "Bare", "Visor"};
    fields["turnOnList"] = {"Cape"};
    w.AddWeapon("Rifle", 5, fields, json::object(), json::array({accessories, sight}));
    GameObject* prefab = korv::engine::Resources::Load<GameObject>("Prefabs/Weapons/Rifle");
    return w.world.Instantiate(prefab)->GetComponent<Weapon>();
}

struct LookCase {
    int32_t look;
    Color base, contour, metal;
    Vector4 cube;
    std::vector<std::string> keywords;
    bool scope;
};

class WeaponLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(WeaponLook, SetsColoursMaskKeywordsAndAccessories) {
    const LookCase& c = GetParam();
    WeaponWorld w;
    Weapon* rifle = MakeRifle(w);
    korv::engine::Material* material = rifle->WeaponMaterial();
    ASSERT_NE(material, nullptr);
    material->SetVector(Weapon::CUBE_MASK, {9, 9, 9, 0.75f});
    rifle->Setup(c.look);
    EXPECT_EQ(material->GetColor(Weapon::BASE_COLOR), c.base);
    EXPECT_EQ(material->GetColor(Weapon::CONTOUR_COLOR), c.contour);
    EXPECT_EQ(material->GetColor(Weapon::METAL_COLOR), c.metal);
    EXPECT_EQ(material->GetVector(Weapon::CUBE_MASK), c.cube);
    EXPECT_EQ(material->shaderKeywords(), c.keywords);
    const auto& accessories = rifle->GetAndGrabAccessories();
    ASSERT_EQ(accessories.size(), 2u);
    EXPECT_EQ(accessories[0]->IsVisible(), c.scope);
    EXPECT_FALSE(accessories[1]->IsVisible());
    EXPECT_EQ(rifle->transform()->Find("Sight")->gameObject()->activeSelf(), c.scope);
    // The mesh draws the weapon's own copy, which no other instance shares.
    auto* body = rifle->transform()->Find("Body")->gameObject()->GetComponent<korv::engine::Renderer>();
    EXPECT_EQ(body->sharedMaterial(), material);
}

const Color kWhite(1, 1, 1, 1);

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponLook,
    ::testing::Values(
        // red, green (dodge), blue; cube-map intensities 0.5, 0.25, 1 with w kept.
        LookCase{10, Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Vector4(0.5f, 0.25f, 1, 0.75f),
                 {"BASE_COLOR_MUL_ON", "CONTOUR_COLOR_MUL_OFF", "METAL_COLOR_MUL_ON"}, true},
        // colour ids not in the table: colours kept, the three _MUL_ON keywords, mask 0.
        LookCase{11, kWhite, kWhite, kWhite, Vector4(0, 0, 0, 0.75f),
                 {"BASE_COLOR_MUL_ON", "CONTOUR_COLOR_MUL_ON", "METAL_COLOR_MUL_ON"}, false}));

TEST(WeaponLooks, AnUnknownLookRowChangesNothing) {
    WeaponWorld w;
    Weapon* rifle = MakeRifle(w);
    rifle->Setup(10);
    rifle->Setup(999);
    EXPECT_EQ(rifle->WeaponMaterial()->GetColor(Weapon::BASE_COLOR), Color(1, 0, 0, 1));
    EXPECT_TRUE(rifle->GetAndGrabAccessories()[0]->IsVisible());
}

TEST(WeaponLooks, EachInstanceOwnsItsMaterial) {
    WeaponWorld w;
    Weapon* a = MakeRifle(w);
    Weapon* b = w.world.Instantiate(a->gameObject())->GetComponent<Weapon>();
    a->Setup(10);
    EXPECT_NE(a->WeaponMaterial(), b->WeaponMaterial());
    EXPECT_EQ(b->WeaponMaterial()->GetColor(Weapon::BASE_COLOR), kWhite);
}

TEST(WeaponLooks, WithoutAMaterialOnlyTheColourErrorsAreLogged) {
    WeaponWorld w;
    CapturingLogSink log;
    w.AddWeapon("Bare", 6, {{"attachType", 1}, {"meshes", {"Bare/Muzzle"}}, {"accessoriesRoot", "Bare/Acc"}}, json::object(),
                json::array({{{"name", "Acc"},
                              {"children",
                               {{{"name", "Scope"},
                                 {"components", {{{"type", "WeaponAccessory"}, {"fields", {{"type", 31}}}}}}}}}}}));
    Weapon* bare = w.world.Instantiate(korv::engine::Resources::Load<GameObject>("Prefabs/Weapons/Bare"))->GetComponent<Weapon>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bare(Clone) Material is null!"));
    EXPECT_EQ(bare->WeaponMaterial(), nullptr);
    log.Clear();
    bare->Setup(10);  // three colours exist
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>(3, "Material is null"));
    EXPECT_FALSE(bare->GetAndGrabAccessories()[0]->IsVisible());
    log.Clear();
    bare->Setup(11);  // no colour exists
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// A unit model: parts with renderers (one switched off), a part without a
// renderer, an inactive part, and two "Pad"s (the shallower one is found first).
GameObject* MakeModel(WeaponWorld& w) {
    GameObject* model = w.world.CreateGameObject("Model");
    const auto part = [&](const std::string& name, GameObject* parent, bool renderer, bool active, bool enabled) {
        GameObject* o = w.world.CreateGameObject(name);
        o->transform()->SetParent(parent->transform(), false);
        if (renderer) o->AddComponent<korv::engine::MeshRenderer>()->SetEnabled(enabled);
        o->SetActive(active);
        return o;
    };
    GameObject* arm = part("Arm", model, false, true, true);
    part("Pad", arm, true, true, true);
    part("Helmet", model, true, true, true);
    part("Cape", model, true, true, false);
    part("Hidden", model, true, false, true);
    part("Bare", model, false, true, true);
    part("Visor", model, true, true, true);
    part("Pad", model, true, true, true);
    return model;
}

std::string Shown(GameObject* model) {
    std::string out;
    for (const char* path : {"Arm/Pad", "Helmet", "Cape", "Hidden", "Visor"}) {
        const auto* r = model->transform()->Find(path)->gameObject()->GetComponent<korv::engine::Renderer>();
        out += r->enabled() ? "1" : "0";
    }
    const auto* shallowPad = model->transform()->GetChild(model->transform()->childCount() - 1)->gameObject();
    return out + (shallowPad->GetComponent<korv::engine::Renderer>()->enabled() ? "1" : "0");
}

TEST(WeaponLooks, ModelPartsAreSwitchedBreadthFirstAndUndoneInReverse) {
    WeaponWorld w;
    Weapon* rifle = MakeRifle(w);
    rifle->Setup(10);  // the scope shows: it hides "Pad" and shows "Visor"
    GameObject* model = MakeModel(w);
    EXPECT_EQ(Shown(model), "110111");
    rifle->EquipOnObject(model);
    // deep Pad untouched, Helmet off, Cape on, Hidden untouched (inactive), Visor off then on, shallow Pad off
    EXPECT_EQ(Shown(model), "101110");
    rifle->RemoveFromObject(model);
    // reverse: the scope's parts first (Visor off, Pad on), then the lists (Visor back on): as before
    EXPECT_EQ(Shown(model), "110111");
    rifle->EquipOnObject(nullptr);  // nothing without a model
}

}  // namespace
