// The rage look on the main camera: the grey fade and its ramp offset, the
// change into the rage grade, the fade back (plain and after x-ray) with the
// layers, cameras and effects it restores, the cancelling of a running fade,
// the blood-and-effects camera following the main one, and the controller
// without its grayscale effect or colour grading. All on real time: the game
// time scale is 0 throughout.

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ColorGradingEffects.h"

namespace {

namespace engine = korv::engine;
using Controller = QuickTimeEventScreenEffectsController;

// Steps a scene with two cameras through the rage look and checks, after chosen numbers of frames,
// which effects are on, which lookup strips are blended and which camera draws the blood layer.
// The controller's three fades are called in the order they have in play, grey, rage grade, back,
// and also out of order or with a part left out. The fixture builds the scene, and its two flags
// remove the grayscale effect or the grading for the derived fixtures. A frame is 0.05 s, so a
// fade of 0.5 s is half done after 5 frames and over within 11.
constexpr float kFrame = 0.05f;

// A main camera with an extra effect, the grayscale effect, a colour grading
// on the level's own lookup strip and the controller; a second camera for the
// blood-and-effects layer, off.
class ScreenEffectsScene : public ::testing::Test {
protected:
    // Both flags have defaults because the test framework creates the fixture without arguments;
    // the fixtures that leave out a part pass their own values from a constructor without
    // parameters.
    explicit ScreenEffectsScene(bool withGrayscale = true, bool withGrading = true) {
        camera = world.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        mainCamera = camera->AddComponent<engine::Camera>();
        extraEffect = camera->AddComponent<engine::ImageEffect>();
        if (withGrayscale) grayscale = camera->AddComponent<engine::GrayscaleEffect>();
        if (withGrading) {
            grading = camera->AddComponent<ColorGradingEffect>();
            // The strip is set before the controller is added, as the controller keeps it as the
            // level's own look and fades back to it later. The grading itself is never handed
            // over: the controller finds it on its own.
            grading->lutTexture = &levelLut;
            grading->SetEnabled(false);
        }
        bloodCamera = world.CreateGameObject("BloodAndFX Camera")->AddComponent<engine::Camera>();
        bloodCamera->SetEnabled(false);
        controller = camera->AddComponent<Controller>();
        controller->disableEffects = {extraEffect};
        controller->grayscaleEffect = grayscale;
        controller->bloodAndFxCamera = bloodCamera;
        controller->startRampOffset = 0.2f;
        controller->rampOffset = 0.8f;
        controller->grayscaleLut = &greyLut;
        controller->qteLut = &rageLut;
        controller->whiteLut = &whiteLut;
        // The controller starts off, as it is outside the rage look; reaching the rage grade
        // switches it on and the end of the fade back switches it off.
        controller->SetEnabled(false);
        // One frame runs at normal speed so that the components can start. Game time stands still
        // from then on, so a fade that used scaled time would never move in these tests.
        world.Step(kFrame);
        engine::Time::SetTimeScale(0);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) world.Step(kFrame);
    }
    bool MainDrawsBloodLayer() const { return (mainCamera->cullingMask & BloodLayerBit()) != 0; }
    // The mask is 0 if the layer name is unknown to the project settings, and then the main camera
    // would seem never to draw the layer. The first test therefore checks that the bit exists.
    int BloodLayerBit() const { return world.settings().GetMask({Controller::BLOOD_AND_FX_LAYER}); }

    engine::World world{ClientProjectSettings()};
    // The strips are told apart by address alone, so a size of 1 x 1 is enough.
    engine::Texture2D levelLut{1, 1}, greyLut{1, 1}, rageLut{1, 1}, whiteLut{1, 1};
    engine::GameObject* camera = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::ImageEffect* extraEffect = nullptr;
    // The optional parts must start as null: the constructor assigns them only if its flag is set
    // and hands this pointer to the controller either way.
    engine::GrayscaleEffect* grayscale = nullptr;
    ColorGradingEffect* grading = nullptr;
    engine::Camera* bloodCamera = nullptr;
    Controller* controller = nullptr;
};

