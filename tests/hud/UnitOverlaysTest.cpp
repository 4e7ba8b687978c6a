// The unit overlays: the stats panel placed and scaled over its unit, its
// numbers counting and pulsing, the stat hidden at zero, the health bars (a
// maximum of 0 shows 0), the segmented bar's segment count, the status icons
// and the off-screen tracker's rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/ViewWorld.h"
#include "core/Preferences.h"
#include "data/tables/CardData.h"
#include "data/tables/GameParameters.h"
#include "data/tables/WeaponsDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/HealthStatValue.h"
#include "hud/HudTypes.h"
#include "hud/SegmentedHealthStatUI.h"
#include "hud/UnitStatValue.h"
#include "hud/UnitStatsUI.h"
#include "hud/UnitStatusBar.h"
#include "hud/UnitTracker.h"
#include "rules/cards/Status.h"
#include "shell/DeviceInfo.h"
#include "shell/SmoothValue.h"
#include "ui/SettingsUI.h"
#include "ui/UITypes.h"

namespace unit_overlays_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using KorvaneCommon::UI::HealthStatValue;
using KorvaneCommon::UI::SegmentedHealthStatUI;
using KorvaneCommon::UI::UnitStatsUI;
using KorvaneCommon::UI::UnitStatValue;
using KorvaneCommon::UI::UnitStatusBar;
using KorvaneCommon::UI::UnitStatusIcon;
using KorvaneCommon::UI::SettingsUI;
using KorvaneCommon::UI::UnitTracker;
using KorvaneServer::Statuses::Status;
using KorvaneServer::Statuses::StatusType;

// The frame counts below rest on this length: 15 frames are a quarter of a second, 30 are half a
// second and 40 outlast a half-second count.
constexpr float kFrame = 1.0f / 60;

// The view world with a main camera at the origin looking along +Z and a
// screen canvas; overlays come from the sample template.
struct OverlayWorld {
    view_test::ViewWorld w;
    GameObject* canvas = nullptr;
    engine::Camera* camera = nullptr;

    // The types are registered before a test loads the overlay template, whose components are
    // built from them. The device information is shared by the whole program, so it is reset here
    // and again on destruction; a case with a changed screen then leaves no answer behind for the
    // next one.
    OverlayWorld() {
        UITypes::Register();
        HudTypes::Register();
        DeviceInfo::ResetForTests();
        GameObject* c = w.world.CreateGameObject("Main Camera");
        // The tag is what makes this the main camera that the overlays look for.
        c->SetTag("MainCamera");
        camera = c->AddComponent<engine::Camera>();
        canvas = w.world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // Runs one frame before a test reads the canvas rectangle or places a unit.
        w.Frame();
    }
    ~OverlayWorld() { DeviceInfo::ResetForTests(); }

    engine::RectTransform* CanvasRect() const { return engine::AsRect(canvas->transform()); }
    // Copies the template under the canvas and binds it. The owner may be null, which one test
    // uses to set up the health bar by hand afterwards. The world owns the panel, so the pointer
    // ends with it.
    UnitStatsUI* MakePanel(Unit* owner) {
        const auto* original = engine::Resources::Load<GameObject>("Prefabs/UI/SimpleUnitStats");
        // An expectation, because GoogleTest's fatal assertions work only in functions that return
        // void.
        EXPECT_NE(original, nullptr);
        UnitStatsUI* panel = w.world.Instantiate(original->GetComponent<UnitStatsUI>(), canvas->transform());
        panel->Init(owner, CanvasRect());
        return panel;
    }
    // A unit view standing at that viewport point, 10 in front of the camera.
    Unit* ViewAt(const std::string& name, float vx, float vy) {
        Unit* view = w.MakeView(name);
        // The reverse of what the panel does when it places itself, so the viewport point given
        // here can serve as the expected position.
        view->transform()->SetPosition(camera->ViewportToWorldPoint({vx, vy, 10}));
        return view;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.Frame(kFrame);
    }
};

// ---- placement ----

