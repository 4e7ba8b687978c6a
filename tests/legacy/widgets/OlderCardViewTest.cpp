// The older card view: its rarity names, armour icons, level bar, the face's
// damage line and text, the back's rules lines, glossary hints, turning over
// and depletion, and the pictures it asks the card-picture cache for.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/tables/CardsDB.h"
#include "engine/Time.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/ObjectReference.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/TriggerCardTween.h"
#include "shell/AssetsLoader.h"
#include "shell/BundleWorld.h"
#include "shell/CardsTexturesManager.h"
#include "ui/UIUtils.h"

namespace {

using namespace legacy_test;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using Rarity = CardData::Rarity;
using Hint = CardHintUI::HintType;

// A plain card that fits every armour and has no actions, so a test sees only what it sets itself.
// The description template takes the card's own id: card 11 is described by
// "CardDescrTemplate_11".
CardData Card(int32_t id, const std::string& image = "", Rarity rarity = Rarity::Common) {
    CardData c;
    c.id = id;
    c.imageName = image;
    c.rarity = rarity;
    c.type = CardData::Type::Use;
    c.actionType = CardData::ActionType::None;
    c.triggerAction = CardData::ActionType::None;
    c.armorCompatibility = {true, true, true};
    c.descriptionTemplateId = id;
    c.effort = 2;
    return c;
}

// An older card view made part by part, as its template holds it.
struct View {
    // Wires the whole view while its root is switched off and turns it on at the end, when the
    // references are in place.
    explicit View(engine::World& world) : world(world) {
        root = world.CreateGameObject("Card");
        root->SetActive(false);
        root->AddComponent<engine::UIWidget>();
        rotate = root->AddComponent<UIFixedRotate>();
        card = root->AddComponent<CardUI>();
        engine::GameObject* container = Part("Container");
        // The container is what turns, not the root. Tests turn the card by setting the
        // container's angle and then stepping the world.
        rotate->objectToRotate = container->transform();
        card->containerRoot = container;
        // The keys end in a placeholder 0, which the view replaces with the card's number: for
        // card 10 the name comes from "CardName_10".
        card->nameLabel = Label("Name", "CardName_0");
        card->secondNameLabel = Label("SecondName", "CardSecondName_0");
        card->descriptionLabel = Label("Description", "CardDescrTemplate_0");
        // Three groups of labels share the description: this one for damage alone, the pair below
        // for a damage line [0] with its text [1], and descriptionLabel when there is no damage
        // line. SetCard shows one group and hides the others.
        card->descriptionTypeDamage = {Label("Damage")};
        card->descriptionTypeDamageAndText = {Label("DamageLine"), Label("DamageText")};
        // Two parts are named "Back": this one is the side that is shown and hidden, the later one
        // carries the card-back sprite. The fields tell them apart, not the name.
        card->backsied = Part("Back");
        card->backsied->SetActive(false);
        card->backsideInfo = Label("BackInfo");
        card->backsideText = Label("BackText", "CardBacksideText_0");
        // Both headers get a type and an effort label under the same names. Neither is stored in a
        // field here: the view sets its effort field itself, and for card 10 that label lies under
        // the normal header.
        for (const char* header : {"BigHeader", "NormalHeader"}) {
            engine::GameObject* o = Part(header);
            Label("LabelType", "CardType_0", o);
            Label("LabelEffort", "", o);
            (std::string(header) == "BigHeader" ? card->bigHeader : card->normalHeader) = o;
        }
        card->imageBack = Part("Back")->AddComponent<engine::UISprite>();
        card->rarity = Part("Rarity")->AddComponent<engine::UISprite>();
        card->raritySpritePrefix = "rarity_";
        card->levelWidthPerLevel = 10;
        card->levelHeight = 6;
        card->levelIcon = Part("Levels")->AddComponent<engine::UISprite>();
        card->levelDisabledIcon = Part("AllLevels")->AddComponent<engine::UISprite>();
        // The level bar test depends on this position: 100 less the 90 of a nine-level bar is the
        // 10 where the filled part must begin.
        card->levelDisabledIcon->transform()->SetLocalPosition({100, 0, 0});
        for (int i = 0; i < 3; ++i) card->armorTypes.emplace_back(Part("Armor")->AddComponent<engine::UISprite>());
        card->armorTypePrefix = "armor_";
        card->image = Part("Picture")->AddComponent<engine::UITexture>();
        card->imageTimer = Part("Timer");
        // Four slots, as many as the largest set of hints looked for in these tests.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* slot = Part("Hint");
            auto* hint = slot->AddComponent<CardHintUI>();
            hint->icon = Label("Icon", "", slot);
            hint->header = Label("Header", "", slot);
            hint->text = Label("Text", "", slot);
            card->descriptionHints.emplace_back(hint);
        }
        auto* area = root->AddComponent<engine::BoxCollider>();
        area->size = {200, 300, 0};
        root->SetActive(true);
    }
    engine::GameObject* Part(const std::string& name, engine::GameObject* parent = nullptr) {
        return Child(world, parent ? parent : root, name);
    }
    // Adds a localization component only when a key is given. Labels without one get their text
    // from the view alone.
    engine::UILabel* Label(const std::string& name, const std::string& key = "", engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Part(name, parent);
        auto* label = o->AddComponent<engine::UILabel>();
        if (!key.empty()) o->AddComponent<engine::UILocalize>()->key = key;
        return label;
    }
    // Folds visibility and text into one string, so a single comparison fails both for a wrong
    // text and for a label that should be hidden.
    std::string Shown(const engine::Ref<engine::UILabel>& label) const {
        return label->gameObject()->activeSelf() ? label->text : "(hidden)";
    }
    // Only borrowed: the objects belong to the world, which must outlive the view.
    engine::World& world;
    engine::GameObject* root = nullptr;
    UIFixedRotate* rotate = nullptr;
    CardUI* card = nullptr;
};

