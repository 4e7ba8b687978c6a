// Any description template and any glossary text through the card widget's
// face and back (both layouts), through the older card view's, and through a
// hint panel of each: never a crash, the back's rules lines end each in a line
// break, and a glossary text without "|" is shown whole.

#include <string>

#include "core/LocalizationStore.h"
#include "data/tables/CardData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzSupport.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardUI.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/CardUI.h"
#include "ui/CardHintUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::CardHeaderUI;
using KorvaneCommon::UI::CardHintUI;
using KorvaneCommon::UI::CardUI;
using KorvaneServer::GameData::CardData;

engine::Text* Label(engine::World& world, engine::GameObject* parent, const char* name) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform());
    return o->AddComponent<engine::Text>();
}

// Builds a card widget in a world of its own, shows the card through it and checks the result;
// newer selects the layout through _isNewTypeDecription. The world is a local, so nothing built
// here outlives the call.
void ShowOn(bool newer, const CardData& card) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("card");
    // The root stays inactive until all labels and the hint are assigned, so that whatever the
    // components do on activation finds the fields already set.
    root->SetActive(false);
    root->AddComponent<engine::CanvasGroup>();
    auto* widget = root->AddComponent<CardUI>();
    engine::GameObject* header = world.CreateGameObject("header");
    header->transform()->SetParent(root->transform());
    auto* headerUI = header->AddComponent<CardHeaderUI>();
    headerUI->_effortText = Label(world, header, "effort");
    widget->_bigHeader = headerUI;
    widget->_actionTypes = {{CardUI::ActionTypeUI::Type::Use, "", ""}, {CardUI::ActionTypeUI::Type::Equip, "", ""},
                            {CardUI::ActionTypeUI::Type::Move, "", ""}};
    widget->_isNewTypeDecription = newer;
    widget->_descriptionLabel = Label(world, root, "description");
    widget->_descriptionTypeDamage = {Label(world, root, "damage")};
    widget->_descriptionTypeDamageAndText = {Label(world, root, "line"), Label(world, root, "text")};
    widget->_damageText = Label(world, root, "damage number");
    widget->_accuracyText = Label(world, root, "accuracy");
    widget->_backsideInfo = Label(world, root, "back");
    widget->_backsideText = Label(world, root, "flavour");
    engine::GameObject* slot = world.CreateGameObject("hint");
    slot->transform()->SetParent(root->transform());
    auto* hint = slot->AddComponent<CardHintUI>();
    hint->_text = Label(world, slot, "hint text");
    // The same hint object is listed in the widget and kept in a local, so SetCard can use it
    // first and the check below can then drive it directly.
    widget->_descriptionHints = {hint};
    root->SetActive(true);
    widget->SetCard(&card, true, true);
    const std::string& back = widget->_backsideInfo->text();
    // The empty case is tested first because back() on an empty string is undefined. A card that
    // yields no rules lines is therefore accepted.
    korv::fuzz::Expect(back.empty() || back.back() == '\n', "a rules line without its line break");
    hint->ShowHint(CardHintUI::HintType::Move);
    // The expected text comes from the hint's own look-up rather than from the fuzz input, so the
    // comparison covers what ShowHint does with the text and not how the text was found.
    const std::string glossary = CardHintUI::FindHintDescription(CardHintUI::HintType::Move);
    // Only a glossary without a bar has to appear unchanged. For "a|b" nothing is asserted about
    // the label, and the call to ShowHint is exercised for faults alone.
    if (glossary.find('|') == std::string::npos)
        korv::fuzz::Expect(hint->_text->text() == glossary, "a glossary text without bars not shown whole");
}

// An empty key, the default, adds no UILocalize, so the label is plain. When there is a key, the
// localize component is added before the label on the same object.
engine::UILabel* OlderLabel(engine::World& world, engine::GameObject* parent, const char* name, const char* key = "") {
    engine::GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform());
    if (*key) o->AddComponent<engine::UILocalize>()->key = key;
    return o->AddComponent<engine::UILabel>();
}

