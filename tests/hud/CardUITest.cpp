// The card widget: what SetCard shows, the pictures it asks the cache for and
// releases, its pips, overlays and turning, and its texts and information panel.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUI.h"
#include "hud/UIFixedRotate.h"
#include "shell/BundleWorld.h"
#include "shell/CardsTexturesManager.h"
#include "ui/CardHintUI.h"
#include "ui/UIUtils.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::CardHeaderUI;
using KorvaneCommon::UI::CardHintUI;
using KorvaneCommon::UI::CardInfoElement;
using KorvaneCommon::UI::CardInfoPanel;
using KorvaneCommon::UI::CardUI;
using KorvaneCommon::UI::UIFixedRotate;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;

// The two attacks are what the information panel later shows as the shots count.
WeaponData Rifle() {
    WeaponData w;
    w.attackRange = WeaponData::AttackRange::Ranged;
    w.attacks = 2;
    w.ammoType = 1;
    return w;
}
// Cards keep only a pointer to their weapon, so the weapons live at namespace scope and outlast
// every card and fixture that refers to them.
const WeaponData kRifle = Rifle();
// Only the tag is set. It decides how a card's numbers are read: a card with this weapon takes its
// damage from the third action parameter and gives no accuracy.
WeaponData Grenade() {
    WeaponData w;
    w.tags = static_cast<int32_t>(WeaponData::Tags::Grenade);
    return w;
}
const WeaponData kGrenade = Grenade();

// A plain card that tests adjust field by field. It has two armour flags, one fewer than the
// widget's icons, and its effort of 2 is the number expected in the header.
CardData Card(int32_t id, const std::string& image, CardData::Rarity rarity = CardData::Rarity::Common) {
    CardData c;
    c.id = id;
    c.imageName = image;
    c.rarity = rarity;
    c.type = CardData::Type::Use;
    c.actionType = CardData::ActionType::None;
    c.triggerAction = CardData::ActionType::None;
    c.armorCompatibility = {true, false};
    c.amountRestriction = 1;
    c.effort = 2;
    return c;
}