class OlderCardView : public ::testing::Test {
protected:
    OlderCardView() {
        // In a description the part before the line break is the damage line, the part after it
        // the text, and what follows "[back]" goes to the card's back. The bytes C2 A6 are the
        // UTF-8 broken bar. A glossary entry holds icon, header and text between bars. These texts
        // are set after LegacyWorld has set its own, because members are built before this body
        // runs.
        korv::LocalizationStore::SetCurrent(
            "English", {{"CardName_10", "Service Rifle"}, {"CardDescrTemplate_10", "&3 \xC2\xA6 80\n^Reliable.[back]Keeps firing."},
                        {"CardDescrTemplate_11", "&5"}, {"CardDescrTemplate_12", "^Hold the line."},
                        {"CardDescrTemplate_13", "Plain text."}, {"CardBacksideText_10", "Issued to every trooper."},
                        {"cardbackside_distance", "Distance"}, {"cardbackside_single", "Single target"},
                        {"cardbackside_onehanded", "One hand"}, {"cardbackside_ammocapacity", "Ammo capacity"},
                        {"glossary_defence", "D|Defence|Blocks damage."}, {"glossary_effort", "Costs effort."},
                        {"glossary_chain", "C|Chain|Follows on."}, {"glossary_action", "A|Action|Another move."}});
        CardData rifle = Card(10, "service_rifle");
        rifle.type = CardData::Type::ActiveEquip;
        rifle.backsideTextId = 10;
        rifle.range = 1203;  // 3 to 12
        rifle.ammoCapacity = 3;
        rifle.handType = CardData::HandType::OneHanded;
        // The card keeps a pointer to a member of the fixture, which is already built when this
        // body runs.
        rifle.weapon = &rifleWeapon;
        rifle.armorCompatibility = {true, false, true};
        rifle.actionType = CardData::ActionType::Damage;
        rifle.actionParameters = {3, 25, 0};
        CardData damageOnly = Card(11);
        // A range packs two distances as the longest times 100 plus the shortest: 502 reads as 2
        // to 5. Below 100 there is only one, so the 4 of the next card reads as "4", and 0 gives
        // no distance line at all.
        damageOnly.range = 502;
        damageOnly.armorCompatibility = {false, false, false};
        CardData marked = Card(12);
        marked.range = 4;
        CardData plain = Card(13);
        std::vector<CardData> cards = {rifle, damageOnly, marked, plain};
        // A chain of nine levels (20..28) and one of ten (30..39).
        for (int32_t first : {20, 30})
            for (int32_t i = 0; i < (first == 20 ? 9 : 10); ++i) {
                CardData c = Card(first + i);
                // The links give a card its level and the chain its length; 0 ends the chain on
                // either side. Card 23 points to 22 and 24 and has three cards below it, 22, 21
                // and 20, so it is level 3 counted from zero.
                c.lesserCardId = i == 0 ? 0 : first + i - 1;
                c.greaterCardId = i == (first == 20 ? 8 : 9) ? 0 : first + i + 1;
                cards.push_back(c);
            }
        CardsDB::SetItems(cards);
    }
    // The card table is shared by the whole process. It is emptied before the members go, so no
    // card is left pointing at the destroyed rifleWeapon.
    ~OlderCardView() override { CardsDB::SetItems({}); }
    // The views are held through pointers, so a reference returned earlier stays valid when the
    // vector grows with the next call.
    View& Make() {
        views.push_back(std::make_unique<View>(w.world));
        return *views.back();
    }
    // Dereferences the result without a check, so it is only for ids that the constructor has put
    // into the table.
    static const CardData& Get(int32_t id) { return *CardsDB::Get(id); }
    static KorvaneServer::GameData::WeaponData Weapon() {
        KorvaneServer::GameData::WeaponData weapon;
        weapon.ammoType = 1;
        return weapon;
    }
    KorvaneServer::GameData::WeaponData rifleWeapon = Weapon();
    LegacyWorld w;
    std::vector<std::unique_ptr<View>> views;
};

