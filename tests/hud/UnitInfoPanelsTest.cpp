// The unit information panels over the sample configuration and templates:
// which rows a unit gets (defence first, the visible statuses, the empty-list
// row, the bar's limit), their texts and durations, the panel's height, the
// bar's hold, fade-out and refill, and the placement beside an anchor.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/LocalizationUtils.h"
#include "core/Stream.h"
#include "data/tables/CardData.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "hud/BattleInfoUnitInfoPanelController.h"
#include "hud/BattlePanelsFixture.h"
#include "hud/BattleUnitInfoPanelView.h"
#include "hud/InitbarUnitInfoStatusView.h"
#include "hud/InitiativeBarUnitInfoPanelController.h"
#include "protocol/session/ServerRequest.h"
#include "rules/cards/Status.h"

namespace korvane_unit_info_panels_test {

namespace engine = korv::engine;
using battle_panels_test::BarBattle;
using KorvaneClient::BattleInfoUnitInfoPanelController;
using KorvaneClient::InfoPanelUnitData;
using KorvaneClient::InitbarUnitInfoStatusView;
using KorvaneClient::InitiativeBarUnitInfoPanelController;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::Statuses::Status;

// Status cards of three kinds: two with a look in the sample configuration, one without.
struct StatusCards {
    // The kinds are told apart by their action type alone. The last one has no entry in the sample
    // configuration and so shows what a row does without a look.
    CardData heal, fortify, healForEffort;
    StatusCards() {
        using Action = CardData::ActionType;
        heal.actionType = Action::Heal;
        fortify.actionType = Action::Defence;
        healForEffort.actionType = Action::AddHealthForEffort;
    }
};

// Unit() is the one most tests describe; the second unit is there for a refill with another unit
// and for the bar's buttons.
struct PanelBattle : BarBattle {
    PanelBattle() : BarBattle(2) {}
    ServerUnit* Unit() const { return units[0]; }
    // Gives the unit a status; the id is its place in the unit's list.
    Status* Give(const CardData& card, int32_t power, int32_t duration, bool hidden = false) {
        auto status = std::make_unique<Status>();
        // The first status gets 1, the second 2, and hidden ones count too. This stays unique only
        // while nothing is removed: with three given and one taken away, the next would be 3
        // again. None of these tests removes a status.
        status->id = static_cast<int32_t>(Unit()->GetStatuses().size()) + 1;
        status->SetData(Status::Type::UnitStartTurn, &card, power, duration, hidden);
        // Read before ownership moves to the unit; afterwards the local pointer is null.
        Status* made = status.get();
        Unit()->AddStatus(std::move(status));
        return made;
    }
    // Made without a camera, as the bar's panel stays where its parent puts it.
    std::unique_ptr<InitiativeBarUnitInfoPanelController> BarKind() {
        auto panel = std::make_unique<InitiativeBarUnitInfoPanelController>(configs->GetInitiativeBarInfoPanelConfig(),
                                                                            configs->GetUnitStatusInfoConfig());
        panel->Init(anchor->transform(), nullptr);
        return panel;
    }
    // Needs the battle panel's configuration besides the one both kinds share. The camera matters
    // only for placement beside an anchor, so the other tests leave it out, and without a parent
    // the panel goes under the fixture's anchor.
    std::unique_ptr<BattleInfoUnitInfoPanelController> BattleKind(engine::Camera* camera = nullptr,
                                                                  engine::Transform* parent = nullptr) {
        auto panel = std::make_unique<BattleInfoUnitInfoPanelController>(configs->GetInitiativeBarInfoPanelConfig(),
                                                                         configs->GetBattleInfoPanelConfig(),
                                                                         configs->GetUnitStatusInfoConfig());
        panel->Init(parent ? parent : anchor->transform(), camera);
        return panel;
    }
    StatusCards cards;
};

// The rows' descriptions, in order ("-" for a hidden text).
std::vector<std::string> RowTexts(const InitiativeBarUnitInfoPanelController& panel) {
    std::vector<std::string> out;
    for (const auto& row : panel.StatusItems()) {
        const engine::Text* text = row->StatusText();
        // Looks at the text's own active flag and not at the whole hierarchy, because a panel is
        // still inactive when its rows are read straight after filling. A missing text also gives
        // "-", so it cannot be mistaken for an empty string.
        out.push_back(text && text->gameObject()->activeSelf() ? text->text() : "-");
    }
    return out;
}

// Expected texts go through the localization too, so the tests hold for whatever wording is
// loaded.
std::string Localized(const std::string& key, const std::string& value) {
    return LocalizationUtils::LocalizeText(key, {value});
}

// One unit's state and the number of rows each kind of panel must make of it. The two counts part
// once the rows exceed the bar's limit.
struct RowsCase {
    const char* name;
    int defence;
    int statuses;  // visible heal statuses of power 1, 2, ...
    // Adds a hidden status ahead of the visible ones, which must neither get a row nor use up part
    // of the limit.
    bool oneHidden;
    size_t barRows, battleRows;
};

class UnitInfoRowsTest : public testing::TestWithParam<RowsCase> {};

// Builds the full list of texts by the rules and compares the battle panel with all of it and the
// bar's panel with its beginning. With defence 3 and five statuses that is six texts; the bar
// keeps the defence and the heals of power 1 and 2.
TEST_P(UnitInfoRowsTest, DefenceComesFirstThenTheVisibleStatusesWithinTheBarsLimit) {
    const RowsCase& c = GetParam();
    PanelBattle b;
    b.Unit()->defencePoints = c.defence;
    // A power of 99 appears in no expected text, so a leaked hidden status would show itself by
    // its number.
    if (c.oneHidden) b.Give(b.cards.heal, 99, 2, true);
    for (int i = 0; i < c.statuses; ++i) b.Give(b.cards.heal, i + 1, 2);
    std::vector<std::string> expected;
    if (c.defence > 0) expected.push_back(Localized("status_description_defence", std::to_string(c.defence)));
    for (int i = 0; i < c.statuses; ++i) expected.push_back(Localized("status_description_heal", std::to_string(i + 1)));
    // A unit with nothing to show gets one row saying so, which is why the expected counts are 1
    // and not 0 for such units.
    if (expected.empty()) expected.push_back(LocalizationUtils::LocalizeText("no_active_statuses_text"));

    auto bar = b.BarKind();
    bar->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, nullptr));
    // Has to stop the test on a mismatch, since the next line cuts the expected list at this
    // count.
    ASSERT_EQ(bar->StatusItems().size(), c.barRows);
    EXPECT_EQ(RowTexts(*bar), std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(c.barRows)));
    EXPECT_FALSE(bar->UnitInfoPanelView()->gameObject()->activeSelf()) << "filled but not yet shown";

    auto battle = b.BattleKind();
    battle->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, nullptr));
    EXPECT_EQ(battle->StatusItems().size(), c.battleRows);
    // The whole list without a cut: the battle panel does not apply the bar's limit.
    EXPECT_EQ(RowTexts(*battle), expected);
}