// A card widget built part by part, as a template would hold it.
struct Widget {
    explicit Widget(engine::World& world) {
        root = world.CreateGameObject("card");
        // The root stays inactive while parts are added and fields are filled. The fixtures
        // activate it afterwards, so the components wake up with a complete template.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        group = root->AddComponent<engine::CanvasGroup>();
        rotate = root->AddComponent<UIFixedRotate>();
        card = root->AddComponent<CardUI>();
        card->_cardCanvasGroup = group;
        engine::GameObject* header = Child("Header");
        auto* headerUI = header->AddComponent<CardHeaderUI>();
        headerUI->_effortText = Label("Effort", header);
        headerUI->_typeText = Label("Type", header);
        card->_bigHeader = headerUI;
        card->_actionTypes = {{CardUI::ActionTypeUI::Type::Use, "big_use", "normal_use"},
                             {CardUI::ActionTypeUI::Type::Equip, "big_equip", "normal_equip"}};
        card->_cardImage = Child("Picture")->AddComponent<engine::Image>();
        card->_imageTimer = Child("Timer");
        card->_descriptionLabel = Label("Description");
        card->_descriptionTypeDamage = {Label("Damage")};
        // The order matters: the first label takes the damage line and the second the text under
        // it.
        card->_descriptionTypeDamageAndText = {Label("DamageLine"), Label("DamageText")};
        card->_nameLabel = Label("Name");
        card->_secondNameLabel = Label("SecondName");
        card->_secondNameBg = Child("SecondNameBg");
        card->_centerNameAnchor = engine::AsRect(Child("Center")->transform());
        card->_upperNameAnchor = engine::AsRect(Child("Upper")->transform());
        card->_backside = Child("Back");
        card->_backside->SetActive(false);
        card->_backsideInfo = Label("BackInfo");
        card->_backsideText = Label("BackText");
        card->_dimmer = Child("Dimmer");
        // Both containers get nine pips, which limits the length of a chain that can be displayed.
        for (const char* name : {"MaxPips", "CurrentPips"}) {
            engine::GameObject* pips = Child(name);
            for (int i = 0; i < 9; ++i) Child("Pip", pips);
            (std::string(name) == "MaxPips" ? card->_maxLevelContainer : card->_currentLevelContainer) = pips;
        }
        // The third icon starts active and has no matching flag on the cards made here, which lets
        // a test see that it is left alone.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* icon = Child("Armor");
            icon->SetActive(i != 1);
            card->_armorTypes.emplace_back(icon->AddComponent<engine::Image>());
        }
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* slot = Child("Hint");
            auto* hint = slot->AddComponent<CardHintUI>();
            hint->_text = Label("Text", slot);
            card->_descriptionHints.emplace_back(hint);
        }
        engine::GameObject* info = Child("Info");
        card->_singleCardInfo = info;
        auto* panel = info->AddComponent<CardInfoPanel>();
        // Going through the addresses of the fields gives all six lines the same build: a value
        // label and an object that is on while the line is shown.
        for (auto* field : {&panel->_ammoType, &panel->_shotsCount, &panel->_ammoCount, &panel->_targets, &panel->_distance,
                            &panel->_hands}) {
            engine::GameObject* line = Child("Line", info);
            auto* element = line->AddComponent<CardInfoElement>();
            element->_text = Label("Value", line);
            element->_enabledObject = Child("On", line);
            *field = element;
        }
        card->_singleCardInfoPanel = panel;
        card->_canRotateAtAwake = true;
    }
    // Without a parent the new object goes under the root, so the root must be created before the
    // first call. The world creates the object; the widget only keeps a pointer.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = root->world().CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetParent((parent ? parent : root)->transform(), false);
        return o;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent = nullptr) {
        return Child(name, parent)->AddComponent<engine::Text>();
    }
    // Only each pip's own active flag is counted, not that of its container, so the number means
    // something only while the container is shown. Tests check the container first.
    int ActivePips(engine::GameObject* container) const {
        int n = 0;
        for (engine::Transform* pip : container->transform()->children()) n += pip->gameObject()->activeSelf();
        return n;
    }
    CardInfoPanel& Panel() const { return *card->_singleCardInfoPanel; }
    // A switched-off line returns a marker instead of its label's text, so a hidden line cannot be
    // mistaken for one with stale or empty text.
    std::string Info(const korv::engine::Ref<CardInfoElement>& e) const {
        return e->_enabledObject->activeSelf() ? e->_text->text() : "(hidden)";
    }
    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    UIFixedRotate* rotate = nullptr;
    CardUI* card = nullptr;
};

