/*
 * Checks how a label gets its text from a key, using a bare world with a Text and a UILocalize on
 * one object. The first step starts the component, so the key and the upper-case flag have to be
 * set before it. The word table is global: it is filled before each test and cleared after it.
 */
#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "ui/UILocalize.h"

namespace {

using korv::engine::Text;
using KorvaneCommon::UI::UILocalize;

class UILocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::LocalizationStore::SetCurrent("English", {{"play", "Play"}, {"quit", "Quit"}, {"über", "über"}});
    }
    void TearDown() override { korv::LocalizationStore::ResetForTests(); }

    std::pair<Text*, UILocalize*> Make(const std::string& shown, const std::string& key, bool uppercase = false) {
        korv::engine::GameObject* object = world.CreateGameObject("label");
        Text* text = object->AddComponent<Text>();
        text->SetText(shown);
        UILocalize* localize = object->AddComponent<UILocalize>();
        localize->_key = key;
        localize->_isUppercase = uppercase;
        return {text, localize};
    }

    korv::engine::World world;
};

TEST_F(UILocalizeTest, LocalisesWhenItStartsAndWhenActiveAgain) {
    auto [text, localize] = Make("", "play");
    EXPECT_EQ(text->text(), "");  // not before it starts
    world.Step(0.02f);
    EXPECT_EQ(text->text(), "Play");
    localize->SetKey("quit");
    EXPECT_EQ(text->text(), "Play");  // SetKey alone shows nothing new
    EXPECT_EQ(localize->Key(), "quit");
    // Activation reads the key again at once, without a step, and so brings out the key set above.
    localize->gameObject()->SetActive(false);
    localize->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Quit");
}

TEST_F(UILocalizeTest, AnEmptyKeyTakesTheShownTextAndValuesCanBeUpperCase) {
    // With no key, the text already on the label becomes the key: "play" is looked up and shown as
    // "Play".
    auto [text, localize] = Make("play", "");
    // The first letter is outside ASCII, so upper-casing byte by byte would leave it small.
    auto [upper, upperLocalize] = Make("", "über", true);
    world.Step(0.02f);
    EXPECT_EQ(localize->Key(), "play");
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(upper->text(), "ÜBER");
    upperLocalize->SetValue("");  // an empty value changes nothing
    EXPECT_EQ(upper->text(), "ÜBER");
    localize->SetValue("Direct");
    EXPECT_EQ(text->text(), "Direct");
}

}  // namespace