// The sample limit is 3.
INSTANTIATE_TEST_SUITE_P(Units, UnitInfoRowsTest,
                         testing::Values(RowsCase{"none", 0, 0, false, 1, 1}, RowsCase{"defenceOnly", 4, 0, false, 1, 1},
                                         RowsCase{"hiddenOnly", 0, 0, true, 1, 1},
                                         RowsCase{"defenceAndFive", 3, 5, true, 3, 6},
                                         RowsCase{"twoStatuses", 0, 2, false, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitInfoPanelsTest, RowsShowTheirKindsLookAndDurationAndTheEmptyRowHidesItsBackground) {
    PanelBattle b;
    b.Give(b.cards.heal, 5, -1);
    // A defence status is not the same as defence points. It gets an ordinary row in its place in
    // the list, and no extra row appears at the top.
    b.Give(b.cards.fortify, 2, 3);
    b.Give(b.cards.healForEffort, 1, 2);
    auto battle = b.BattleKind();
    battle->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, nullptr));
    // Guards the three references below, which index straight into the rows.
    ASSERT_EQ(battle->StatusItems().size(), 3u);
    InitbarUnitInfoStatusView& endless = *battle->StatusItems()[0];
    InitbarUnitInfoStatusView& timed = *battle->StatusItems()[1];
    InitbarUnitInfoStatusView& unknown = *battle->StatusItems()[2];
    EXPECT_FALSE(endless.StatusDurationText()->gameObject()->activeSelf()) << "an endless status has no duration";
    EXPECT_TRUE(timed.StatusDurationText()->gameObject()->activeSelf());
    EXPECT_EQ(timed.StatusDurationText()->text(), "3");
    const auto* statusLooks = b.configs->GetUnitStatusInfoConfig();
    // The colour is optional in the configuration, so the expectation follows what the
    // configuration says and does not assume a border.
    const auto border = statusLooks->StatusBorderColor(KorvaneServer::Statuses::StatusType::Heal);
    EXPECT_EQ(endless.PositiveNegativeBorder()->gameObject()->activeSelf(), border.has_value());
    // A kind without an entry: no border, no text, still a row.
    EXPECT_FALSE(unknown.PositiveNegativeBorder()->gameObject()->activeSelf());
    EXPECT_FALSE(unknown.StatusIcon()->gameObject()->activeSelf());
    EXPECT_FALSE(unknown.StatusText()->gameObject()->activeSelf());

    // A separate battle whose unit has neither defence nor statuses, to get the empty-list row.
    PanelBattle bare;
    auto empty = bare.BarKind();
    empty->SetupUnitInfo(InfoPanelUnitData(bare.Unit(), nullptr, nullptr));
    ASSERT_EQ(empty->StatusItems().size(), 1u);
    EXPECT_FALSE(empty->StatusItems()[0]->StatusTextBg()->activeSelf());
    EXPECT_FALSE(empty->StatusItems()[0]->StatusDurationText()->gameObject()->activeSelf());
    // Its text stays on screen without the background behind it.
    empty->Show(false);
    const engine::Text* emptyText = empty->StatusItems()[0]->StatusText();
    // Being active in the hierarchy needs each parent to be active as well. That is why the panel
    // is shown first, and it also proves that the text does not sit under the background that was
    // switched off.
    EXPECT_TRUE(emptyText->gameObject()->activeInHierarchy());
    EXPECT_EQ(emptyText->text(), LocalizationUtils::LocalizeText("no_active_statuses_text"));
    // The second argument given to the panel's data was null, so the portrait is switched off and
    // leaves no blank image.
    EXPECT_FALSE(empty->UnitInfoPanelView()->UnitPortrait()->gameObject()->activeSelf()) << "no portrait sprite";
}