TEST_F(ScreenEffectsScene, TakesTheGradingsOwnLookupStripAndTheMainCameraAtCreation) {
    EXPECT_NE(BloodLayerBit(), 0) << "the client's layers name BloodAndFX";
    EXPECT_EQ(controller->colorGrading(), grading);
    EXPECT_EQ(controller->mainLut(), &levelLut);
    EXPECT_EQ(controller->mainCamera(), mainCamera);
    EXPECT_EQ(Controller::DefaultFadeCurve().Evaluate(0.25f), 0.25f) << "the initial curve is the straight line";
}

TEST_F(ScreenEffectsScene, TheGreyFadeSwitchesTheOtherEffectsOffAndMovesTheRampOffsetOnRealTime) {
    grayscale->SetEnabled(false);
    controller->GoToGrayscale(0.5f);
    EXPECT_FALSE(extraEffect->enabled());
    EXPECT_TRUE(grayscale->enabled());
    Frames(5);  // 0.25 s of 0.5
    // Half way along the straight curve the offset is 0.2 + (0.8 - 0.2) * 0.5 = 0.5.
    EXPECT_NEAR(grayscale->rampOffset, 0.5f, 1e-4f);
    EXPECT_TRUE(controller->IsFading());
    // This makes 11 frames or 0.55 s, one frame more than the fade needs, so rounding in the
    // summed steps cannot leave it unfinished. The offset still stops at 0.8.
    Frames(6);
    EXPECT_NEAR(grayscale->rampOffset, 0.8f, 1e-4f);
    EXPECT_FALSE(controller->IsFading());
    EXPECT_TRUE(grayscale->enabled()) << "the grey look stays";
    EXPECT_TRUE(MainDrawsBloodLayer()) << "the layers change only with the rage grade";
}

TEST_F(ScreenEffectsScene, FromGreyIntoTheRageGradeMovesBloodAndEffectsToTheirCamera) {
    controller->GoToGrayscale(0.5f);
    Frames(11);
    controller->GoFromGrayScaleToSaturation(0.5f);
    EXPECT_FALSE(grayscale->enabled());
    EXPECT_TRUE(grading->enabled());
    // The blend starts at 0, which shows the grey strip, so the grading takes over the grey look
    // from the effect just switched off and then moves to the rage strip at 1.
    EXPECT_EQ(grading->lutTexture, &greyLut);
    EXPECT_EQ(grading->lutBlendTexture, &rageLut);
    EXPECT_EQ(grading->blendAmount, 0);
    Frames(5);
    EXPECT_NEAR(grading->blendAmount, 0.5f, 1e-4f);
    EXPECT_TRUE(MainDrawsBloodLayer()) << "the cameras change when the grade is reached";
    Frames(6);
    // The amount is exactly 1 although 0.55 s of 0.5 have passed, so the end value is set and not
    // overshot.
    EXPECT_EQ(grading->blendAmount, 1);
    EXPECT_FALSE(MainDrawsBloodLayer());
    EXPECT_TRUE(bloodCamera->enabled());
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(extraEffect->enabled()) << "the other effects stay off during the rage look";
}

struct FadeBackCase {
    bool xray;
    bool blendsFromWhite;
};

// The fixture already derives from the framework's Test class, so only the parameter interface is
// added; TestWithParam would bring in Test a second time.
class FadeBack : public ScreenEffectsScene, public ::testing::WithParamInterface<FadeBackCase> {};

TEST_P(FadeBack, BlendsToTheLevelsGradeInAFifthOfASecondThenRestoresLayersCamerasAndEffects) {
    controller->GoToGrayscale(0.5f);
    Frames(11);
    controller->GoFromGrayScaleToSaturation(0.5f);
    Frames(11);
    controller->GoFromSaturation(GetParam().xray);
    EXPECT_EQ(grading->lutTexture, &levelLut);
    // The blend now runs from 1 down to 0, so the blend texture is the starting look. After x-ray
    // that is the white strip; otherwise both strips are the level's own and the picture does not
    // change during the fade.
    EXPECT_EQ(grading->lutBlendTexture, GetParam().blendsFromWhite ? &whiteLut : &levelLut);
    EXPECT_EQ(grading->blendAmount, 1);
    Frames(2);  // 0.1 s of 0.2
    EXPECT_NEAR(grading->blendAmount, 0.5f, 1e-4f);
    EXPECT_FALSE(MainDrawsBloodLayer());
    // Five frames in all are 0.25 s, past the 0.2 s of the fade. Layers, cameras and effects
    // change only at this end, not when the fade is called.
    Frames(3);
    EXPECT_EQ(grading->blendAmount, 0);
    EXPECT_TRUE(extraEffect->enabled());
    EXPECT_TRUE(MainDrawsBloodLayer());
    EXPECT_FALSE(bloodCamera->enabled());
    EXPECT_FALSE(controller->enabled());
}

