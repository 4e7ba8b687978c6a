// Light-probe tints and holograms: the manager's ids (from 1, none without a
// probe set, unknown and repeated removals change nothing), an effect
// switched off before its lifetime, applying that leaves the baked
// coefficients as they were, the point and directional contributions as
// computed; the hologram's shaders given back in renderer and slot order and
// a changed value reaching every material in the next frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/LightProbes.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "presentation/effects/AffectLightProbes.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/HoloController.h"
#include "presentation/effects/LightProbesEffectsManager.h"

namespace light_probe_and_hologram_effects_test {

namespace engine = korv::engine;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Checks two visual effects in small worlds stepped by 0.125 s. The first half joins a light-probe
// manager to a set with one probe, then follows effects from registration to removal, both by
// direct calls and through a component that registers while it is switched on. The sums an effect
// adds to a coefficient list are checked on plain arrays. The second half builds a model of two
// renderers and three materials and follows the hologram controller as it swaps shaders, restores
// them and passes on changed values. The controller acts on its fields in the next frame, so those
// tests set a field and then step.
struct ProbeWorld {
    ProbeWorld() {
        RegisterEffectsTypes();
        probes.AddProbe({0, 0, 0});
        manager = world.CreateGameObject("LightProbes")->AddComponent<LightProbesEffectsManager>();
        manager->_lightProbes = &probes;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.125f);
    }
    engine::World world;
    engine::LightProbes probes;
    LightProbesEffectsManager* manager;
};

TEST(LightProbeEffects, TheManagerGivesIdsFromOneAndIgnoresUnknownAndRepeatedRemovals) {
    ProbeWorld w;
    EXPECT_FALSE(w.manager->enabled()) << "off at creation";
    EXPECT_EQ(w.manager->CreateEffect(Color(1, 0, 0, 1), 2, {1, 0, 0}, 5), 1);
    EXPECT_EQ(w.manager->CreateEffect(Color(0, 1, 0, 1), 1, {2, 0, 0}, 5), 2);
    ASSERT_EQ(w.manager->_effects.Count(), 2u);
    EXPECT_EQ(w.manager->_effects.At(1).colorScale, 2);
    // The mark is cleared by hand so that the checks below show which removals set it again.
    w.manager->_updateProbes = false;
    for (int id : {7, -1, 0}) w.manager->DestroyEffect(id);
    EXPECT_EQ(w.manager->_effects.Count(), 2u);
    EXPECT_FALSE(w.manager->_updateProbes) << "an unknown id marks nothing";
    w.manager->DestroyEffect(1);
    EXPECT_TRUE(w.manager->_updateProbes);
    w.manager->_updateProbes = false;
    w.manager->DestroyEffect(1);
    EXPECT_FALSE(w.manager->_updateProbes) << "the second removal of an id does nothing";
    EXPECT_EQ(w.manager->_effects.Count(), 1u);
    // One effect is left, yet the next id is 3: ids come from a counter that removals do not turn
    // back, so an old id cannot hit a newer effect.
    EXPECT_EQ(w.manager->CreateEffect(Color::white(), 1, {}, 5), 3) << "ids are never given twice";

    w.manager->_lightProbes = nullptr;
    // The refusal must come before the counter moves, so no id is used up.
    EXPECT_EQ(w.manager->CreateEffect(Color::white(), 1, {}, 5), -1) << "no probe set";
    EXPECT_EQ(w.manager->_effectIdCounter, 3);
}

TEST(LightProbeEffects, ApplyingWritesTheBakedCoefficientsBackUnchanged) {
    ProbeWorld w;
    // One probe takes 27 values: nine basis functions with three colour channels each. They run
    // from 0 to 13 in steps of 0.5, so a shifted or changed value would show.
    std::vector<float> baked(27);
    for (size_t i = 0; i < baked.size(); ++i) baked[i] = 0.5f * static_cast<float>(i);
    ASSERT_TRUE(w.probes.SetCoefficients(baked));
    // The effect is 0.5 away from the probe with a size of 1, well inside its reach. The list is
    // still equal to the baked one after the frame, so this result is not due to distance.
    w.manager->CreateEffect(Color(1, 0, 0, 1), 1, {0.5f, 0, 0}, 5);
    w.manager->SetEnabled(true);
    w.Frames(1);
    EXPECT_FALSE(w.manager->_updateProbes) << "the mark is cleared";
    EXPECT_EQ(w.probes.coefficients(), baked);
}