TEST(UnitInfoPanelsTest, TheMainHeroShowsTheSelectedArmoursIconAndAnOrdinaryUnitNone) {
    PanelBattle b;
    // Two entries share index 2, so the test can tell that the first match wins. The differently
    // named fractured icon shows which of the two fields is read.
    const std::string icons = R"({"type": "ArmorIconData", "fields": {"_icons": [
                             {"IconIndex": 2, "Icon": "first_scout", "FracturedIcon": "broken_scout"},
                             {"IconIndex": 2, "Icon": "second_scout", "FracturedIcon": ""}]}})";
    // Written before a panel is made, so that the file is there when the icons are looked up.
    korv::WriteAllBytes(b.dir.File("res/ArmorIcons.asset.json"),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(icons.data()), icons.size()));
    auto account = std::make_unique<KorvaneServer::GameData::AccountData>();
    account->selectedArmor = KorvaneServer::GameData::AccountData::ArmorType::Scout;
    // The account is shared by the whole test program from here on, so it has to be taken away
    // again at the end.
    KorvaneServer::ServerRequest::SetAccount(std::move(account));
    struct Case {
        KorvaneServer::GameData::AccountData::PlayerUnits type;
        bool shown;
    };
    // The account stays the same in both rounds and only the unit's type changes. Each round makes
    // a new panel, so an icon left from the hero cannot show for the ordinary unit.
    for (const Case& c : {Case{KorvaneServer::GameData::AccountData::PlayerUnits::Hero, true},
                          Case{KorvaneServer::GameData::AccountData::PlayerUnits::None, false}}) {
        b.Unit()->playerUnitType = c.type;
        auto panel = b.BarKind();
        panel->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, nullptr));
        const engine::Image* icon = panel->UnitInfoPanelView()->ClassIcon();
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(icon->sprite, "first_scout") << "the first entry's normal icon";
        }
    }
    // Later tests would otherwise find this account. The checks above are all expectations, which
    // do not leave the test early, so this line is reached even when one fails.
    KorvaneServer::ServerRequest::SetAccount(nullptr);
}