INSTANTIATE_TEST_SUITE_P(PlainAndAfterXRay, FadeBack, ::testing::Values(FadeBackCase{false, false}, FadeBackCase{true, true}));

TEST_F(ScreenEffectsScene, AFadeBackWithoutARageLookStillRestoresEverything) {
    // The state of the rage look is set by hand, with no earlier fade. The fade back must
    // therefore switch things to fixed states and not rely on something remembered from
    // GoToGrayscale.
    extraEffect->SetEnabled(false);
    mainCamera->cullingMask &= ~BloodLayerBit();
    bloodCamera->SetEnabled(true);
    controller->SetEnabled(true);
    controller->GoFromSaturation(false);
    Frames(5);
    EXPECT_TRUE(extraEffect->enabled());
    EXPECT_TRUE(MainDrawsBloodLayer());
    EXPECT_FALSE(bloodCamera->enabled());
    EXPECT_FALSE(controller->enabled());
}

TEST_F(ScreenEffectsScene, ANewFadeCancelsTheRunningOne) {
    controller->GoToGrayscale(1);
    Frames(4);
    // After 0.2 s of a 1 s fade the offset is about 0.2 + 0.6 * 0.2 = 0.32, well short of 0.8.
    const float halfway = grayscale->rampOffset;
    controller->GoFromSaturation(false);
    // Another 1 s would have carried the first fade to its end, so an unchanged offset shows that
    // it was really stopped.
    Frames(20);
    EXPECT_EQ(grayscale->rampOffset, halfway) << "the grey fade no longer moves the ramp";
    EXPECT_FALSE(controller->IsFading());
}

TEST_F(ScreenEffectsScene, TheBloodCameraFollowsTheMainCameraWhileTheRageLookIsOn) {
    camera->transform()->SetPosition({3, 9, -4});
    Frames(1);
    EXPECT_NE(bloodCamera->gameObject()->transform()->position(), camera->transform()->position())
        << "the controller is off outside the rage look";
    controller->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(bloodCamera->gameObject()->transform()->position(), camera->transform()->position());
    EXPECT_EQ(bloodCamera->gameObject()->transform()->rotation(), camera->transform()->rotation());
}

class WithoutGrayscale : public ScreenEffectsScene {
protected:
    WithoutGrayscale() : ScreenEffectsScene(false, true) {}
};

// The grayscale effect is a precondition for all three fades: without it each call returns with no
// change, even though a grading is present.
TEST_F(WithoutGrayscale, NothingHappensAtAll) {
    controller->GoToGrayscale(0.5f);
    controller->GoFromGrayScaleToSaturation(0.5f);
    controller->GoFromSaturation(true);
    Frames(12);
    EXPECT_TRUE(extraEffect->enabled());
    EXPECT_FALSE(grading->enabled());
    EXPECT_EQ(grading->lutTexture, &levelLut);
    EXPECT_TRUE(MainDrawsBloodLayer());
    EXPECT_FALSE(bloodCamera->enabled());
}

class WithoutGrading : public ScreenEffectsScene {
protected:
    WithoutGrading() : ScreenEffectsScene(true, false) {}
};

TEST_F(WithoutGrading, TheGradeFadesSwitchOnlyLayersCamerasAndEffectsAtOnce) {
    controller->GoToGrayscale(0.5f);
    Frames(11);
    controller->GoFromGrayScaleToSaturation(0.5f);
    // With no grading there is no blend to wait for, so the switch happens inside the call. No
    // frame is stepped before these checks, nor after the fade back below.
    EXPECT_FALSE(MainDrawsBloodLayer());
    EXPECT_TRUE(bloodCamera->enabled());
    controller->GoFromSaturation(false);
    EXPECT_TRUE(extraEffect->enabled());
    EXPECT_TRUE(MainDrawsBloodLayer());
    EXPECT_FALSE(bloodCamera->enabled());
    EXPECT_EQ(controller->colorGrading(), nullptr);
}

}  // namespace