class CardUITest : public ::testing::Test {
protected:
    CardUITest() {
        // The keys are built from ids on the cards, such as CardName_10. CardName_11 and
        // CardSecondName_99 are left out on purpose, so that card 11 exercises the missing
        // translations.
        korv::LocalizationStore::SetCurrent(
            "English",
            {{"CardName_10", "Service Rifle"}, {"CardSecondName_10", "Veteran"}, {"label_common", "Common"},
             {"label_epic", "Epic"}, {"CardDescrTemplate_10", "&3 ¦ 80\n^Reliable.[back]Keeps firing."},
             {"CardDescrTemplate_11", "Plain text."}, {"CardBacksideText_10", "Issued to every trooper."},
             {"cardbackside_distance", "Distance"}, {"cardbackside_single", "Single target"},
             {"cardbackside_onehanded", "One hand"}, {"cardbackside_ammocapacity", "Ammo capacity"},
             {"label_one_target", "One target"}, {"label_equip_one_hand", "One hand"},
             {"glossary_overwatch", "O|Overwatch|Shoots on the move."}, {"CardDescrTemplate_41", ""}});
        CardData rifle = Card(10, "service_rifle");
        rifle.type = CardData::Type::ActiveEquip;
        rifle.secondNameId = 10;
        rifle.descriptionTemplateId = 10;
        rifle.backsideTextId = 10;
        rifle.actionType = CardData::ActionType::Damage;
        rifle.actionParameters = {3, 25, 0};
        rifle.accuracy = 80;
        // The number splits in two: 1203 / 100 gives the far end, 12, and 1203 % 100 the near end,
        // 3. The back side prints both, the information panel only the 12.
        rifle.range = 1203;  // 3 to 12
        rifle.ammoCapacity = 3;
        rifle.handType = CardData::HandType::OneHanded;
        // Cards 10, 12 and 13 form one chain of three levels. The links are set in both
        // directions, because a card's place depends on those below it and the total on those
        // above it too.
        rifle.greaterCardId = 12;
        rifle.weapon = &kRifle;
        CardData plain = Card(11, "brace");
        // No second name is registered for 99, so this card shows how the widget looks without
        // one.
        plain.descriptionTemplateId = 11;
        plain.secondNameId = 99;
        CardData rifle2 = Card(12, "service_rifle_ii", CardData::Rarity::Uncommon);
        rifle2.lesserCardId = 10;
        rifle2.greaterCardId = 13;
        CardData rifle3 = Card(13, "service_rifle_iii", CardData::Rarity::Rare);
        rifle3.lesserCardId = 12;
        CardData epic = Card(14, "longshot_rifle", CardData::Rarity::Epic);
        CardData legendary = Card(15, "longshot_rifle", CardData::Rarity::Legendary);
        std::vector<CardData> cards = {rifle, plain, rifle2, rifle3, epic, legendary};
        // A chain of ten levels.
        for (int32_t i = 0; i < 10; ++i) {
            // Neighbours are linked by id and 0 ends the chain: card 105 has 104 below and 106
            // above, card 100 has nothing below and card 109 nothing above. Ten levels are one
            // more than the nine pips of a widget.
            CardData c = Card(100 + i, "");
            c.lesserCardId = i == 0 ? 0 : 99 + i;
            c.greaterCardId = i == 9 ? 0 : 101 + i;
            cards.push_back(c);
        }
        CardsDB::SetItems(cards);
    }
    ~CardUITest() override {
        // The card table and the texts are shared by the whole process, so both are emptied here
        // to keep one test's data out of the next.
        CardsDB::SetItems({});
        korv::LocalizationStore::ResetForTests();
    }
    // Awake: a widget that may turn, as its template asks.
    Widget& Make() {
        widgets.push_back(std::make_unique<Widget>(world));
        widgets.back()->root->SetActive(true);
        return *widgets.back();
    }
    // The result is dereferenced unchecked, so the id must be in the table.
    static const CardData& Get(int32_t id) { return *CardsDB::Get(id); }
    engine::World world;
    // Each widget is held by pointer, so references returned by Make stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(CardUITest, ANullCardChangesNothing) {
    Widget& w = Make();
    w.card->SetCard(nullptr, true, true);
    EXPECT_EQ(w.card->GetCard(), nullptr);
    EXPECT_EQ(w.card->_nameLabel->text(), "");
}