TEST(OlderCardNames, RarityGivesTheBackAndThePictureLetter) {
    struct Case {
        Rarity rarity;
        const char* back;
        const char* letter;
    } cases[] = {{Rarity::Common, "card_back_01", "C"}, {Rarity::Uncommon, "card_back_01", "C"}, {Rarity::Rare, "card_back_01", "C"},
                 {Rarity::Epic, "card_back_02", "E"},   {Rarity::Legendary, "card_back_03", "L"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CardUI::GetCardBackSpriteName(c.rarity), c.back);
        EXPECT_EQ(CardUI::GetCardBackSpriteLetter(c.rarity), c.letter);
        // Picture names are the card's image name, an underscore and the rarity letter: "rifle"
        // becomes "rifle_E" for an epic card. The three lower rarities share the letter C and so
        // the same picture.
        CardData card = Card(1, "rifle", c.rarity);
        EXPECT_EQ(CardUI::GetCardImageName(&card), std::string("rifle_") + c.letter);
    }
    EXPECT_EQ(CardUI::GetCardImageName(nullptr), "");
}

TEST(OlderCardNames, TheBackShowsFrom85To275DegreesInclusive) {
    // The bounds lie 5 degrees outside the two edge-on positions, 90 and 270, so the back is
    // already on while the card is still turning through its edge.
    EXPECT_FALSE(CardUI::IsBacksideAngle(84));
    EXPECT_TRUE(CardUI::IsBacksideAngle(85));
    EXPECT_TRUE(CardUI::IsBacksideAngle(275));
    EXPECT_FALSE(CardUI::IsBacksideAngle(276));
}