TEST(LightProbeEffects, AnEffectSwitchedOffBeforeItsLifeEndsGoesAtOnceAndANewSwitchOnRegistersAgain) {
    ProbeWorld w;
    GameObject* flash = w.world.CreateGameObject("Flash");
    // Set before the component is added, because adding it to an active object registers the
    // effect at once with the position of that moment.
    flash->transform()->SetPosition({1, 2, 3});
    auto* affect = flash->AddComponent<AffectLightProbes>();
    EXPECT_EQ(affect->_effectId, 1);
    EXPECT_EQ(w.manager->_effects.At(1).position, Vector3(1, 2, 3));
    w.Frames(0);
    flash->SetActive(false);
    // Switching the object off removes the effect without waiting for a frame and resets the id to
    // -1, so a later switch-on registers a new effect and gets id 2.
    EXPECT_EQ(affect->_effectId, -1);
    EXPECT_EQ(w.manager->_effects.Count(), 0u);
    flash->SetActive(true);
    EXPECT_EQ(affect->_effectId, 2) << "a new id";
    // With 0.2 s to live the effect survives the first frame at 0.125 s and goes in the second at
    // 0.25 s.
    affect->lifeTime = 0.2f;
    w.Frames(1);  // 0.125 s
    EXPECT_EQ(affect->_effectId, 2);
    w.Frames(1);  // 0.25 s: past its life
    EXPECT_EQ(affect->_effectId, -1);
    EXPECT_EQ(w.manager->_effects.Count(), 0u);
}

TEST(LightProbeEffects, WithoutAProbeSetNothingIsRegistered) {
    ProbeWorld w;
    w.manager->_lightProbes = nullptr;
    auto* affect = w.world.CreateGameObject("Flash")->AddComponent<AffectLightProbes>();
    EXPECT_EQ(affect->_effectId, -1);
    EXPECT_EQ(w.manager->_effects.Count(), 0u);
}

// 2 x colour x 16 pi / 17 x each basis value, for a unit intensity.
constexpr float kScale = 2 * 2.956793f;

TEST(LightProbeEffects, APointAddsItsDirectionsBasisInsideItsRadiusOnly) {
    LightProbesEffectsManager::LightProbeEffect effect;
    effect.color = Color(1, 0.5f, 0, 1);
    effect.colorScale = 1;
    effect.size = 2;
    effect.position = Vector3(2, 0, 0);
    // The list is three longer than one probe needs. Writing at offset 3 fills 3 to 29, so the
    // first value shows whether anything lands before the offset.
    std::vector<float> coeff(30, 0.0f);
    effect.AddPoint({0, 0, 0}, coeff, 3);  // d / size = 1: too far
    EXPECT_EQ(coeff, std::vector<float>(30, 0.0f));

    effect.AddDirectional({1, 0, 0}, 1, coeff, 3);
    // The nine basis values for the direction +x. With y and z at 0, what remains is the constant,
    // the x term at index 3, the z squared term at index 6, which gives -1/3 of its factor, and
    // the x squared minus y squared term at index 8.
    const float basis[9] = {0.2820948f, 0, 0, -0.48860252f, 0, 0, 0.9461747f * (-1.0f / 3.0f), 0, 0.54627424f};
    for (int b = 0; b < 9; ++b) {
        // Each basis takes three neighbouring values, red, green and blue, so red of basis 3 is at
        // 3 + 9 = 12. Green is half of red and blue is zero, as in the effect's colour.
        EXPECT_NEAR(coeff[static_cast<size_t>(3 + 3 * b)], kScale * basis[b], 1e-5f) << "red of basis " << b;
        EXPECT_NEAR(coeff[static_cast<size_t>(3 + 3 * b + 1)], kScale * 0.5f * basis[b], 1e-5f) << "green of basis " << b;
        EXPECT_EQ(coeff[static_cast<size_t>(3 + 3 * b + 2)], 0.0f) << "blue of basis " << b;
    }
    EXPECT_EQ(coeff[0], 0.0f);
    EXPECT_EQ(coeff[29], 0.0f);

    std::vector<float> near(27, 0.0f);
    // The probe is 1 away and the size is 2, so the intensity is 1 / (1 + 25 x 0.25) = 1 / 7.25.
    // With offset 0, index 9 is the red of basis 3; its negative sign comes from the direction
    // towards the effect.
    effect.AddPoint({1, 0, 0}, near, 0);  // d / size = 0.5: intensity 1 / (1 + 25 / 4), towards +x
    EXPECT_NEAR(near[0], kScale * 0.2820948f / 7.25f, 1e-5f);
    EXPECT_NEAR(near[9], kScale * -0.48860252f / 7.25f, 1e-5f);

    // One value short of a probe. The whole call must be dropped, since a partial write would
    // leave the probe half lit.
    std::vector<float> shortList(26, 0.0f);
    effect.AddDirectional({1, 0, 0}, 1, shortList, 0);
    EXPECT_EQ(shortList, std::vector<float>(26, 0.0f)) << "27 values do not fit: nothing";
}

