// The older message window, equipment slot and message box.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/AdsService.h"
#include "core/Files.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/WeaponsDB.h"
#include "engine/oldui/OldTweens.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/EquipSlotUI.h"
#include "legacy/widgets/GameMessageUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/MessageBox.h"
#include "rules/units/ServerUnit.h"
#include "shell/HardwareButtonController.h"
#include "support/TempDir.h"
#include "ui/MessageBox.h"

namespace {

using namespace legacy_test;
using KorvaneServer::GameData::CardData;

// ---- the message window ----

class OlderMessageWindowTest : public ::testing::Test {
protected:
    OlderMessageWindowTest() {
        engine::GameObject* o = Child(w.world, nullptr, "MessageWindow");
        // The window is wired on an object that is switched off, and this constructor never
        // switches it on: the test shows the window through SetEnabled(true, true).
        o->SetActive(false);
        window = o->AddComponent<::GameMessageUI>();
        window->nameLabel = Child(w.world, o, "Name")->AddComponent<engine::UILabel>();
        window->textLabel = Child(w.world, o, "Text")->AddComponent<engine::UILabel>();
        window->portrait = Child(w.world, o, "Portrait")->AddComponent<engine::UITexture>();
        window->background = Child(w.world, o, "Background")->AddComponent<engine::UISprite>();
        // The fade sits on the background's own object. It reports its end by method name, so the
        // string below must stay equal to the name of the window's method: the compiler does not
        // check it.
        fade = window->background->gameObject()->AddComponent<engine::TweenAlpha>();
        fade->from = 0;
        fade->duration = 0.2f;
        fade->finishCallbacks.emplace_back(window, "OnEndAnimateBackground");
        // Left switched off so that the fade does not start before the window asks for it.
        fade->SetEnabled(false);
    }
    // Both labels must be active for this to be true. It reads their own flags, so the answer does
    // not say whether the window above them is active.
    bool LabelsShown() const { return window->nameLabel->gameObject()->activeSelf() && window->textLabel->gameObject()->activeSelf(); }
    // Declared before the pointers below: the world has to exist when the constructor body makes
    // objects in it.
    LegacyWorld w;
    ::GameMessageUI* window = nullptr;
    engine::TweenAlpha* fade = nullptr;
};

TEST_F(OlderMessageWindowTest, TheFirstMessagesLabelsWaitForTheFadeAndTheBackKeyClosesIt) {
    // Both arguments are localization keys, not finished text: LegacyWorld maps "caption" to
    // "Play" and "button_ok" to "OK".
    window->SetNameAndText("caption", "button_ok");
    window->SetEnabled(true, true);
    EXPECT_EQ(window->nameLabel->text, "Play");
    EXPECT_EQ(window->textLabel->text, "OK");
    EXPECT_FALSE(LabelsShown());
    EXPECT_TRUE(window->IsAnimate());
    // Twelve steps of 0.02 s make 0.24 s, a little more than the fade's 0.2 s, so the finish
    // callback has run by the time the labels are checked.
    for (int i = 0; i < 12; ++i) w.world.Step(0.02f);
    EXPECT_TRUE(LabelsShown()) << "the fade's finish called OnEndAnimateBackground";
    EXPECT_FALSE(window->IsAnimate());
    // The second showing is ended by hand, with no world step in between: EndAnimation itself must
    // bring the fade to factor 1 and show the labels. The index checked below is 2 after two calls
    // of SetEnabled(true, true) and a single SetNameAndText.
    window->SetEnabled(true, true);
    window->EndAnimation();
    EXPECT_TRUE(LabelsShown()) << "cut short";
    EXPECT_EQ(fade->tweenFactor(), 1);
    EXPECT_EQ(window->MessageIndex(), 2);
    // An ASSERT rather than an EXPECT, since the next line dereferences the instance.
    // HandleEscapeEvent returns true when the press was taken, here by the open window, which
    // closes.
    ASSERT_NE(HardwareButtonController::Instance(), nullptr);
    EXPECT_TRUE(HardwareButtonController::Instance()->HandleEscapeEvent());
    EXPECT_FALSE(window->IsEnabled());
}

TEST_F(OlderMessageWindowTest, PortraitsComeFromTheMessageWindowFolderAndAMissingOneKeepsTheShownOne) {
    korv::test::TempDir resources, data;
    const std::filesystem::path folder = resources.Path() / "Textures" / "Message window";
    std::filesystem::create_directories(folder);
    engine::PixelFrame frame;
    frame.width = 4;
    frame.height = 2;
    // One value for each pixel, 4 x 2 = 8, each with full alpha in the top byte. The list has to
    // grow with width and height if the picture is made larger.
    frame.argb.assign(8, 0xFF3366CCu);
    const std::vector<uint8_t> png = engine::EncodePng(frame);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before GetPortrait reads it.
    std::ofstream(folder / "Hero.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Portraits are looked for under the first of these folders. The scope is declared after both
    // temporary directories, so it ends before they do.
    korv::Files::ScopedFolders folders{resources.Path().string(), data.Path().string()};
    engine::Texture2D* hero = ::GameMessageUI::GetPortrait("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width(), 4);
    EXPECT_EQ(::GameMessageUI::GetPortrait("Nobody"), nullptr);
    // The comparison is between pointers: the window must show the very texture that GetPortrait
    // returned above, not a second one read from the same file.
    window->SetPortrait("Hero");
    EXPECT_EQ(window->portrait->mainTexture(), hero);
    window->SetPortrait("Nobody");
    EXPECT_EQ(window->portrait->mainTexture(), hero) << "kept";
}

// ---- the equipment slot ----

class OlderEquipSlotTest : public ::testing::Test {
protected:
    // Builds a rules unit from a minimal table row, the unit on screen that is bound to it, and a
    // slot for each hand. Equipment is written into the rules unit later, and the slots read it
    // through the unit when UpdateEquip is called.
    OlderEquipSlotTest() {
        KorvaneServer::GameData::UnitData row;
        row.id = 1;
        row.health = 10;
        row.size = 1;
        row.maxHealthCoeff2 = 1;
        rules = std::make_unique<KorvaneServer::ServerUnit>(0, 1, row, 1, nullptr, 0, KorvaneServer::ServerUnit::DECK_FROM_LIST_ID);
        engine::GameObject* o = Child(w.world, nullptr, "Soldier");
        o->SetActive(false);
        o->AddComponent<Health>();
        unit = o->AddComponent<Unit>();
        o->SetActive(true);
        unit->SetUnit(rules.get(), true);
        left = MakeSlot("Left", 0, EquipSlotUI::EquipSlotHand::Left);
        right = MakeSlot("Right", 1, EquipSlotUI::EquipSlotHand::Right);
        // The link runs from right to left only. The right slot needs it to find out that a
        // two-handed weapon in the left one covers it.
        right->neighborSlot = left;
        // Joined to the slots' "ammo_" prefix this gives the sprite name "ammo_2". The cards made
        // by Equip all share this weapon.
        weapon.ammoType = 2;
    }
    // Gives the normal and the big look the same set of parts, so that either can be filled by
    // UpdateEquip. The object stays off until the looks are wired. The loop runs over pointers
    // because it must fill the slot's own looks, not copies.
    EquipSlotUI* MakeSlot(const std::string& name, int index, EquipSlotUI::EquipSlotHand hand) {
        engine::GameObject* o = Child(w.world, nullptr, name);
        o->SetActive(false);
        o->AddComponent<engine::UIButtonMessage>();
        auto* slot = o->AddComponent<EquipSlotUI>();
        slot->index = index;
        slot->hand = hand;
        slot->ammoTypePrefix = "ammo_";
        for (EquipSlotUI::EquipSlotVisual* look : {&slot->normalSlot, &slot->bigSlot}) {
            engine::GameObject* root = Child(w.world, o, "Look");
            look->root = root;
            look->icon = Child(w.world, root, "Icon")->AddComponent<engine::UITexture>();
            look->iconBack = Child(w.world, root, "IconBack")->AddComponent<engine::UISprite>();
            look->normalBorder = Child(w.world, root, "Border");
            look->highlightedBorder = Child(w.world, root, "Highlight");
            look->dimmer = Child(w.world, root, "Dimmer");
            look->ammoPanel = Child(w.world, root, "Ammo");
            // The count is a sprite, not a text: three shots left are shown by the sprite named
            // "3".
            look->ammoLabel = Child(w.world, look->ammoPanel.get(), "Count")->AddComponent<engine::UISprite>();
            look->ammoType = Child(w.world, look->ammoPanel.get(), "Type")->AddComponent<engine::UISprite>();
            look->rageFire = Child(w.world, root, "Fire");
        }
        o->SetActive(true);
        return slot;
    }
    // Puts a new card into the given place of the rules unit, replacing the pointer to any card
    // already there. The capacity belongs to the card and the shots left to the place: capacity 3
    // with 0 shots shows "0", while capacity 0 hides the ammunition panel. Slots change only at
    // their next UpdateEquip.
    CardData& Equip(int slot, CardData::HandType hand, int capacity, int shots, CardData::Type type = CardData::Type::Equip) {
        CardData& card = cards.emplace_back();
        card.type = type;
        card.handType = hand;
        card.ammoCapacity = capacity;
        card.weapon = &weapon;
        rules->GetEquipment()[static_cast<size_t>(slot)].card = &card;
        rules->GetEquipment()[static_cast<size_t>(slot)].ammoCapacity = shots;
        return card;
    }
    LegacyWorld w;
    std::unique_ptr<KorvaneServer::ServerUnit> rules;
    Unit* unit = nullptr;
    EquipSlotUI* left = nullptr;
    EquipSlotUI* right = nullptr;
    KorvaneServer::GameData::WeaponData weapon;
    // A deque, because the equipment holds pointers to these cards and adding at the end of a
    // deque leaves the existing elements where they are. A vector could move them.
    std::deque<CardData> cards;
};

TEST_F(OlderEquipSlotTest, AWeaponShowsItsShotsAndTypeAndAnEmptyActiveEquipmentIsDimmed) {
    Equip(0, CardData::HandType::OneHanded, 3, 3);
    left->UpdateEquip(unit);
    // Points at a member of the slot, so it stays valid through the later updates, which keep to
    // the normal look because neither card is two-handed.
    const EquipSlotUI::EquipSlotVisual* look = left->CurrentSlot();
    EXPECT_EQ(look, &left->normalSlot);
    EXPECT_TRUE(look->ammoPanel->activeSelf());
    EXPECT_EQ(look->ammoLabel->spriteName, "3");
    EXPECT_EQ(look->ammoType->spriteName, "ammo_2");
    EXPECT_FALSE(look->dimmer->activeSelf());
    EXPECT_FALSE(look->icon->gameObject()->activeSelf()) << "a card without a picture";
    Equip(0, CardData::HandType::OneHanded, 3, 0, CardData::Type::ActiveEquip);
    left->UpdateEquip(unit);
    EXPECT_EQ(look->ammoLabel->spriteName, "0");
    EXPECT_TRUE(look->dimmer->activeSelf()) << "no shots left, although enabled";
    // Dimming and clicking are separate: the slot without shots is dimmed yet its button message
    // stays enabled, and only the empty slot below loses it.
    EXPECT_TRUE(left->GetComponent<engine::UIButtonMessage>()->enabled());
    rules->GetEquipment()[0].card = nullptr;
    left->UpdateEquip(unit);
    EXPECT_FALSE(look->ammoPanel->activeSelf());
    EXPECT_FALSE(left->GetComponent<engine::UIButtonMessage>()->enabled());
}

TEST_F(OlderEquipSlotTest, ATwoHandedWeaponTakesTheBigLookAndHidesTheNeighbour) {
    Equip(0, CardData::HandType::TwoHanded, 0, 0);
    Equip(1, CardData::HandType::OneHanded, 2, 2);
    left->UpdateEquip(unit);
    EXPECT_TRUE(left->bigSlot.root->activeSelf());
    EXPECT_FALSE(left->normalSlot.root->activeSelf());
    EXPECT_FALSE(left->CurrentSlot()->ammoPanel->activeSelf()) << "no ammunition capacity";
    // The right slot holds a one-handed card of its own, so it is hidden because of its neighbour
    // and not for lack of equipment.
    right->UpdateEquip(unit);
    EXPECT_FALSE(right->gameObject()->activeSelf()) << "covered, whatever it holds";
    left->UpdateEquip(nullptr);
    EXPECT_FALSE(left->gameObject()->activeSelf());
}

TEST_F(OlderEquipSlotTest, ACardHighlightsTheSlotsOfItsHands) {
    // Cards for no hand, one hand or two hands light both slots, cards tied to one hand light that
    // slot alone, and a pair lights neither. The left slot is also checked for showing exactly one
    // of its two borders.
    const struct {
        CardData::HandType hand;
        bool left, right;
    } cases[] = {{CardData::HandType::None, true, true},         {CardData::HandType::OneHanded, true, true},
                 {CardData::HandType::TwoHanded, true, true},    {CardData::HandType::LeftHanded, true, false},
                 {CardData::HandType::RightHanded, false, true}, {CardData::HandType::PairHanded, false, false}};
    CardData card;
    for (const auto& c : cases) {
        card.handType = c.hand;
        left->SetHighlight(&card);
        right->SetHighlight(&card);
        EXPECT_EQ(left->normalSlot.highlightedBorder->activeSelf(), c.left) << static_cast<int>(c.hand);
        EXPECT_EQ(left->normalSlot.normalBorder->activeSelf(), !c.left);
        EXPECT_EQ(right->normalSlot.highlightedBorder->activeSelf(), c.right) << static_cast<int>(c.hand);
    }
    // The sink must exist before the call to catch its warning. The searched text has to match the
    // logged one letter for letter.
    CapturingLogSink log;
    left->SetCancelEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Depricated"));
}

// ---- the message box ----

class OlderBoxTest : public ::testing::Test {
protected:
    OlderBoxTest() {
        prefab = MakeOldButton(w.world, nullptr, "ButtonPrefab").button;
        // The prefab is only a template and stays hidden: each reference makes its own button from
        // it.
        prefab->gameObject()->SetActive(false);
        engine::GameObject* o = Child(w.world, nullptr, "OldMessageBox");
        o->SetActive(false);
        box = o->AddComponent<::MessageBox>();
        box->textLabel = Child(w.world, o, "Text")->AddComponent<engine::UILabel>();
        box->leftButton = Reference(o, "Left");
        box->middleButton = Reference(o, "Middle");
        box->rightButton = Reference(o, "Right");
        box->alertIcon = Child(w.world, o, "Alert");
        ::MessageBox::SetInstance(box);
    }
    // The instance is static and outlives the test. It is cleared here, before the members and
    // with them the world that owns the box are destroyed, so no later test finds a dangling
    // pointer.
    ~OlderBoxTest() override { ::MessageBox::SetInstance(nullptr); }
    // Clicks go to the parent, which carries the box, under the method name given here. The name
    // must match MessageBox::OnButtonClick, since it is looked up as a string.
    ButtonReference* Reference(engine::GameObject* parent, const std::string& name) {
        auto* reference = Child(w.world, parent, name)->AddComponent<ButtonReference>();
        reference->buttonPrefab = prefab;
        reference->target = parent;
        reference->targetFunction = "OnButtonClick";
        return reference;
    }
    // A click on the button the reference made, as its button message sends it.
    void Click(ButtonReference* reference) { reference->instance()->buttonMessage->OnClick(); }
    LegacyWorld w;
    GameButtonUI* prefab = nullptr;
    ::MessageBox* box = nullptr;
};

TEST_F(OlderBoxTest, TheSettingsQuestionRunsTheOkActionOnlyAndTheBackKeyRunsNone) {
    int ran = 0;
    // Kept in a variable because IsShowingWithAction is later asked about this same action, and
    // every question asked below reuses it.
    const auto a = KorvaneCommon::UI::MakeAction([&] { ++ran; });
    // After the text come three pairs of caption and action, for the middle, left and right
    // button. A caption of std::nullopt hides its button; a null action leaves a button that only
    // closes the box.
    const auto ask = [&] { ::MessageBox::ShowMessage(true, "caption", std::nullopt, nullptr, "button_ok", a, "button_cancel", nullptr); };
    ask();
    EXPECT_TRUE(::MessageBox::IsShowing());
    EXPECT_EQ(box->textLabel->text, "Play");
    EXPECT_FALSE(box->middleButton->instance()->gameObject()->activeSelf());
    EXPECT_EQ(box->leftButton->instance()->Text(), "OK");
    EXPECT_EQ(box->rightButton->instance()->Text(), "Cancel");
    EXPECT_TRUE(::MessageBox::IsShowingWithAction(a));
    Click(box->leftButton.get());
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(::MessageBox::IsShowing());
    ask();
    Click(box->rightButton.get());
    EXPECT_EQ(ran, 1) << "cancel runs nothing";
    ask();
    ASSERT_NE(HardwareButtonController::Instance(), nullptr);
    EXPECT_TRUE(HardwareButtonController::Instance()->HandleEscapeEvent());
    EXPECT_FALSE(::MessageBox::IsShowing());
    EXPECT_EQ(ran, 1) << "the back key closes it without an action";
}

TEST_F(OlderBoxTest, AHiddenButtonKeepsItsActionAndClicksWaitOutAnInterstitial) {
    int ran = 0;
    const auto middle = KorvaneCommon::UI::MakeAction([&] { ran += 1; });
    ::MessageBox::ShowMessage(false, "first", "", middle, std::nullopt, nullptr, std::nullopt, nullptr);
    EXPECT_TRUE(box->middleButton->instance()->gameObject()->activeSelf()) << "an empty caption still shows the button";
    ::MessageBox::ShowMessage(false, "second", std::nullopt, nullptr, "button_ok", nullptr, std::nullopt, nullptr);
    EXPECT_EQ(box->textLabel->text, "second");
    EXPECT_FALSE(box->middleButton->instance()->gameObject()->activeSelf());
    EXPECT_TRUE(::MessageBox::IsShowingWithAction(middle)) << "none after a middle action: the action is kept";
    // The service is declared before the scope that installs it, so it is still alive when the
    // scope ends.
    korv::RecordingAdsService ads;
    korv::ScopedAdsService scopedAds{ads};
    ads.interstitialActive = true;
    Click(box->leftButton.get());
    EXPECT_TRUE(::MessageBox::IsShowing()) << "ignored while the interstitial shows";
    ads.interstitialActive = false;
    // The click comes from the image inside the button, so the box has to climb from there to the
    // reference that owns it. The middle button is hidden by now, but the action kept from the
    // first message still runs.
    box->OnButtonClick(box->middleButton->instance()->image->gameObject());
    EXPECT_EQ(ran, 1) << "a click below the middle reference";
    ::MessageBox::SetAlertIconVisible(true);
    EXPECT_TRUE(box->alertIcon->activeSelf());
}

}  // namespace
