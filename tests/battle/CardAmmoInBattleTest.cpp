// The card widget's ammo count in a battle: the ammo the current unit has
// left in this very card, and its capacity; the capacity alone for a card
// the unit does not carry (even one with the same values).

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUI.h"

namespace controller_test {
namespace {

using KorvaneCommon::UI::CardHeaderUI;
using KorvaneCommon::UI::CardInfoElement;
using KorvaneCommon::UI::CardInfoPanel;
using KorvaneCommon::UI::CardUI;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

// Returns the Text component, not the object that holds it, so the result can go straight into a
// widget's label field.
korv::engine::Text* Label(korv::engine::World& world, GameObject* parent, const char* name) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform());
    return o->AddComponent<korv::engine::Text>();
}

// A widget with a header and an information panel whose ammo line is read back.
CardUI* MakeWidget(korv::engine::World& world, CardInfoElement*& ammo) {
    GameObject* root = world.CreateGameObject("card");
    // The root stays inactive while its parts are attached and their fields set. It is switched on
    // only at the end, so the widget becomes active with its header, labels and panel already in
    // place.
    root->SetActive(false);
    auto* card = root->AddComponent<CardUI>();
    GameObject* header = world.CreateGameObject("header");
    header->transform()->SetParent(root->transform());
    auto* headerUI = header->AddComponent<CardHeaderUI>();
    headerUI->_effortText = Label(world, header, "effort");
    card->_bigHeader = headerUI;
    // The one entry is for Equip, the type of both cards in the test below.
    card->_actionTypes = {{CardUI::ActionTypeUI::Type::Equip, "", ""}};
    card->_descriptionLabel = Label(world, root, "description");
    GameObject* info = world.CreateGameObject("info");
    info->transform()->SetParent(root->transform());
    card->_singleCardInfo = info;
    auto* panel = info->AddComponent<CardInfoPanel>();
    GameObject* line = world.CreateGameObject("ammo");
    line->transform()->SetParent(info->transform());
    // Handed back through the reference parameter, so the test can read the line's text after each
    // SetCard.
    ammo = line->AddComponent<CardInfoElement>();
    ammo->_text = Label(world, line, "value");
    panel->_ammoCount = ammo;
    card->_singleCardInfoPanel = panel;
    root->SetActive(true);
    return card;
}

// One widget goes through three states in a fixed order: the first check needs a battle with no
// current unit, so it comes before SetCurrentUnit.
TEST(CardAmmoInBattle, ShowsTheAmmoLeftOnlyForTheCardTheCurrentUnitCarries) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    CardData rifle;
    rifle.id = 900;
    rifle.type = CardData::Type::Equip;
    rifle.handType = CardData::HandType::OneHanded;
    rifle.ammoCapacity = 3;
    rifle.triggerAction = CardData::ActionType::None;
    rifle.armorCompatibility = {true};
    rifle.amountRestriction = 1;
    // Copied once all the values are set, so 900 and 901 differ in their id alone and the last
    // check can't pass on a difference in values.
    CardData twin = rifle;
    twin.id = 901;
    CardsDB::AddCard(rifle);
    CardsDB::AddCard(twin);
    CardInfoElement* ammo = nullptr;
    CardUI* widget = MakeWidget(w.world, ammo);
    widget->SetCard(CardsDB::Get(900), true, true);
    EXPECT_EQ(ammo->_text->text(), "3") << "no current unit: the capacity alone";
    w.logic->SetCurrentUnit(1);
    ASSERT_NE(w.logic->GetCurrentUnit(), nullptr);
    KorvaneServer::ServerUnit* unit = w.logic->GetCurrentUnit()->GetServerUnit();
    unit->Equip(CardsDB::Get(900), 0);
    // Checked on the unit first, so a failed equip shows up here and not as a wrong label.
    ASSERT_EQ(unit->GetEquippedCardAmmoCapacity(CardsDB::Get(900)), 3);
    // The card is set again after the equip, and the label is read after that: 3 left of a
    // capacity of 3 gives "3/3".
    widget->SetCard(CardsDB::Get(900), true, true);
    EXPECT_EQ(ammo->_text->text(), "3/3");
    // The unit still carries 900, so 901 falls back to its bare capacity, "3".
    widget->SetCard(CardsDB::Get(901), true, true);
    EXPECT_EQ(ammo->_text->text(), "3") << "the same values on another card";
}

}  // namespace
}  // namespace controller_test