TEST_F(OlderCardView, TheFaceSplitsTheDamageLineFromTheTextAndTheBackListsTheRules) {
    View& v = Make();
    v.card->SetCard(&Get(10), true, true);
    EXPECT_EQ(v.card->GetCard(), &Get(10));
    EXPECT_EQ(v.Shown(v.card->nameLabel), "Service Rifle");
    // Only the signs are coloured, each with its own colour code and closing "[-]"; the numbers
    // keep the label's colour. A text that begins with "^" is coloured as a whole, as the next
    // line shows.
    EXPECT_EQ(v.Shown(v.card->descriptionTypeDamageAndText[0]), "[70372F]&[-]3 [70372F]\xC2\xA6[-] 80");
    EXPECT_EQ(v.Shown(v.card->descriptionTypeDamageAndText[1]), "[70372F]^Reliable.[-]");
    EXPECT_EQ(v.Shown(v.card->descriptionLabel), "(hidden)");
    EXPECT_EQ(v.Shown(v.card->descriptionTypeDamage[0]), "(hidden)");
    // The order is fixed: distance, target, hands, ammunition, then the description's own part for
    // the back. Every entry ends with a line break, the last one too.
    EXPECT_EQ(v.card->backsideInfo->text, "Distance: 3 - 12\nSingle target\nOne hand\nAmmo capacity: 3\nKeeps firing.\n");
    EXPECT_EQ(v.card->backsideText->text, "Issued to every trooper.");
    EXPECT_EQ(v.card->imageBack->spriteName, "card_back_01");
    // The prefix is followed by the rarity's number, not its name: a common card gives 0.
    EXPECT_EQ(v.card->rarity->spriteName, "rarity_0");
    EXPECT_EQ(v.card->effort->text, "2");
    EXPECT_EQ(v.card->effort->transform()->parent()->gameObject(), v.card->normalHeader.get());
    // Two of three armours: their icons, the third slot hidden.
    EXPECT_EQ(v.card->armorTypes[0]->spriteName, "armor_0");
    // The compatibility flags are true, false, true. Icons fill the slots from the front without
    // gaps, so armour 2 takes slot 1, while the sprite keeps the armour's own number.
    EXPECT_EQ(v.card->armorTypes[1]->spriteName, "armor_2");
    EXPECT_TRUE(v.card->armorTypes[1]->gameObject()->activeSelf());
    EXPECT_FALSE(v.card->armorTypes[2]->gameObject()->activeSelf());
}

TEST_F(OlderCardView, EachKindOfDescriptionTakesItsOwnLabels) {
    struct Case {
        int32_t id;
        const char* description;
        const char* damage;
        const char* line;
        const char* text;
        const char* backInfo;
    } cases[] = {
        {11, "(hidden)", "[70372F]&[-]5", "(hidden)", "(hidden)", "Distance: 2 - 5\n"},
        {12, "[70372F]^Hold the line.[-]", "(hidden)", "(hidden)", "(hidden)", "Distance: 4\n"},
        {13, "Plain text.", "(hidden)", "(hidden)", "(hidden)", ""},
    };
    for (const Case& c : cases) {
        // A fresh view for each card, so that no label can keep its state from the case before.
        View& v = Make();
        v.card->SetCard(&Get(c.id), true, true);
        EXPECT_EQ(v.Shown(v.card->descriptionLabel), c.description) << c.id;
        EXPECT_EQ(v.Shown(v.card->descriptionTypeDamage[0]), c.damage) << c.id;
        EXPECT_EQ(v.Shown(v.card->descriptionTypeDamageAndText[0]), c.line) << c.id;
        EXPECT_EQ(v.Shown(v.card->descriptionTypeDamageAndText[1]), c.text) << c.id;
        EXPECT_EQ(v.card->backsideInfo->text, c.backInfo) << c.id;
    }
}

TEST_F(OlderCardView, ArmourIconsShowOnlyForSomeArmours) {
    // Counts the visible icons: each active flag adds 1 to the sum.
    const auto icons = [](const View& v) {
        int n = 0;
        for (const auto& icon : v.card->armorTypes) n += icon->gameObject()->activeSelf();
        return n;
    };
    View& all = Make();
    all.card->SetCard(&Get(13), true, true);
    EXPECT_EQ(icons(all), 0) << "fits every armour: no icon";
    View& none = Make();
    none.card->SetCard(&Get(11), true, true);
    EXPECT_EQ(icons(none), 0);
    View& two = Make();
    two.card->SetCard(&Get(10), true, true);
    EXPECT_EQ(icons(two), 2);
}