// Follows the same steps as ShowOn with the older classes. The leading :: is required: unqualified
// CardUI and CardHintUI name the KorvaneCommon::UI classes brought in by the using declarations
// above.
void ShowOnOlder(const CardData& card) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("older card");
    root->SetActive(false);
    auto* widget = root->AddComponent<::CardUI>();
    // The localized labels start on keys ending in _0, for which the entry point sets no text. The
    // fuzzed texts are stored under id 7, so one can appear here only once the label's key refers
    // to that id.
    widget->nameLabel = OlderLabel(world, root, "name", "CardName_0");
    widget->secondNameLabel = OlderLabel(world, root, "second name", "CardSecondName_0");
    widget->descriptionLabel = OlderLabel(world, root, "description", "CardDescrTemplate_0");
    widget->descriptionTypeDamage = {OlderLabel(world, root, "damage")};
    widget->descriptionTypeDamageAndText = {OlderLabel(world, root, "line"), OlderLabel(world, root, "text")};
    widget->backsideInfo = OlderLabel(world, root, "back");
    widget->backsideText = OlderLabel(world, root, "flavour", "CardBacksideText_0");
    engine::GameObject* slot = world.CreateGameObject("hint");
    slot->transform()->SetParent(root->transform());
    auto* hint = slot->AddComponent<::CardHintUI>();
    hint->icon = OlderLabel(world, slot, "icon");
    hint->header = OlderLabel(world, slot, "header");
    hint->text = OlderLabel(world, slot, "hint text");
    widget->descriptionHints = {hint};
    root->SetActive(true);
    widget->SetCard(&card, true, true);
    const std::string& back = widget->backsideInfo->text;
    korv::fuzz::Expect(back.empty() || back.back() == '\n', "an older rules line without its line break");
    // Uses another hint kind than ShowOn does. Its glossary key holds the same fuzzed text, so one
    // input reaches both hint panels.
    hint->ShowHint(::CardHintUI::HintType::Defence);
    const std::string glossary = ::CardHintUI::FindHintDescription(::CardHintUI::HintType::Defence);
    if (glossary.find('|') == std::string::npos)
        korv::fuzz::Expect(hint->text->text == glossary, "an older glossary text without bars not shown whole");
}

}  // namespace

// The texts and the card are prepared once and then shown three times, each time in a fresh world.
// The localization store is shared by all three, so it must be set before the first and reset only
// after the last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The template, then (after the first NUL) the glossary text.
    const size_t split = input.find('\0');
    // Without a NUL, split is npos and the whole input becomes the template. The bytes "ab", NUL,
    // "c|d" give the template "ab" and the glossary "c|d"; later NULs stay in the glossary.
    const std::string templateText = input.substr(0, split);
    const std::string glossary = split == std::string::npos ? "" : input.substr(split + 1);
    korv::LocalizationStore::Texts texts;
    texts.Set("CardDescrTemplate_7", templateText);
    texts.Set("glossary_move", glossary);
    texts.Set("glossary_defence", glossary);
    // The two fuzzed texts also serve as second name and backside text, so those labels receive
    // arbitrary content without a further split of the input.
    texts.Set("CardSecondName_7", glossary);
    texts.Set("CardBacksideText_7", templateText);
    korv::LocalizationStore::SetCurrent("English", std::move(texts));
    CardData card;
    // This id and the three text ids below must match the _7 suffix of the keys set above, or the
    // card would not refer to the fuzzed texts.
    card.id = 7;
    card.secondNameId = 7;
    card.descriptionTemplateId = 7;
    card.backsideTextId = 7;
    // The parity of the full input length, separator included, picks the card type: 5 bytes make a
    // Move card and 6 an ActiveEquip card, so one added byte switches it.
    card.type = size % 2 ? CardData::Type::Move : CardData::Type::ActiveEquip;
    card.actionType = CardData::ActionType::Damage;
    card.actionParameters = {3, 25, 1};
    card.accuracy = 80;
    card.range = 1203;
    card.ammoCapacity = 3;
    card.handType = CardData::HandType::TwoHanded;
    card.triggerAction = CardData::ActionType::None;
    card.armorCompatibility = {true};
    ShowOn(false, card);
    ShowOn(true, card);
    ShowOnOlder(card);
    // The fuzzer calls this function repeatedly in one process, so the texts are dropped here to
    // keep one input from affecting the next.
    korv::LocalizationStore::ResetForTests();
    return 0;
}