TEST(UnitOverlays, APanelSitsOverItsUnitAndShrinksTowardsTheTopOfTheScreen) {
    struct Case {
        const char* name;
        float vx, vy;
        bool largerUi;
        // The scale falls evenly from 1.2 at the bottom edge to 0.7 at the top. Halfway up that is
        // 1.2 - 0.5 * 0.5 = 0.95, and with the larger interface 0.95 * 1.5 = 1.425.
        float scale;
    } cases[] = {
        {"mid height", 0.25f, 0.5f, false, 0.95f},
        {"mid height, larger UI x1.5", 0.25f, 0.5f, true, 1.425f},
        {"bottom edge", 0.75f, 0.0f, false, 1.2f},
        {"top edge", 0.5f, 1.0f, false, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so the screen set for the larger interface cannot reach the cases
        // after it through the device information.
        OverlayWorld o;
        if (c.largerUi) {
            // Set after the world's reset and before the panel is placed. The assertion makes sure
            // that these values really count as needing the larger interface; otherwise the case
            // would test nothing new.
            engine::Screen::SetResolution(1080, 1920);
            engine::Screen::SetDpi(480);
            ASSERT_TRUE(DeviceInfo::NeedIncreaseUiSize());
        }
        Unit* unit = o.ViewAt("Soldier", c.vx, c.vy);
        UnitStatsUI* panel = o.MakePanel(unit);
        // Given in each case although it should count in one only: the first case must stay at
        // 0.95 with the same multiplier.
        panel->_highDpiScaleMul = 1.5f;
        // Placing and scaling happen during a frame, not in Init.
        o.Frames(1);
        const engine::Rect canvas = o.CanvasRect()->rect();
        // On a canvas of no width, the expected x would be 0 in each case and prove nothing.
        ASSERT_GT(canvas.width, 0);
        auto* rect = engine::AsRect(panel->transform());
        EXPECT_NEAR(rect->localScale().x, c.scale, 1e-4);
        EXPECT_NEAR(rect->localScale().y, c.scale, 1e-4);
        EXPECT_FLOAT_EQ(rect->localScale().z, 1);
        // Anchored positions count from the canvas centre, so a viewport x of 0.25 becomes a
        // quarter of the width to the left of it.
        EXPECT_NEAR(rect->anchoredPosition().x, c.vx * canvas.width - canvas.width / 2, 0.05);
        EXPECT_NEAR(rect->anchoredPosition().y, c.vy * canvas.height - canvas.height / 2, 0.05);
    }
}

TEST(UnitOverlays, TheOffsetTurnsWithTheCameraAndAPanelWithoutUnitStopsPlacing) {
    OverlayWorld o;
    Unit* unit = o.ViewAt("Soldier", 0.5f, 0.5f);
    UnitStatsUI* panel = o.MakePanel(unit);
    // Turned half round about Z, the camera sees the offset's up as down.
    o.camera->transform()->SetEulerAngles({0, 0, 180});
    unit->transform()->SetPosition(o.camera->ViewportToWorldPoint({0.5f, 0.5f, 10}));
    // One unit up in world terms, which this camera sees as down. Without turning the offset, the
    // panel would land below its unit on screen.
    panel->Offset = {0, 1, 0};
    o.Frames(1);
    auto* rect = engine::AsRect(panel->transform());
    const float turned = rect->anchoredPosition().y;
    // The same placement without an offset gives the height to compare with, so no pixel value has
    // to be worked out.
    panel->Offset = {};
    o.Frames(1);
    EXPECT_GT(turned, rect->anchoredPosition().y + 1) << "camera rotation applied to the offset: it points up on screen";

    // Without an owner, the component switches itself off and so spends no frames on placing; a
    // new owner switches it on again.
    panel->SetOwner(nullptr);
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(panel->HasOwner());
    panel->SetOwner(unit);
    EXPECT_TRUE(panel->enabled());
    o.w.world.Destroy(o.camera->gameObject());
    // Gives the destroyed camera time to go and the panel a frame in which to find that it is
    // missing.
    o.Frames(2);
    EXPECT_FALSE(panel->enabled()) << "no camera any more: the placement switches itself off";
}

// ---- counting, pulse, hide at zero ----

TEST(UnitOverlays, AStatCountsToANewValueOverItsDurationAndPulses) {
    OverlayWorld o;
    Unit* unit = o.ViewAt("Soldier", 0.5f, 0.5f);
    UnitStatsUI* panel = o.MakePanel(unit);
    UnitStatValue* effort = panel->EffortStats();
    ASSERT_NE(effort, nullptr);
    // Brings the stat to a settled 10 first, so that the count below has a known start.
    effort->SetSmoothValue(10);
    o.Frames(40);
    ASSERT_EQ(effort->CurrentStringValue(), "10");
    engine::Animator* pulse = effort->GetComponent<engine::Animator>();
    ASSERT_NE(pulse, nullptr);
    // Switched off by hand, so that finding it on later can only come from the step to 7.
    pulse->SetEnabled(false);

    effort->SetSmoothValue(7);
    // The old value is already the new target while the text still counts. The next call compares
    // against it, so it must not lag behind with the text.
    EXPECT_EQ(effort->OldValue(), 7);
    EXPECT_EQ(effort->CurrentStringValue(), "10") << "the count starts from the last value";
    EXPECT_TRUE(pulse->enabled()) << "a counted step pulses";
    // Half of the half-second count is done: 10 - 3 * 0.25 / 0.5 = 8.5, which is shown as 8.
    o.Frames(15);
    EXPECT_EQ(effort->CurrentStringValue(), "8") << "a quarter second: 10 - 1.5";
    // Cut to 7, this equals the stored target, so the running count goes on undisturbed.
    effort->SetSmoothValue(7.9f);
    o.Frames(1);
    EXPECT_EQ(effort->CurrentStringValue(), "8") << "the same whole value (7.9 truncated) does not restart the count";
    // The 15th, 1 more and these 14 make 30 frames, the exact length of the count begun at 10. Had
    // the call with 7.9 begun a new count, the text could not have reached 7 by now.
    o.Frames(14);
    EXPECT_EQ(effort->CurrentStringValue(), "7") << "half a second";
    o.Frames(1);
    EXPECT_TRUE(effort->GetComponent<SmoothValue>()->IsEnd()) << "done the frame after it arrives";
    EXPECT_EQ(effort->CurrentStringValue(), "7");
}

TEST(UnitOverlays, APulseRunsThroughThreeEndsAndStopsAtTheFourth) {
    OverlayWorld o;
    UnitStatsUI* panel = o.MakePanel(o.ViewAt("Soldier", 0.5f, 0.5f));
    UnitStatValue* effort = panel->EffortStats();
    engine::Animator* pulse = effort->GetComponent<engine::Animator>();
    ASSERT_FALSE(pulse->enabled()) << "off until a value changes";
    // Called by hand in place of the animation's own end event. With the animator off, the counter
    // must not move, or the next pulse would come out shorter.
    effort->OnAnimationEnds();
    EXPECT_EQ(effort->_time_repeat_anim, 0) << "nothing while off";
    effort->PlayAnimation();
    // The animation loops, and each end merely counts until the limit is passed.
    for (int end = 1; end <= 3; ++end) {
        effort->OnAnimationEnds();
        EXPECT_TRUE(pulse->enabled()) << "end " << end;
    }
    effort->OnAnimationEnds();
    EXPECT_FALSE(pulse->enabled());
    // The counter goes back to 0 at the stop, so the next pulse has its full number of
    // repetitions.
    EXPECT_EQ(effort->_time_repeat_anim, 0);
    effort->time_repeat_anim = 0;
    effort->PlayAnimation();
    EXPECT_FALSE(pulse->enabled()) << "no repetitions: no pulse";
}

TEST(UnitOverlays, AStatHiddenAtZeroShowsAtOneAndHidesAgainAtZero) {
    OverlayWorld o;
    UnitStatsUI* panel = o.MakePanel(o.ViewAt("Soldier", 0.5f, 0.5f));
    auto* defence = panel->_defenseStat.get();
    // The template must have the hiding switched on for this stat, or the alpha checks below would
    // say nothing.
    ASSERT_TRUE(defence && defence->_isHideWhenZeroValue);
    auto* group = defence->_canvasGroup.get();
    EXPECT_EQ(group->alpha, 0) << "starts invisible";
    defence->SetSmoothValue(1);
    o.Frames(40);
    EXPECT_EQ(group->alpha, 1);
    defence->SetSmoothValue(0);
    o.Frames(40);
    EXPECT_EQ(group->alpha, 0);
    // Counts from 0 towards -2. The group has to stay invisible although the value is no longer
    // zero.
    defence->SetSmoothValue(-2);
    // Looked at after each frame, as a flicker in the middle of the count would be missed by a
    // single check at the end.
    for (int i = 0; i < 40; ++i) {
        o.Frames(1);
        ASSERT_EQ(group->alpha, 0) << "frame " << i;
    }
    // The value is the same, but with the count finished it is applied again directly, without a
    // frame. As -2 is not zero, the group now shows.
    defence->SetSmoothValue(-2);
    EXPECT_EQ(group->alpha, 1) << "asked again with the count done: only zero hides";
}

// ---- the health bars ----

TEST(UnitOverlays, BothHealthBarsShowTheShareOfTheMaximumAndZeroForAMaximumOfZero) {
    OverlayWorld o;
    // The share is health over maximum, never below zero: 5 of 10 is 0.5 and -3 of 10 is 0. A
    // maximum of 0 gives 0 even with health of 5, so no division by zero reaches the bar.
    struct Case {
        int32_t maximum, health;
        float share;
    } cases[] = {{10, 5, 0.5f}, {10, -3, 0}, {0, 5, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " of " + std::to_string(c.maximum));
        Unit* unit = o.w.MakeView("Soldier");
        unit->GetHealth()->SetHealth(c.maximum, c.health);
        // The slider bar, built by hand.
        GameObject* bar = o.w.world.CreateGameObject("Bar");
        bar->AddComponent<engine::RectTransform>();
        auto* slider = bar->AddComponent<engine::Slider>();
        GameObject* stat = o.w.world.CreateGameObject("Health");
        stat->AddComponent<engine::RectTransform>();
        stat->AddComponent<SmoothValue>();
        auto* health = stat->AddComponent<HealthStatValue>();
        // The parts are assigned before Init, as the template would have them already in place.
        health->_healthBar = slider;
        health->Init(unit, 0.5f);
        // Starts from a full bar, so that an expected 0 has to be written and cannot be just the
        // slider's starting value.
        slider->SetValue(1);
        health->OnValueChange(static_cast<float>(c.health));
        EXPECT_FLOAT_EQ(slider->value(), c.share);
        // The sample's segmented bar.
        UnitStatsUI* panel = o.MakePanel(unit);
        // The panel holds its health stat by a more general type, so the cast also checks that the
        // template carries the segmented kind.
        auto* segmented = dynamic_cast<SegmentedHealthStatUI*>(panel->_healthStat.get());
        ASSERT_NE(segmented, nullptr);
        segmented->OnValueChange(static_cast<float>(c.health));
        // This bar has no slider; its fill is drawn by a material that reads the share from this
        // property.
        EXPECT_FLOAT_EQ(segmented->_fillImage->material()->GetFloat("_Percent"), c.share);
        // The number is not limited as the share is: health of -3 leaves the bar empty but reads
        // "-3".
        EXPECT_EQ(segmented->CurrentStringValue(), std::to_string(c.health));
    }
}

TEST(UnitOverlays, HealthNeverHidesAtZeroAndTakesTheFillsAlpha) {
    OverlayWorld o;
    Unit* unit = o.w.MakeView("Soldier");
    unit->GetHealth()->SetHealth(10, 0);
    GameObject* stat = o.w.world.CreateGameObject("Health");
    stat->AddComponent<engine::RectTransform>();
    auto* group = stat->AddComponent<engine::CanvasGroup>();
    auto* health = stat->AddComponent<HealthStatValue>();
    auto* text = o.w.world.CreateGameObject("Value")->AddComponent<engine::Text>();
    auto* fill = o.w.world.CreateGameObject("Fill")->AddComponent<engine::Image>();
    // Half transparent, so the colour and alpha checks below can tell the fill's alpha from the
    // one passed in.
    fill->color = engine::Color(1, 1, 1, 0.5f);
    health->_valueText = text;
    health->_fillSliderImage = fill;
    health->_canvasGroup = group;
    // Switched on deliberately, to show that the health stat pays no heed to it.
    health->_isHideWhenZeroValue = true;
    health->Init(unit, 0.5f);
    // Set after Init, so that only the call with 0 could turn it down.
    group->alpha = 1;
    health->OnValueChange(0);
    EXPECT_EQ(group->alpha, 1) << "health ignores the hide-at-zero rule";
    EXPECT_EQ(text->text(), "0");
    // The text takes the first of the three colours, and its alpha of 1 gives way to the fill's
    // 0.5.
    health->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1), engine::Color::white(), engine::Color::black());
    EXPECT_EQ(text->color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f)) << "the colour with the fill's alpha";
    health->SetAlpha(0.5f);
    // The given alpha multiplies the fill's own instead of replacing it: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(fill->color.a, 0.25f);
}