TEST_F(OlderCardView, TheLevelBarShowsBelowTenLevels) {
    View& v = Make();
    v.card->SetCard(&Get(23), true, true);  // level 3 of 9
    EXPECT_TRUE(v.card->levelDisabledIcon->gameObject()->activeSelf());
    // Nine levels at 10 each make the whole bar 90 wide. Level 3 counts from zero, so four steps
    // are filled: 4 x 10 = 40.
    EXPECT_EQ(v.card->levelDisabledIcon->width, 90);
    EXPECT_EQ(v.card->levelIcon->width, 40);
    EXPECT_EQ(v.card->levelIcon->height, 6);
    EXPECT_EQ(v.card->levelIcon->transform()->localPosition().x, 10) << "starts where the whole bar starts";
    // Card 33 is at the same level as card 23, but in a chain of ten, which is enough to hide both
    // parts of the bar.
    View& ten = Make();
    ten.card->SetCard(&Get(33), true, true);
    EXPECT_FALSE(ten.card->levelDisabledIcon->gameObject()->activeSelf());
    EXPECT_FALSE(ten.card->levelIcon->gameObject()->activeSelf());
}

TEST_F(OlderCardView, SettingTheSameCardAgainRedoesOnlyItsTexts) {
    View& v = Make();
    v.card->SetCard(&Get(10), true, true);
    // Marker texts that show which labels the second call writes: the name is restored, the effort
    // keeps its marker.
    v.card->nameLabel->SetText("changed");
    v.card->effort->SetText("changed");
    v.card->SetCard(&Get(10), true, true);
    EXPECT_EQ(v.card->nameLabel->text, "Service Rifle");
    EXPECT_EQ(v.card->effort->text, "changed");
    v.card->SetCard(nullptr, true, true);
    EXPECT_EQ(v.card->GetCard(), &Get(10)) << "a null card changes nothing";
}

TEST_F(OlderCardView, HintsComeFromTheActionsEachOnceAndNeverForDamageHitOrHeal) {
    CardData card = Card(50);
    // The first two actions both concern defence, yet the hint is expected once. Comparing whole
    // vectors also fixes the order of the hints.
    card.actionType = CardData::ActionType::EffortForDefence;
    card.additionalActionType = CardData::ActionType::Defence;
    card.triggerAction = CardData::ActionType::AddActionPoints;
    card.isTrigger = true;
    EXPECT_EQ(CardHintUI::FindHints(card), (std::vector<Hint>{Hint::Defence, Hint::Effort, Hint::Action, Hint::Chain}));
    for (CardData::ActionType kind : {CardData::ActionType::Damage, CardData::ActionType::None}) {
        CardData plain = Card(51);
        plain.actionType = kind;
        for (Hint hint : CardHintUI::FindHints(plain))
            EXPECT_TRUE(hint != Hint::Damage && hint != Hint::Hit && hint != Hint::Heal) << korv::EnumToString(hint);
    }
    View& v = Make();
    CardHintUI* slot = v.card->descriptionHints[0].get();
    slot->ShowHint(Hint::Defence);
    EXPECT_EQ(slot->icon->text, "D");
    EXPECT_EQ(slot->header->text, "Defence");
    EXPECT_EQ(slot->text->text, "Blocks damage.");
    // The same slot is used again on purpose: the new text must replace the one left by the
    // defence entry.
    slot->ShowHint(Hint::Effort);
    EXPECT_EQ(slot->text->text, "Costs effort.") << "no bars: the whole entry is the text";
    EXPECT_EQ(CardHintUI::FindHintDescription(Hint::Overwatch), "glossary_overwatch") << "a missing entry shows its key";
}

