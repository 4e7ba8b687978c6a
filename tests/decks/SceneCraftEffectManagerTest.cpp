// The forge's gates and reveal: the close callback at once or at the closing's
// end, the answer that waits for the closing, the two waits (real
// time, then game time), a restarted reveal, and the looks by rarity.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "data/tables/CardData.h"
#include "decks/DecksTypes.h"
#include "decks/SceneCraftEffectManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::SceneCraftEffectManager;
using KorvaneServer::GameData::CardData;

// The gates' bool; the closing's end (its animation event) is called by the tests.
constexpr const char* kGatesController = R"({
  "parameters": [{"name": "IsClosed", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "entry": "Idle_GatesClosed",
    "states": [{"name": "Idle_GatesClosed", "loop": true, "length": 1}, {"name": "Idle_GatesOpened", "loop": true, "length": 1}]}]})";

// A forge with one of each part it drives: gates, craft and error particles, one particle set, one
// group of looks and one body to recolor. The tests play the server and the animation: they hand
// over the answer, step the time and call the closing's end. The animator and the forge receive
// plain pointers to the controller and materials held here, so these must live as long as the
// world is stepped.
struct ForgeWorld {
    shell_test::ShellWorld shell;
    std::unique_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::FromJson(nlohmann::json::parse(kGatesController), "Gates", "gates.controller.json");
    // The tests tell these apart by address alone, so they need no content of their own.
    engine::Material defaultMaterial, errorMaterial, rareMaterial;
    SceneCraftEffectManager* forge = nullptr;
    engine::Animator* gates = nullptr;
    engine::ParticleSystem* craft = nullptr;
    engine::ParticleSystem* error = nullptr;
    engine::ParticleSystem* byDefault = nullptr;
    engine::ParticleSystem* rare = nullptr;
    engine::ParticleSystem* errorOfSet = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::GameObject* defaultObject = nullptr;
    engine::GameObject* rareObject = nullptr;
    engine::GameObject* errorObject = nullptr;
    // Counts how often the reveal's callback has run. A test that first uses RevealOnce to open
    // the gates has to allow for that one or set this back to 0.
    int reveals = 0;

    // Parents the new object to the forge, so the forge component must exist before the first
    // call. The constructor adds it ahead of the particles and looks for that reason.
    engine::GameObject* Child(const char* name) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->transform()->SetParent(forge->transform());
        return o;
    }
    engine::ParticleSystem* Particles(const char* name) { return Child(name)->AddComponent<engine::ParticleSystem>(); }

    ForgeWorld() {
        DecksTypes::Register();
        engine::GameObject* root = shell.world.CreateGameObject("Forge");
        // Kept inactive until all fields are filled. The single short step after activation lets
        // the components start before a test makes its first call.
        root->SetActive(false);
        gates = root->AddComponent<engine::Animator>();
        gates->SetController(controller.get());
        forge = root->AddComponent<SceneCraftEffectManager>();
        craft = Particles("Craft");
        error = Particles("Error");
        forge->_craftParticles = {craft};
        forge->_errorParticles = {error};
        SceneCraftEffectManager::CraftParticles set;
        set._defaultParticles = byDefault = Particles("Default");
        set._rareParticles = rare = Particles("Rare");
        set._errorParticles = errorOfSet = Particles("ErrorOfSet");
        // One set and one group of looks are enough: the lists may hold several, and the rarity
        // picks a member inside the entry.
        forge->_craftParticlesByRarity = {set};
        SceneCraftEffectManager::ObjectsToEnable objects;
        objects._defaultObject = defaultObject = Child("DefaultLook");
        objects._rareObject = rareObject = Child("RareLook");
        objects._errorObject = errorObject = Child("ErrorLook");
        forge->_objectsToEnable = {objects};
        SceneCraftEffectManager::ObjectWithRarityMaterials recolored;
        recolored._renderer = body = Child("Body")->AddComponent<engine::MeshRenderer>();
        recolored._defaultMaterial = &defaultMaterial;
        recolored._errorMaterial = &errorMaterial;
        recolored._rareMaterial = &rareMaterial;  // no Epic material
        forge->_objectsToRecolor = {recolored};
        root->SetActive(true);
        shell.world.Step(0.02f);
    }
    // Advances the world in steps of 0.05. The small margin absorbs the rounding of the repeated
    // addition, so 0.3 takes six steps and does not slip into a seventh.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) shell.world.Step(0.05f);
    }
    static CardData Card(CardData::Rarity rarity) {
        CardData card;
        card.id = 1001;
        card.rarity = rarity;
        return card;
    }
    // A whole reveal, so that the gates stand open afterwards.
    void RevealOnce(const CardData& card) {
        // Needs the gates closed. With open gates the answer would wait for the closing's event,
        // which is not sent here. Three seconds cover both waits of about a second, so the
        // callback has run on return.
        forge->PlayCraftWithCallback([this] { ++reveals; });
        forge->OnCraftDataReceived(&card, true);
        Seconds(3);
    }
};