TEST(UnitOverlays, SegmentsFollowTheMaximumHealthWithinTheLimit) {
    // These are global settings, so their values are kept and put back at the end. The test sets
    // its own, 10 health to a segment up to 100, so that the counts do not depend on the game's
    // tables.
    const int32_t step = GameParameters::segmentedHealthStep, top = GameParameters::segmentedMaxHealth;
    GameParameters::segmentedHealthStep = 10;
    GameParameters::segmentedMaxHealth = 100;
    struct Case {
        // A started segment counts as a whole one, so 35 gives 4 and 100 gives 10. Above 100 the
        // bar is a single piece, as for 101 and 200, and a maximum of 0 also gives 1. A limit of 3
        // cuts 4 down to 3, while a limit of 0 means no limit and leaves 4.
        int32_t maximum, maxSegments, steps;
    } cases[] = {{35, 11, 4}, {100, 11, 10}, {101, 11, 1}, {200, 11, 1}, {35, 3, 3}, {0, 11, 1}, {35, 0, 4}};
    {
        OverlayWorld o;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.maximum) + " with at most " + std::to_string(c.maxSegments));
            EXPECT_EQ(SegmentedHealthStatUI::SegmentsFor(c.maximum, c.maxSegments), c.steps);
            Unit* unit = o.w.MakeView("Soldier");
            unit->GetHealth()->SetHealth(c.maximum, c.maximum);
            // Made without an owner, since the segment limit has to be in place before Init counts
            // the segments.
            UnitStatsUI* panel = o.MakePanel(nullptr);
            auto* segmented = dynamic_cast<SegmentedHealthStatUI*>(panel->_healthStat.get());
            segmented->_maxSegments = c.maxSegments;
            segmented->Init(unit, 0.5f);
            engine::Material* material = segmented->_fillImage->material();
            ASSERT_NE(material, nullptr);
            // Each bar needs its own material: with a shared one, setting the steps for one unit
            // would change the bars of the others.
            EXPECT_NE(material, segmented->_segmentMaterial.get()) << "a copy of its own";
            EXPECT_FLOAT_EQ(material->GetFloat("_Steps"), static_cast<float>(c.steps));
        }
        // A bound unit tells its bar again.
        Unit* unit = o.w.MakeView("Bound");
        UnitStatsUI* panel = o.MakePanel(unit);
        auto* segmented = dynamic_cast<SegmentedHealthStatUI*>(panel->_healthStat.get());
        // Nothing is called on the bar here; binding a rules unit to the view has to reach it
        // through the listener that it registered.
        unit->SetUnit(o.w.MakeRulesUnit(1, 7), false);
        // Uses the same rule with a limit of 11, so it holds as long as the template's bar has
        // that limit.
        const int32_t expected = SegmentedHealthStatUI::SegmentsFor(unit->GetHealth()->maxHealth, 11);
        EXPECT_FLOAT_EQ(segmented->_fillImage->material()->GetFloat("_Steps"), static_cast<float>(expected));
        // Destroyed, it leaves the unit's listeners: a later binding reaches nothing gone.
        o.w.world.DestroyImmediate(panel->gameObject());
        // There is no expectation to check: the step passes if the call does not touch the
        // destroyed bar.
        unit->SetUnit(o.w.MakeRulesUnit(1, 8), false);
    }
    // The world has closed with the block above, so no overlay is left that could still read the
    // test's values.
    GameParameters::segmentedHealthStep = step;
    GameParameters::segmentedMaxHealth = top;
}