TEST_F(OlderCardView, ADepletedCardTurnsFaceUpAndIsOpaqueOnItsBack) {
    View& v = Make();
    v.card->SetCard(&Get(10), true, true);
    v.card->SetCanRotate(true);
    EXPECT_EQ(v.root->GetComponent<engine::BoxCollider>()->size.z, 20) << "a deep click area while it may turn";
    auto* widget = v.root->GetComponent<engine::UIWidget>();
    // 180 degrees lies inside the range of 85 to 275 that counts as the back. The view reads the
    // angle while the world steps, so every turn in this test is followed by a step before
    // anything is checked.
    v.card->containerRoot->transform()->SetLocalEulerAngles({0, 180, 0});
    w.world.Step(0.02f);
    EXPECT_TRUE(v.card->backsied->activeSelf());
    // No step follows this call: the turn to the front and the fainter alpha must both take effect
    // at once.
    v.card->SetDepleted(true);
    EXPECT_FALSE(v.card->backsied->activeSelf()) << "depleted on its back: it turns face up";
    EXPECT_FLOAT_EQ(widget->alpha, 0.7f);
    // Turned again after depletion: 90 degrees counts as the back and makes the card opaque, and
    // the 10 degrees further down count as the face and bring back 0.7.
    v.card->containerRoot->transform()->SetLocalEulerAngles({0, 90, 0});
    w.world.Step(0.02f);
    EXPECT_TRUE(v.card->backsied->activeSelf());
    EXPECT_FLOAT_EQ(widget->alpha, 1) << "the back of a depleted card is opaque";
    v.card->containerRoot->transform()->SetLocalEulerAngles({0, 10, 0});
    w.world.Step(0.02f);
    EXPECT_FLOAT_EQ(widget->alpha, 0.7f);
    v.card->SetCanRotate(false);
    EXPECT_EQ(v.root->GetComponent<engine::BoxCollider>()->size.z, 0);
}

TEST(TriggerCardTweenHold, TheHoldRunsOnRealTimeWhenTheGameIsPaused) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Flying");
    auto* tween = o->AddComponent<TriggerCardTween>();
    tween->startPosition = {10, 0, 0};
    tween->Begin({100, 0, 0}, {2, 2, 2});
    EXPECT_EQ(o->transform()->localPosition(), engine::Vector3(10, 0, 0));
    // The time scale is global to the process. It is set back to 1 before the last check, and as
    // EXPECT does not leave the test on failure, that line is always reached.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 20; ++i) w.world.Step(0.02f);  // 0.4 s of the 0.5 s hold
    EXPECT_EQ(tween->state(), TriggerCardTween::State::CenterDelay);
    EXPECT_FALSE(tween->IsEnd());
    // Together with the 20 steps before, this makes 30 x 0.02 = 0.6 s, past the 0.5 s hold,
    // although game time has stood still throughout.
    for (int i = 0; i < 10; ++i) w.world.Step(0.02f);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(tween->IsEnd());
}

TEST(PopupFx, TheBreakTimerEndsTheAnimationOnceAndHidesThePopup) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Popup");
    auto* text = Child(w.world, o, "Text")->AddComponent<engine::UILabel>();
    auto* popup = o->AddComponent<PopupFxUI>();
    popup->animationBreakTimer = 0.1f;
    int ended = 0;
    popup->Show([&] { ++ended; }, "Wave!", false);
    EXPECT_EQ(text->text, "Wave!");
    EXPECT_TRUE(o->activeSelf());
    // Four steps make 0.08 s, still short of the 0.1 s timer. The ten that follow bring it to 0.28
    // s, long enough to show that the callback does not run a second time.
    for (int i = 0; i < 4; ++i) w.world.Step(0.02f);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 10; ++i) w.world.Step(0.02f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(o->activeSelf()) << "autoHide";
    popup->autoHide = false;
    // A negative time switches the timer off, so the end is reported by hand through
    // OnEndAnimation. This showing has no callback, which the popup must accept, and with autoHide
    // off it stays visible.
    popup->animationBreakTimer = -1;
    popup->Show(nullptr, "", false);
    EXPECT_EQ(text->text, "Wave!") << "no text: the label keeps its own";
    popup->OnEndAnimation();
    EXPECT_TRUE(o->activeSelf());
}