TEST(UnitInfoPanelsTest, ThePanelIsAsTallAsItsRowsOrItsPortraitFramePlusTwenty) {
    PanelBattle b;
    auto panel = b.BattleKind();
    const engine::RectTransform* frame = panel->UnitInfoPanelView()->PortraitFrameRectTransform();
    const auto* rowTemplate = b.configs->GetInitiativeBarInfoPanelConfig()->InfoPanelStatusPrefab();
    // Measured from the row template itself, so a change to the template changes the expectation
    // with it.
    const float rowHeight = rowTemplate->GetComponent<engine::RectTransform>()->rect().height;
    const auto* group = panel->UnitInfoPanelView()->EffectsContainer()->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    ASSERT_TRUE(frame && group);
    // No statuses still make one row, the empty-list one, and so no gap; six statuses make six
    // rows with five gaps.
    for (int statuses : {0, 6}) {
        // A new battle for each count, so that statuses do not pile up on one unit.
        PanelBattle fresh;
        for (int i = 0; i < statuses; ++i) fresh.Give(fresh.cards.heal, i + 1, 2);
        auto filled = fresh.BattleKind();
        filled->SetupUnitInfo(InfoPanelUnitData(fresh.Unit(), nullptr, nullptr));
        const int rows = static_cast<int>(filled->StatusItems().size());
        // Spacing lies between rows, hence one less than their number. With rows of 40, padding of
        // 5 and 5 and spacing of 2, six rows would give 240 + 10 + 10 = 260.
        const float list = rowHeight * static_cast<float>(rows) + static_cast<float>(group->padding.top + group->padding.bottom) +
                           group->spacing * static_cast<float>(rows - 1);
        // The taller of list and portrait frame counts, and the 20 is added after that choice, so
        // the frame gets the margin too.
        EXPECT_FLOAT_EQ(filled->PanelHeight(), std::max(list, frame->rect().height) + 20) << statuses << " statuses";
    }
}

TEST(UnitInfoPanelsTest, AHoldShowsThePanelAndARefillDuringItsFadeOutKeepsIt) {
    PanelBattle b;
    auto panel = b.BarKind();
    const auto* config = b.configs->GetInitiativeBarInfoPanelConfig();
    engine::GameObject* view = panel->UnitInfoPanelView()->gameObject();
    engine::CanvasGroup* group = panel->UnitInfoPanelView()->CanvasGroup();
    panel->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, nullptr));
    panel->Show(true);
    EXPECT_TRUE(view->activeSelf());
    // The show duration in frames at 60 a second, with two to spare for the cast's lost fraction
    // and the tween's last step.
    b.Step(static_cast<int>(config->ShowHideUnitInfoPanelDuration() * 60) + 2);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    // Hiding takes the waiting time and then the fade, so both belong to the span after which the
    // panel would be gone.
    const int fadeFrames = static_cast<int>((config->UnitInfoHidingDelay() + config->ShowHideUnitInfoPanelDuration()) * 60);
    panel->Hide();
    // Stops about halfway, while the hide is still under way and can be interrupted.
    b.Step(fadeFrames / 2 + 1);
    EXPECT_TRUE(view->activeSelf()) << "still fading";
    // Held again: filled afresh and kept past the old fade's end.
    panel->SetupUnitInfo(InfoPanelUnitData(b.units[1], nullptr, nullptr));
    panel->Show(false);
    // Half the span had already passed, so a full one more goes well beyond the moment when the
    // old hide would have ended. Had it not been cancelled, it would have switched the panel off
    // or emptied it by now.
    b.Step(fadeFrames);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(panel->IsCleared());

    panel->Hide();
    // The same hide without an interruption, to show that it does end: the view goes inactive and
    // the rows are dropped.
    b.Step(fadeFrames + 3);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_TRUE(panel->IsCleared());
    EXPECT_TRUE(panel->StatusItems().empty());
}