TEST(SceneCraftEffectManager, TheCloseCallbackRunsAtOnceWhenClosedAndAtTheClosingsEndWhenOpen) {
    ForgeWorld w;
    // The reset leaves the gates closed, so CloseDoors has nothing to wait for and runs its
    // callback inside the call, with no step in between.
    w.forge->ResetEffectsAndAnimations();
    int closed = 0;
    w.forge->CloseDoors([&] { ++closed; });
    EXPECT_EQ(closed, 1) << "the gates are closed already";

    const CardData card = ForgeWorld::Card(CardData::Rarity::Rare);
    w.RevealOnce(card);
    EXPECT_EQ(w.reveals, 1);
    EXPECT_FALSE(w.forge->IsCraftReady()) << "the reveal opened the gates";

    w.forge->CloseDoors([&] { ++closed; });
    // Time alone does not finish the closing. The test's controller has no clip events, so the
    // callback stays pending until the test reports the end itself.
    w.Seconds(0.3f);
    EXPECT_EQ(closed, 1) << "still closing";
    w.forge->OnCraftAnimationReady();  // the closing's event
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(w.forge->IsCraftReady());
    // The first event used up the stored callback, so a repeated or late one must change nothing.
    w.forge->OnCraftAnimationReady();
    EXPECT_EQ(closed, 2) << "the callback runs once";
}

TEST(SceneCraftEffectManager, AnAnswerWhileClosingWaitsForTheGatesThenBothDelays) {
    ForgeWorld w;
    // Reset and a full reveal bring the gates to the open state, which is what makes the next
    // craft begin with a closing. The reveal's own callback is then taken out of the count.
    w.forge->ResetEffectsAndAnimations();
    const CardData common = ForgeWorld::Card(CardData::Rarity::Common);
    w.RevealOnce(common);
    w.reveals = 0;
    const CardData card = ForgeWorld::Card(CardData::Rarity::Rare);

    w.forge->PlayCraftWithCallback([&] { ++w.reveals; });
    // The answer arrives while the gates are still closing. It must be kept, not dropped and not
    // played at once.
    w.forge->OnCraftDataReceived(&card, true);
    w.Seconds(0.3f);
    EXPECT_FALSE(w.craft->isPlaying()) << "the forge starts once the gates have closed";
    w.forge->OnCraftAnimationReady();  // the closing's event
    w.Seconds(0.05f);
    EXPECT_TRUE(w.craft->isPlaying());
    EXPECT_TRUE(w.byDefault->isPlaying());
    EXPECT_EQ(w.body->sharedMaterial(), &w.defaultMaterial) << "the rarity's look comes after the real-time wait";
    // Counted from the closing's end, 1.05 seconds have now passed: the first wait is over and the
    // Rare look replaces the default one, but the second wait has just begun. Another second
    // brings the callback.
    w.Seconds(1.0f);
    EXPECT_EQ(w.body->sharedMaterial(), &w.rareMaterial);
    EXPECT_TRUE(w.rare->isPlaying());
    EXPECT_TRUE(w.rareObject->activeSelf());
    EXPECT_FALSE(w.defaultObject->activeSelf());
    EXPECT_EQ(w.reveals, 0);
    w.Seconds(1.0f);
    EXPECT_EQ(w.reveals, 1);
}