struct HoloWorld {
    HoloWorld() {
        RegisterEffectsTypes();
        model = world.CreateGameObject("Turret");
        // The model stays off while its parts are added, so the controller is not switched on
        // before the renderers exist beneath it.
        model->SetActive(false);
        holo = model->AddComponent<HoloController>();
        first = Part("Body", {engine::Shader::Find("Standard"), engine::Shader::Find("Unlit/Color")});
        second = Part("Barrel", {engine::Shader::Find("Unlit/Texture")});
        model->SetActive(true);
    }
    // Adds a child with one renderer and one new material per shader, in the order given. The
    // renderer gets raw pointers, so owned has to keep the materials alive for as long as the
    // model is used.
    engine::MeshRenderer* Part(const char* name, const std::vector<const engine::Shader*>& shaders) {
        GameObject* part = world.CreateGameObject(name);
        part->transform()->SetParent(model->transform(), false);
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        std::vector<engine::Material*> slots;
        for (const engine::Shader* shader : shaders) {
            owned.push_back(std::make_unique<engine::Material>(shader));
            slots.push_back(owned.back().get());
        }
        renderer->SetSharedMaterials(slots);
        return renderer;
    }
    // Lists the body's two shaders and then the barrel's one, the order in which the controller's
    // saved list is compared.
    std::vector<const engine::Shader*> Shaders() {
        std::vector<const engine::Shader*> out;
        for (engine::MeshRenderer* r : {first, second})
            for (engine::Material* m : r->materials()) out.push_back(&m->shader());
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.125f);
    }
    engine::World world;
    std::vector<std::unique_ptr<engine::Material>> owned;
    GameObject* model;
    HoloController* holo;
    engine::MeshRenderer* first;
    engine::MeshRenderer* second;
};

TEST(HologramEffects, SwitchedOffTheMaterialsGetBackTheirShadersInOrder) {
    HoloWorld w;
    const auto own = w.Shaders();
    // The first frame finds the hologram shader but changes no material, because effectOn is still
    // false.
    w.Frames(1);
    ASSERT_NE(w.holo->holoShader, nullptr);
    EXPECT_EQ(w.holo->holoShader->name, "Vyrtel/HoloShader");
    EXPECT_FALSE(w.holo->holoOn);
    // effectOn is the request and holoOn is the state, which follows in the next frame. The
    // original shaders are saved at that change, which is what makes the way back possible.
    w.holo->effectOn = true;
    w.Frames(1);
    EXPECT_TRUE(w.holo->holoOn);
    EXPECT_EQ(w.holo->originalObjetShaders, own);
    for (const engine::Shader* s : w.Shaders()) EXPECT_EQ(s, w.holo->holoShader);
    // The second slot is checked, so a controller that reached just the first material of a
    // renderer would fail.
    EXPECT_EQ(w.first->materials()[1]->GetColor("_HoloColor"), Color(0, 1, 1, 1));
    EXPECT_EQ(w.first->materials()[1]->drawnColor(), Color(0, 1, 1, 1)) << "the world pass fills with the hologram's colour";
    w.holo->effectOn = false;
    w.Frames(1);
    EXPECT_FALSE(w.holo->holoOn);
    EXPECT_EQ(w.Shaders(), own);
}

TEST(HologramEffects, AChangedValueReachesEveryMaterialInTheNextFrame) {
    HoloWorld w;
    w.holo->effectOn = true;
    w.Frames(1);
    w.holo->LineThickness = 5;
    w.holo->HologramColor = Color(1, 0, 1, 1);
    // Writing the fields does nothing by itself: until a frame runs, the materials keep the
    // thickness of 2 they got when the hologram came on.
    for (engine::MeshRenderer* r : {w.first, w.second})
        for (engine::Material* m : r->materials()) EXPECT_EQ(m->GetFloat("_HoloLineThickness"), 2);
    w.Frames(1);
    for (engine::MeshRenderer* r : {w.first, w.second})
        for (engine::Material* m : r->materials()) {
            EXPECT_EQ(m->GetFloat("_HoloLineThickness"), 5);
            EXPECT_EQ(m->GetColor("_HoloColor"), Color(1, 0, 1, 1));
        }
    // The underscored field has caught up with the public one in the same frame.
    EXPECT_EQ(w.holo->_LineThickness, 5);
}

TEST(HologramEffects, OnAtCreationTheHologramIsInPlaceBeforeTheFirstUpdate) {
    HoloWorld w;
    // Switched off again before any frame has run, so the values below are in place ahead of the
    // controller's first update.
    w.model->SetActive(false);
    w.holo->effectOn = true;
    w.holo->LineAlpha = 0.25f;
    // Captures from before the switch-on, so the message is caught whether it comes then or in the
    // first frame.
    CapturingLogSink log;
    w.model->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(w.holo->holoOn);
    EXPECT_TRUE(log.Contains("ShowHologram"));
    EXPECT_EQ(w.second->materials()[0]->GetFloat("_HoloLineAlpha"), 0.25f);
}

}  // namespace light_probe_and_hologram_effects_test