TEST(ObjectReferencePlaceholder, ItsPreviewGivesWayToOneNamedCopyOfItsTemplate) {
    LegacyWorld w;
    engine::GameObject* prefab = Child(w.world, nullptr, "Template");
    prefab->SetActive(false);
    Child(w.world, prefab, "Inside");
    engine::GameObject* holder = Child(w.world, nullptr, "Reward");
    holder->SetLayer(5);
    Child(w.world, holder, "Preview");
    auto* reference = holder->AddComponent<ObjectReference>();
    reference->reference = prefab;
    // The copy is made by the first call of instance(), not when the component is added; later
    // calls return the same object.
    engine::GameObject* copy = reference->instance();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(reference->instance(), copy) << "made once";
    // The step lets the removal of the preview take effect before the children are counted.
    w.world.Step(0.02f);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject(), copy);
    // Name and layer come from the placeholder, not from the template, while the children come
    // from the template.
    EXPECT_EQ(copy->name(), "Reward");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_NE(copy->transform()->Find("Inside"), nullptr);
    engine::GameObject* empty = Child(w.world, nullptr, "Empty");
    EXPECT_EQ(empty->AddComponent<ObjectReference>()->instance(), nullptr) << "no template";
}

// Pictures from the sample bundles, through the card-picture cache.
class OlderCardPictures : public ::testing::Test {
protected:
    OlderCardPictures() {
        AssetsLoader::SetAssetBundlesURLS({b.FileBase(), b.FileBase()});
        // The rarity decides which file is asked for: card 1 is common and needs
        // "service_rifle_C", card 2 is epic and needs "longshot_rifle_E".
        CardsDB::SetItems({Card(1, "service_rifle"), Card(2, "longshot_rifle", Rarity::Epic), Card(3, "brace")});
        cache = CardsTexturesManager::Instance();
    }
    ~OlderCardPictures() override { CardsDB::SetItems({}); }
    std::string Shown(const View& v) const {
        const engine::Texture* texture = v.card->image->mainTexture();
        return texture ? texture->name : "";
    }
    // Steps the world until the cache holds the named picture as loaded, and returns false if that
    // does not happen. Presence is tested first because the item is only added on request. The
    // three extra frames give waiting views time to react to the arrival.
    bool Loaded(const std::string& name) {
        const bool done = b.StepUntil([&] {
            return cache->cache().items().ContainsKey(name) && cache->cache().items().At(name).state == TexCounterItem::State::Loaded;
        });
        b.Frames(3);
        return done;
    }
    shell_test::BundleWorld b;
    CardsTexturesManager* cache = nullptr;
};

TEST_F(OlderCardPictures, OnlyTheLastCardsPictureLandsWhicheverArrivesFirst) {
    // Loads the second card's picture in advance, so that the other view can have it from the
    // cache while the first card's picture is still on its way.
    View warm(b.shell.world);
    warm.card->SetCard(CardsDB::Get(2), true, true);
    ASSERT_TRUE(Loaded("longshot_rifle_E"));
    View v(b.shell.world);
    v.card->SetCard(CardsDB::Get(1), true, true);
    v.card->SetCard(CardsDB::Get(2), true, true);
    EXPECT_EQ(v.card->loadingImageName, "longshot_rifle_E");
    // The first card's picture arrives last. The view must compare it with the name it now wants
    // and ignore it, or the late arrival would replace the right picture.
    ASSERT_TRUE(Loaded("service_rifle_C"));
    EXPECT_EQ(Shown(v), "longshot_rifle_E");
    EXPECT_FALSE(v.card->imageTimer->activeSelf());
    // Clearing takes away the picture and brings back the timer, as for a card whose picture is
    // still to come. The first view lies outside this root and keeps its picture, although both
    // use the same cached one.
    UIUtils::ClearCardsTextures(v.root);
    EXPECT_EQ(Shown(v), "");
    EXPECT_TRUE(v.card->imageTimer->activeSelf());
    EXPECT_EQ(Shown(warm), "longshot_rifle_E") << "only the views under the object";
}

}  // namespace