TEST(UnitOverlays, TheSidesColourTheFrameAndPickTheFillSprite) {
    OverlayWorld o;
    UnitStatsUI* panel = o.MakePanel(o.ViewAt("Soldier", 0.5f, 0.5f));
    auto* segmented = dynamic_cast<SegmentedHealthStatUI*>(panel->_healthStat.get());
    panel->SetIsEnemy(true);
    EXPECT_EQ(segmented->_staticBg->color, panel->_enemyColor);
    EXPECT_EQ(segmented->_fillImage->sprite, segmented->_enemyFillSprite);
    EXPECT_FLOAT_EQ(panel->enabledAlpha(), 0.9f);
    // Copied while the enemy colours are on. Its alpha serves again at the end as the base for the
    // half-alpha check, so both sides must leave the background with the same alpha.
    const engine::Color background = panel->_backgroundImage->color;
    // Both alphas are set to 1 for the comparison, because the background takes the side's colour
    // but need not take its alpha.
    EXPECT_EQ(engine::Color(background.r, background.g, background.b, 1), engine::Color(panel->_enemyColor.r, panel->_enemyColor.g, panel->_enemyColor.b, 1));
    panel->SetIsEnemy(false);
    EXPECT_EQ(segmented->_fillImage->sprite, segmented->_allyFillSprite);
    EXPECT_EQ(panel->EffortStats()->_valueText->color.r, panel->_allyColor.r);
    panel->SetAlpha(0.5f);
    // As with the health fill, the given alpha scales the existing one.
    EXPECT_FLOAT_EQ(panel->_backgroundImage->color.a, background.a * 0.5f);
}