TEST(UnitInfoPanelsTest, TheBarsPanelFillsOnAHeldButtonAndNeverMoves) {
    PanelBattle b;
    engine::GameObject* infoAnchor = b.world.CreateGameObject("InfoAnchor");
    infoAnchor->AddComponent<engine::RectTransform>();
    infoAnchor->transform()->SetParent(b.anchor->transform(), false);
    // The bar gets its units first and its information panel second.
    b.bar->Init(b.units);
    b.bar->InitUnitInfoPanel(infoAnchor->transform(), nullptr);
    b.Step(2);
    engine::GameObject* panel = nullptr;
    // The bar makes the panel itself under the anchor, so the test finds it by its view component.
    // Children are walked by index, which also reaches one that is inactive.
    for (int i = 0; i < infoAnchor->transform()->childCount(); ++i)
        if (infoAnchor->transform()->GetChild(i)->gameObject()->GetComponent<KorvaneClient::BattleUnitInfoPanelView>())
            panel = infoAnchor->transform()->GetChild(i)->gameObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    const engine::Vector3 before = panel->transform()->position();
    // The first button of the second unit. The press goes through the button's view, so the whole
    // path from pointer to panel is covered.
    auto* view = b.Buttons(b.units[1])[0]->BarButtonView();
    engine::PointerEventData data;
    view->OnPointerDown(data);
    // Sixty steps of 0.05 make 3 seconds, enough for the hold and for the panel to appear.
    for (int i = 0; i < 60; ++i) b.world.Step(0.05f);
    EXPECT_TRUE(panel->activeSelf()) << "shown once the hold lasted";
    // The held button has its own place on the bar, but the panel stays at its anchor.
    EXPECT_EQ(panel->transform()->position(), before);
    view->OnPointerUp(data);
    // Another 3 seconds, for the delay before hiding and the fade after it.
    for (int i = 0; i < 60; ++i) b.world.Step(0.05f);
    EXPECT_FALSE(panel->activeSelf());
}

struct PlaceCase {
    float anchorX;  // screen pixels; negative: that far in from the right edge
    // Whether the panel has to give way because it would come too close to the right edge.
    bool movedLeft;
};

class UnitInfoPlacementTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(UnitInfoPlacementTest, APanelNearTheRightEdgeKeepsTwentyPixelsOffIt) {
    PanelBattle b;
    // On a screen 1280 wide, -50 becomes 1230, so the case stays near the edge at another width
    // too.
    const float anchorX = GetParam().anchorX >= 0 ? GetParam().anchorX
                                                  : static_cast<float>(engine::Screen::width()) + GetParam().anchorX;
    engine::GameObject* cameraObject = b.world.CreateGameObject("UiCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the screen's height makes one world unit equal one pixel, so panel sizes and screen
    // positions can be compared directly.
    camera->orthographicSize = static_cast<float>(engine::Screen::height()) / 2;
    // Centred on half the screen, so that world x and y equal screen x and y as well.
    cameraObject->transform()->SetPosition({static_cast<float>(engine::Screen::width()) / 2,
                                            static_cast<float>(engine::Screen::height()) / 2, -10});
    engine::GameObject* spot = b.world.CreateGameObject("Spot");
    auto* spotRect = spot->AddComponent<engine::RectTransform>();
    // A depth of 10 from a camera at -10 puts the spot on the plane z = 0, where the interface
    // stands.
    spot->transform()->SetPosition(camera->ScreenToWorldPoint({anchorX, 200, 10}));
    // A 300-pixel column, as in the battle information panel.
    engine::GameObject* column = b.world.CreateGameObject("Column");
    auto* columnRect = column->AddComponent<engine::RectTransform>();
    columnRect->SetAnchorMin({0, 1});
    columnRect->SetAnchorMax({0, 1});
    // Both anchors are the same corner, so the size delta is the column's actual size.
    columnRect->SetSizeDelta({300, 500});
    column->transform()->SetParent(b.anchor->transform(), false);
    auto panel = b.BattleKind(camera, column->transform());
    panel->SetupUnitInfo(InfoPanelUnitData(b.Unit(), nullptr, spotRect));
    // The width is measured from the corners on screen and not from the rectangle, so scaling by
    // the parents is included.
    const auto corners = panel->UnitInfoPanelView()->RectTransform()->GetWorldCorners();
    float left = 1e9f, right = -1e9f;
    for (const auto& corner : corners) {
        left = std::min(left, camera->WorldToScreenPoint(corner).x);
        right = std::max(right, camera->WorldToScreenPoint(corner).x);
    }
    // The panel's own position in pixels, the value both cases compare.
    const float screenX = camera->WorldToScreenPoint(panel->UnitInfoPanelView()->transform()->position()).x;
    if (GetParam().movedLeft) {
        // With a screen of 1280 and a panel 300 wide that is 1280 - 300 - 20 = 960, whatever the
        // anchor's exact place near the edge.
        EXPECT_NEAR(screenX, static_cast<float>(engine::Screen::width()) - (right - left) - 20, 0.5f);
    } else {
        // Enough room: the panel takes over the anchor's x unchanged.
        EXPECT_NEAR(screenX, anchorX, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, UnitInfoPlacementTest, testing::Values(PlaceCase{100, false}, PlaceCase{-50, true}));

}  // namespace korvane_unit_info_panels_test