TEST(SceneCraftEffectManager, TimeScaleTwoHalvesOnlyTheGameWait) {
    ForgeWorld w;
    w.forge->ResetEffectsAndAnimations();
    engine::Time::SetTimeScale(2);
    const CardData card = ForgeWorld::Card(CardData::Rarity::Rare);
    w.forge->PlayCraftWithCallback([&] { ++w.reveals; });
    w.forge->OnCraftDataReceived(&card, true);
    w.Seconds(0.9f);
    EXPECT_EQ(w.body->sharedMaterial(), &w.defaultMaterial) << "the real-time second is not shortened";
    w.Seconds(0.2f);
    EXPECT_EQ(w.body->sharedMaterial(), &w.rareMaterial);
    w.Seconds(0.3f);
    EXPECT_EQ(w.reveals, 0);
    w.Seconds(0.3f);
    EXPECT_EQ(w.reveals, 1) << "one game second at scale 2";
    // The scale is shared by the whole process, so it is put back to keep later tests at normal
    // speed.
    engine::Time::SetTimeScale(1);
}

// The first answer would finish at 2.0 seconds. The second comes at 1.5 and starts both waits
// again, so at 3.0 nothing has been reported and at 3.6 the count is 1. The callback given once
// survives the restart and runs for the second answer only.
TEST(SceneCraftEffectManager, ASecondAnswerRestartsTheRevealAndAFailureTakesTheErrorLook) {
    ForgeWorld w;
    w.forge->ResetEffectsAndAnimations();
    const CardData card = ForgeWorld::Card(CardData::Rarity::Epic);
    w.forge->PlayCraftWithCallback([&] { ++w.reveals; });
    w.forge->OnCraftDataReceived(&card, true);
    w.Seconds(1.5f);
    EXPECT_FALSE(w.defaultObject->activeSelf()) << "the Epic look has no object: none is shown";
    w.forge->OnCraftDataReceived(&card, false);
    w.Seconds(1.5f);
    EXPECT_EQ(w.reveals, 0) << "the reveal began again";
    // The card is the same Epic one, so the error look follows from the failed result, which goes
    // before the rarity.
    EXPECT_EQ(w.body->sharedMaterial(), &w.errorMaterial);
    EXPECT_TRUE(w.errorObject->activeSelf());
    EXPECT_TRUE(w.error->isPlaying());
    EXPECT_TRUE(w.errorOfSet->isPlaying());
    w.Seconds(0.6f);
    EXPECT_EQ(w.reveals, 1);
}

// Calls the look's setup directly, with no waits, so the effect of one call can be read at once.
// Common has no material of its own in the set and takes the default one.
TEST(SceneCraftEffectManager, AMissingMaterialLeavesTheRenderersMaterialAndCommonTakesTheDefault) {
    ForgeWorld w;
    w.forge->ResetEffectsAndAnimations();
    const CardData common = ForgeWorld::Card(CardData::Rarity::Common);
    w.forge->SetupCardData(&common, true);
    EXPECT_EQ(w.body->sharedMaterial(), &w.defaultMaterial);
    EXPECT_TRUE(w.defaultObject->activeSelf());
    EXPECT_TRUE(w.byDefault->isPlaying());
    // A failure needs no card, so null is accepted here. It also leaves the error material on the
    // body, and the next check depends on that.
    w.forge->SetupCardData(nullptr, false);
    EXPECT_EQ(w.body->sharedMaterial(), &w.errorMaterial);
    const CardData epic = ForgeWorld::Card(CardData::Rarity::Epic);
    // With no Epic material the body keeps what it had. As that was the error material, the check
    // can tell "left alone" from "set to the default".
    w.forge->SetupCardData(&epic, true);
    EXPECT_EQ(w.body->sharedMaterial(), &w.errorMaterial) << "no Epic material";
    w.forge->ResetEffectsAndAnimations();
    EXPECT_EQ(w.body->sharedMaterial(), &w.defaultMaterial);
}

}  // namespace