// ---- status icons ----

struct StatusCards {
    // Its contents play no part here. The icons depend just on whether a card points to a weapon.
    KorvaneServer::GameData::WeaponData weapon;
    KorvaneServer::GameData::CardData heal, defence, healWithoutWeapon;
    StatusCards() {
        using Action = KorvaneServer::GameData::CardData::ActionType;
        heal.actionType = Action::Heal;
        heal.weapon = &weapon;
        defence.actionType = Action::Defence;
        defence.weapon = &weapon;
        healWithoutWeapon.actionType = Action::Heal;
    }
    // Gives a visible status that is ready to be moved into a list; the three cards share the
    // power and duration parameters so that the labels can be told apart.
    static std::unique_ptr<Status> Make(const KorvaneServer::GameData::CardData& card, int32_t power, int32_t duration) {
        auto status = std::make_unique<Status>();
        status->SetData(Status::Type::UnitStartTurn, &card, power, duration, false);
        return status;
    }
};

TEST(UnitOverlays, StatusIconsShowOnlyForStatusesWhoseCardHasAWeapon) {
    OverlayWorld o;
    UnitStatsUI* panel = o.MakePanel(o.ViewAt("Soldier", 0.5f, 0.5f));
    UnitStatusBar* bar = panel->_statusBar.get();
    ASSERT_NE(bar, nullptr);
    // Finds the bar's icon for a kind, or null if the template has none.
    auto icon = [&](StatusType kind) -> UnitStatusIcon* {
        for (const auto& i : bar->_icons)
            if (i && i->GetStatusType() == kind) return i.get();
        return nullptr;
    };
    ASSERT_TRUE(icon(StatusType::Heal) && icon(StatusType::DefenceIncrease));
    // The player's option has to be on, since otherwise the bar stays hidden and the checks on the
    // icons would say nothing.
    korv::Preferences::Current().SetInt(SettingsUI::EFFECTS_BAR_VISIBILITY, 1);
    StatusCards cards;
    UnitStatusBar::StatusList list;
    // A heal without a weapon comes first on purpose. Alone it leaves the bar empty, and later it
    // tests that the search goes on to the next heal.
    list.push_back(StatusCards::Make(cards.healWithoutWeapon, 4, 2));
    bar->RefreshEffects(&list);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "only a card without weapon";

    // Both heals would suit the same icon. The label must read 5 from this one and not 4 from the
    // one before it.
    list.push_back(StatusCards::Make(cards.heal, 5, -1));
    list.push_back(StatusCards::Make(cards.defence, 3, 2));
    bar->RefreshEffects(&list);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    UnitStatusIcon* heal = icon(StatusType::Heal);
    EXPECT_TRUE(heal->gameObject()->activeSelf());
    EXPECT_EQ(heal->_powerLabel->text(), "5") << "the weaponed heal, not the first one";
    EXPECT_FALSE(heal->_durationTimer->gameObject()->activeSelf()) << "endless";
    EXPECT_EQ(icon(StatusType::DefenceIncrease)->_durationTimer->text(), "2");
    // The bar has an icon for this kind, but without a matching status it stays off.
    EXPECT_FALSE(icon(StatusType::Burning)->gameObject()->activeSelf());

    // Stands for the unit's whole new state: a refresh replaces what was shown, so the defence
    // icon must go. The heal's timer, switched off for the endless status, has to be switched on
    // again.
    UnitStatusBar::StatusList later;
    later.push_back(StatusCards::Make(cards.heal, 1, 3));
    bar->RefreshEffects(&later);
    EXPECT_TRUE(heal->_durationTimer->gameObject()->activeSelf()) << "a duration again";
    EXPECT_EQ(heal->_durationTimer->text(), "3");
    EXPECT_FALSE(icon(StatusType::DefenceIncrease)->gameObject()->activeSelf());

    korv::Preferences::Current().SetInt(SettingsUI::EFFECTS_BAR_VISIBILITY, 0);
    bar->RefreshEffects(&later);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the option off hides it whatever the statuses";
    // On again, so that the missing list is the only reason left for hiding the bar.
    korv::Preferences::Current().SetInt(SettingsUI::EFFECTS_BAR_VISIBILITY, 1);
    bar->RefreshEffects(nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

// ---- the tracker's rule ----

TEST(UnitOverlays, TheTrackerKeepsToTheCanvasAndPointsAtTheUnit) {
    OverlayWorld o;
    GameObject* root = o.w.world.CreateGameObject("Tracker");
    root->AddComponent<engine::RectTransform>();
    auto* tracker = root->AddComponent<UnitTracker>();
    GameObject* marker = o.w.world.CreateGameObject("Marker");
    auto* markerRect = marker->AddComponent<engine::RectTransform>();
    // Half of this size is the margin kept from each edge. On the 1280 by 720 canvas the marker's
    // centre may therefore go as far as 640 - 25 = 615 across and 360 - 20 = 340 up.
    markerRect->SetSizeDelta({50, 40});
    tracker->_trackerObject = markerRect;
    // The second canvas has powers of two for its sides, so the products that should end in
    // exactly .5 do so without rounding error.
    const Vector2 screen{1280, 720}, binary{1024, 512};
    struct Case {
        const char* name;
        // The third number is the depth; a negative one means that the unit is behind the camera.
        Vector3 viewport;
        Vector2 canvas;
        Vector2 position;
        float angle;
    } cases[] = {
        {"far left at mid height: at the left edge, the arrow at 270", {-3, 0.5f, 10}, screen, {-615, 0}, 270},
        {"above, right of centre: at the top edge", {0.75f, 1.5f, 10}, screen, {320, 340}, 156.037511f},
        {"behind the camera: mirrored through the centre first", {1.4f, -0.6f, -5}, screen, {-615, 72}, 268.304239f},
        {"a half rounds down to even", {0.59814453125f, 0.5986328125f, 10}, binary, {100, 50}, 116.678959f},
        {"a half rounds up to even", {0.59912109375f, 0.5f, 10}, binary, {102, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point is taken from the centre, scaled to the canvas, clamped and rounded. The
        // viewport (0.75, 1.5) gives (320, 720) and then (320, 340). Behind the camera both signs
        // are flipped first: (1.4, -0.6) becomes (-1.4, 0.6), so x is clamped to -615 and y is 0.1
        // * 720 = 72. For the rounding cases, 100.5 goes to 100, 50.5 to 50 and 101.5 to 102.
        const Vector2 at = tracker->TrackerPosition(c.viewport, c.canvas);
        EXPECT_FLOAT_EQ(at.x, c.position.x);
        EXPECT_FLOAT_EQ(at.y, c.position.y);
        // The angle comes from the unclamped point, so the arrow aims at the unit and not along
        // the edge: (320, 720) gives about 66 degrees and 156 after the quarter turn. The wrap
        // keeps the result from going negative, though none of these cases needs it.
        float angle = UnitTracker::ArrowAngle(c.viewport, c.canvas) + 90;
        if (angle < 0) angle += 360;
        EXPECT_NEAR(angle, c.angle, 1e-3);
    }
    // No battle controller, so no current unit: hidden.
    tracker->SetVisible(true);
    // The marker was just made visible, so its being hidden afterwards must come from the update
    // in this frame.
    o.Frames(1);
    EXPECT_FALSE(tracker->IsVisible());
}

}  // namespace unit_overlays_test