TEST_F(CardUITest, TheFaceShowsHeaderNamesDescriptionAndHints) {
    Widget& w = Make();
    w.card->SetCard(&Get(10), true, true);
    EXPECT_EQ(w.card->GetCard(), &Get(10));
    EXPECT_EQ(w.card->CurrentHeader()->_effortText->text(), "2");
    // No text is registered for this key, so the label shows the key itself, which ends in the
    // number of the card's type.
    EXPECT_EQ(w.card->CurrentHeader()->_typeText->text(), "CardType_3");
    EXPECT_EQ(w.card->HeaderBackground(), nullptr) << "the header has no background image";
    EXPECT_EQ(w.card->_nameLabel->text(), "Service Rifle");
    // The line joins the rarity's label with the second name: "Common" and "Veteran".
    EXPECT_EQ(w.card->_secondNameLabel->text(), "Common Veteran");
    EXPECT_TRUE(w.card->_secondNameBg->activeSelf());
    // With a second name present the name moves to the upper anchor; without one it sits on the
    // centre anchor, as card 11 shows.
    EXPECT_EQ(w.card->_nameLabel->transform()->parent(), w.card->_upperNameAnchor.get());
    // Older layout: the damage line and the text, each marker coloured.
    EXPECT_EQ(w.card->_descriptionTypeDamageAndText[0]->text(),
              "<color=#70372F>&</color>3 <color=#70372F>¦</color> 80");
    EXPECT_EQ(w.card->_descriptionTypeDamageAndText[1]->text(), "<color=#70372F>^Reliable.</color>");
    EXPECT_FALSE(w.card->_descriptionLabel->gameObject()->activeSelf());
    EXPECT_TRUE(w.card->_descriptionTypeDamageAndText[0]->gameObject()->activeSelf());
    // The back side: the rules lines, the part after "[back]" last, and the flavour text.
    EXPECT_EQ(w.card->_backsideInfo->text(),
              "Distance: 3 - 12\nSingle target\nOne hand\nAmmo capacity: 3\nKeeps firing.\n");
    EXPECT_EQ(w.card->_backsideText->text(), "Issued to every trooper.");
    // The glossary entry has three parts divided by bars. The second becomes the title with a
    // colon and the third the explanation; the first is not shown.
    EXPECT_EQ(w.card->_descriptionHints[0]->_text->text(), "<size=13><color=#FFFFFFFF>Overwatch:</color></size> Shoots on the move.");
    EXPECT_TRUE(w.card->_descriptionHints[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w.card->_descriptionHints[1]->gameObject()->activeSelf());
    EXPECT_EQ(w.card->FirstActiveDescriptionHint(), engine::AsRect(w.card->_descriptionHints[0]->transform()));
    // The information panel outside a battle: the capacity alone.
    EXPECT_EQ(w.Info(w.Panel()._shotsCount), "2");
    EXPECT_EQ(w.Info(w.Panel()._ammoCount), "3");
    EXPECT_EQ(w.Info(w.Panel()._targets), "One target");
    EXPECT_EQ(w.Info(w.Panel()._distance), "12");
    EXPECT_EQ(w.Info(w.Panel()._hands), "One hand");
}

TEST_F(CardUITest, MissingTranslationsHideTheSecondNameAndFlavour) {
    Widget& w = Make();
    w.card->SetCard(&Get(11), true, true);
    EXPECT_EQ(w.card->_nameLabel->text(), "CardName_11") << "a missing name shows the raw key";
    EXPECT_EQ(w.card->_secondNameLabel->text(), "");
    EXPECT_FALSE(w.card->_secondNameLabel->gameObject()->activeSelf());
    EXPECT_FALSE(w.card->_secondNameBg->activeSelf());
    EXPECT_EQ(w.card->_nameLabel->transform()->parent(), w.card->_centerNameAnchor.get());
    EXPECT_EQ(w.card->_backsideText->text(), "");
    EXPECT_EQ(w.card->_descriptionLabel->text(), "Plain text.");
    // Card 11 sets neither a weapon nor a capacity, so the line is switched off instead of showing
    // a number.
    EXPECT_EQ(w.Info(w.Panel()._ammoCount), "(hidden)");
}

TEST_F(CardUITest, HandCardsShowNoDescriptionAndDisabledHintsKeepTheirSlots) {
    Widget& w = Make();
    w.card->_infoPanelButton = {};
    w.card->DisableDescriptionHints(true);
    // A text that no card would produce is put in the second slot, so any later write to the slots
    // would be noticed.
    w.card->_descriptionHints[1]->_text->SetText("kept");
    // The second argument is false here, which is what leaves the description labels empty
    // although card 10 has a template.
    w.card->SetCard(&Get(10), false, true);
    EXPECT_EQ(w.card->_descriptionLabel->text(), "");
    EXPECT_EQ(w.card->_descriptionTypeDamageAndText[0]->text(), "");
    // The texts are refreshed once more on their own, because this path must also respect the
    // disabled hints.
    w.card->UpdateText();
    EXPECT_EQ(w.card->_descriptionHints[1]->_text->text(), "kept") << "no information button: the slots stay";
}

TEST_F(CardUITest, PipsFollowTheCardsPlaceInItsChain) {
    // Card 10 is the first of three levels and card 13 the last, so they light 1 and 3 pips out of
    // 3. Card 100 belongs to the ten-level chain, which does not fit, so both containers are
    // hidden and the pips are not counted.
    struct Case {
        int32_t id;
        int maxPips, currentPips;
        bool shown;
    } cases[] = {{10, 3, 1, true}, {13, 3, 3, true}, {100, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Widget& w = Make();
        w.card->SetCard(&Get(c.id), true, true);
        EXPECT_EQ(w.card->MaxLevelContainer()->activeSelf(), c.shown);
        EXPECT_EQ(w.card->CurrentLevelContainer()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(w.ActivePips(w.card->MaxLevelContainer()), c.maxPips);
            EXPECT_EQ(w.ActivePips(w.card->CurrentLevelContainer()), c.currentPips);
        }
    }
}

TEST_F(CardUITest, ArmourIconsBeyondTheCardsFlagsStayAsTheyWere) {
    Widget& w = Make();
    w.card->SetCard(&Get(10), true, true);
    // The card's flags are true and false, which settle the first two icons; the third has no flag
    // to follow.
    EXPECT_TRUE(w.card->_armorTypes[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w.card->_armorTypes[1]->gameObject()->activeSelf());
    EXPECT_TRUE(w.card->_armorTypes[2]->gameObject()->activeSelf()) << "no third flag: left active";
}

TEST_F(CardUITest, TheBackShowsBetween85And275DegreesInclusive) {
    // The values lie on both limits and a tenth of a degree outside them, so a change from an
    // inclusive to an exclusive comparison would fail.
    for (float angle : {84.9f, 85.0f, 180.0f, 275.0f, 275.1f})
        EXPECT_EQ(CardUI::IsBacksideAngle(angle), angle >= 85 && angle <= 275) << angle;
    Widget& w = Make();
    w.card->SetCard(&Get(10), true, true);
    // The side is switched during a frame and not when the angle is set, so each turn below is
    // followed by one step before it is checked.
    world.Step(0.02f);
    w.rotate->transform()->SetLocalEulerAngles({0, 180, 0});
    world.Step(0.02f);
    EXPECT_TRUE(w.card->_backside->activeSelf());
    w.rotate->transform()->SetLocalEulerAngles({0, 80, 0});
    world.Step(0.02f);
    EXPECT_FALSE(w.card->_backside->activeSelf());
}

TEST_F(CardUITest, ADepletedCardIsOpaqueOnItsBackAndTurnsFaceUpWhenDepletedThere) {
    Widget& w = Make();
    w.card->SetCard(&Get(10), true, true);
    world.Step(0.02f);
    w.card->SetDepleted(true);
    // A depleted card is faded to 0.7 only while its face is seen; the steps below turn it over
    // and back to show that the alpha follows the side.
    EXPECT_FLOAT_EQ(w.group->alpha, 0.7f);
    w.rotate->transform()->SetLocalEulerAngles({0, 180, 0});
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(w.group->alpha, 1.0f);
    w.rotate->transform()->SetLocalEulerAngles({0, 0, 0});
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(w.group->alpha, 0.7f);
    w.rotate->transform()->SetLocalEulerAngles({0, 180, 0});
    world.Step(0.02f);
    // The last part has meaning only while the back is showing, so the test stops here if it is
    // not.
    ASSERT_TRUE(w.card->_backside->activeSelf());
    // The card is depleted already, yet the call still turns it face up. No frame is stepped
    // before the checks, so the back must be hidden and the angle reset within the call itself.
    w.card->SetDepleted(true);
    EXPECT_FALSE(w.card->_backside->activeSelf());
    EXPECT_NEAR(engine::Mathf::Repeat(w.rotate->transform()->localEulerAngles().y, 360), 0.0f, 0.01f);
}

TEST_F(CardUITest, ATemplateWithoutARequiredPartFailsNamingObjectAndField) {
    Widget& w = Make();
    w.card->_cardCanvasGroup = {};
    // The exception is caught by hand because its message is compared too: it has to give the
    // object's name, the component and the missing field.
    try {
        w.card->SetDepleted(true);
        FAIL() << "no error";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "card: CardUI needs _cardCanvasGroup");
    }
    // The missing part has to be found before the depleted state is stored, or the card would be
    // left half changed.
    EXPECT_FALSE(w.card->IsDepleted()) << "nothing else changed";
}

TEST_F(CardUITest, DamageAndAccuracyStringsFollowTheCardsKind) {
    // Cards 30, 31 and 32 are never shown themselves. Other cards name them by id in their
    // parameters, so they must be in the table before those cards are evaluated.
    CardData jump = Card(30, "");
    jump.actionParameters = {7, 0, 0};
    CardData half1 = Card(31, "");
    half1.actionType = CardData::ActionType::Damage;
    half1.actionParameters = {10, 0, 0};
    half1.accuracy = 80;
    // A grenade: its damage from its third parameter, no accuracy.
    CardData half2 = Card(32, "");
    half2.weapon = &kGrenade;
    half2.actionParameters = {0, 0, 5};
    CardsDB::AddCard(jump);
    CardsDB::AddCard(half1);
    CardsDB::AddCard(half2);
    struct Case {
        const char* name;
        std::function<void(CardData&)> make;
        // An empty optional means there is no such number at all, which is different from an empty
        // string.
        std::optional<std::string> damage, accuracy;
    } cases[] = {
        {"nothing", [](CardData&) {}, std::nullopt, std::nullopt},
        {"damage and accuracy",
         [](CardData& c) {
             c.actionType = CardData::ActionType::Damage;
             c.actionParameters = {3, 0, 0};
             c.accuracy = 80;
         },
         "3", "80"},
        {"accuracy alone", [](CardData& c) { c.accuracy = 60; }, std::nullopt, "60"},
        {"power jump",
         [](CardData& c) {
             // The damage of a power jump comes from the card named in the additional parameters:
             // card 30 gives 7. The accuracy is "100" although neither card sets one.
             c._customTags = static_cast<int32_t>(CardData::CustomTag::PowerJump);
             c.additionalActionParameters = {30, 0, 0};
         },
         "7", "100"},
        {"self defence",
         [](CardData& c) {
             // An accuracy of 50 is set, yet none is reported, since a defence card has no use for
             // it.
             c.actionType = CardData::ActionType::Defence;
             c.accuracy = 50;
         },
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh plain card, so no setting carries over from the case
        // before.
        CardData card = Card(40, "");
        c.make(card);
        std::optional<std::string> damage, accuracy;
        CardUI::GetDamageAndAccuracyStrings(card, damage, accuracy);
        EXPECT_EQ(damage, c.damage);
        EXPECT_EQ(accuracy, c.accuracy);
    }
    // A paired card in the newer layout: the halves' numbers joined.
    Widget& w = Make();
    // The widget is built for the older layout, so the parts of the newer one are attached here.
    // This must come before SetCard, which writes to them.
    w.card->_isNewTypeDecription = true;
    w.card->_damageText = w.Label("DamageNumber");
    w.card->_accuracyText = w.Label("Accuracy");
    w.card->_doubleCardDamageAndAccuracyPanel = w.Child("Paired");
    w.card->_doubleCardFirstDamageText = w.Label("PairedDamage");
    w.card->_doubleCardFirstAccuracyText = w.Label("PairedAccuracy");
    CardData paired = Card(41, "");
    paired.handType = CardData::HandType::PairHanded;
    paired.descriptionTemplateId = 41;
    // The first parameter of each set is the id of one half. Cards 31 and 32 give damages 10 and
    // 5, joined as "10/5"; only card 31 has an accuracy, so "80" stands without a slash.
    paired.actionParameters = {31, 0, 0};
    paired.additionalActionParameters = {32, 0, 0};
    CardsDB::AddCard(paired);
    w.card->SetCard(CardsDB::Get(41), true, true);
    EXPECT_EQ(w.card->_doubleCardFirstDamageText->text(), "10/5");
    EXPECT_EQ(w.card->_doubleCardFirstAccuracyText->text(), "80");
    EXPECT_EQ(w.card->_descriptionLabel->text(), "paired_card");
}

TEST(CardImageNames, TakeTheRarityLetter) {
    // The three lower rarities share the letter C; only epic and legendary cards have pictures of
    // their own. A null card gives an empty name and no failure.
    struct Case {
        CardData::Rarity rarity;
        const char* name;
    } cases[] = {{CardData::Rarity::Common, "rifle_C"},
                 {CardData::Rarity::Uncommon, "rifle_C"},
                 {CardData::Rarity::Rare, "rifle_C"},
                 {CardData::Rarity::Epic, "rifle_E"},
                 {CardData::Rarity::Legendary, "rifle_L"}};
    for (const Case& c : cases) {
        CardData card = Card(1, "rifle", c.rarity);
        EXPECT_EQ(CardUI::GetCardImageName(&card), c.name);
    }
    EXPECT_EQ(CardUI::GetCardImageName(nullptr), "");
}

// Pictures from the sample bundles, through the card-picture cache.
class CardUIPictureTest : public ::testing::Test {
protected:
    CardUIPictureTest() {
        AssetsLoader::SetAssetBundlesURLS({w.FileBase(), w.FileBase()});
        // With the rarity letter these cards ask for service_rifle_C, longshot_rifle_E and
        // brace_C, while card 4 has no picture name. No card texts are set up in this fixture, so
        // names appear as raw keys.
        std::vector<CardData> cards = {Card(1, "service_rifle"), Card(2, "longshot_rifle", CardData::Rarity::Epic),
                                       Card(3, "brace"), Card(4, "")};
        CardsDB::SetItems(cards);
        cache = CardsTexturesManager::Instance();
    }
    ~CardUIPictureTest() override {
        CardsDB::SetItems({});
        // One test changes the size of the picture pool, which is shared state, so it is put back
        // for the tests that follow.
        GameParameters::ResetForTests();
    }
    Widget& Make() {
        widgets.push_back(std::make_unique<Widget>(w.shell.world));
        widgets.back()->root->SetActive(true);
        return *widgets.back();
    }
    // Gives the name of the texture being displayed, or an empty string when either the sprite or
    // its texture is absent.
    static std::string Shown(const Widget& widget) {
        const engine::Image& image = *widget.card->_cardImage;
        return image.overrideSprite && image.overrideSprite->texture ? image.overrideSprite->texture->name : "";
    }
    bool Cached(const std::string& name) const { return cache->cache().items().ContainsKey(name); }
    // Waits until the cache has loaded the picture, then lets the answers land.
    bool Loaded(const std::string& name) {
        const bool done = w.StepUntil([&] {
            // The presence check comes first, so the entry is looked up only once it exists.
            // Waiting for the key alone would not do, because an entry can be there before its
            // picture is loaded.
            return Cached(name) && cache->cache().items().At(name).state == TexCounterItem::State::Loaded;
        });
        w.Frames(3);
        return done;
    }
    shell_test::BundleWorld w;
    CardsTexturesManager* cache = nullptr;
    std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(CardUIPictureTest, OnlyTheLatestRequestFillsThePictureWhicheverArrivesFirst) {
    // The second card's picture is in the cache already, so its answer comes first.
    Widget& warm = Make();
    warm.card->SetCard(CardsDB::Get(2), true, true);
    ASSERT_TRUE(Loaded("longshot_rifle_E"));
    Widget& wv = Make();
    wv.card->SetCard(CardsDB::Get(1), true, true);
    // The request for card 1 is still open when card 2 replaces it. Card 2's answer arrives first,
    // and the late one for card 1 must then be dropped and not drawn over it.
    wv.card->SetCard(CardsDB::Get(2), true, true);
    EXPECT_EQ(wv.card->LoadingImageName(), "longshot_rifle_E");
    // This waits for the outdated picture on purpose: only after it has arrived does the next
    // check prove that it was ignored.
    ASSERT_TRUE(Loaded("service_rifle_C"));
    EXPECT_EQ(Shown(wv), "longshot_rifle_E");
    EXPECT_TRUE(wv.card->_cardImage->gameObject()->activeSelf());
    EXPECT_FALSE(wv.card->_imageTimer->activeSelf());
    EXPECT_FLOAT_EQ(wv.card->_cardImage->overrideSprite->pivot.x, 0.5f);
}

TEST_F(CardUIPictureTest, TheSameCardAgainRefreshesOnlyItsTextsWhileItsPictureShows) {
    Widget& wv = Make();
    wv.card->SetCard(CardsDB::Get(1), true, true);
    ASSERT_TRUE(Loaded("service_rifle_C"));
    const engine::Sprite* picture = wv.card->_cardImage->overrideSprite.get();
    // Both labels are overwritten by hand, so that after the second SetCard it is plain which of
    // them was written again.
    wv.card->_nameLabel->SetText("changed");
    wv.card->CurrentHeader()->_effortText->SetText("changed");
    wv.card->SetCard(CardsDB::Get(1), true, true);
    EXPECT_EQ(wv.card->_nameLabel->text(), "CardName_1") << "the texts are set again";
    EXPECT_EQ(wv.card->CurrentHeader()->_effortText->text(), "changed") << "the header is not";
    // The pointers are compared, so even a new sprite made from the same texture would count as a
    // reload.
    EXPECT_EQ(wv.card->_cardImage->overrideSprite.get(), picture);
    wv.card->HideCardImage();
    EXPECT_EQ(Shown(wv), "");
    EXPECT_TRUE(wv.card->_imageTimer->activeSelf());
    wv.card->SetCard(CardsDB::Get(1), true, true);  // without its picture: loaded again
    ASSERT_TRUE(Loaded("service_rifle_C"));
    EXPECT_EQ(Shown(wv), "service_rifle_C");
}

TEST_F(CardUIPictureTest, ACardWithoutPictureNameKeepsTheLoadingIndicator) {
    Widget& wv = Make();
    wv.card->SetCard(CardsDB::Get(4), true, true);
    // A few frames pass first, so that a request made by mistake would have time to show up in the
    // picture or in the cache.
    w.Frames(5);
    EXPECT_TRUE(wv.card->_imageTimer->activeSelf());
    EXPECT_EQ(Shown(wv), "");
    EXPECT_EQ(cache->cache().items().size(), 0u);
}

TEST_F(CardUIPictureTest, EveryReleaseTellsTheCache) {
    // This has to be set before the first release. With room for no spare pictures a released one
    // leaves the cache at once, so its absence shows that the release was reported.
    GameParameters::cardsTexturesPoolSize = 0;  // a release trims every older picture
    Widget& a = Make();
    Widget& b = Make();
    a.card->SetCard(CardsDB::Get(1), true, true);
    ASSERT_TRUE(Loaded("service_rifle_C"));
    b.card->SetCard(CardsDB::Get(2), true, true);
    ASSERT_TRUE(Loaded("longshot_rifle_E"));
    a.card->HideCardImage();
    // No frame is stepped after hiding, so the release must reach the cache within the call. The
    // replacement and the clearing below are checked in the same way, each on a different picture.
    EXPECT_FALSE(Cached("service_rifle_C")) << "HideCardImage";
    a.card->SetCard(CardsDB::Get(3), true, true);
    ASSERT_TRUE(Loaded("brace_C"));
    b.card->SetCard(CardsDB::Get(1), true, true);
    EXPECT_FALSE(Cached("longshot_rifle_E")) << "a picture replaced by another";
    ASSERT_TRUE(Loaded("service_rifle_C"));
    // The call is given only the root object and has to find the card widget on it; the card then
    // shows its loading indicator again.
    UIUtils::NewClearCardsTextures(a.root);
    EXPECT_FALSE(Cached("brace_C")) << "NewClearCardsTextures";
    EXPECT_EQ(Shown(a), "");
    EXPECT_TRUE(a.card->_imageTimer->activeSelf());
}

}  // namespace
