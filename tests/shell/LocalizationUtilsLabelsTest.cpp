#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UILocalize.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Text;
using korv::engine::UILabel;
using KorvaneServer::GameData::CardData;

class LocalizationUtilsLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::LocalizationStore::SetCurrent("English", {{"mission_name_12", "Twelve"},
                                                        {"title", "Title"},
                                                        {"card_text_1", "Deals {attack}"},
                                                        {"reward", "{0} <unit>"},
                                                        {"unit", "credits"}});
    }
    void TearDown() override { korv::LocalizationStore::ResetForTests(); }

    Text& TextLabel(const std::string& key, bool withLocalize = true) {
        GameObject* parent = world.CreateGameObject("Panel");
        GameObject* object = world.CreateGameObject("Label");
        object->transform()->SetParent(parent->transform());
        if (withLocalize) object->AddComponent<KorvaneCommon::UI::UILocalize>()->SetKey(key);
        return *object->AddComponent<Text>();
    }
    UILabel& OldLabel(const std::string& key, bool withLocalize = true) {
        GameObject* object = world.CreateGameObject("Old");
        UILabel* label = object->AddComponent<UILabel>();
        if (withLocalize) object->AddComponent<korv::engine::UILocalize>()->key = key;
        return *label;
    }

    korv::engine::World world;
    CapturingLogSink log;
};

TEST_F(LocalizationUtilsLabelsTest, NumberedKeysOnBothLabelForms) {
    Text& text = TextLabel("mission_name_7");
    LocalizationUtilsLabels::LocalizeLabel(text, 12);
    EXPECT_EQ(text.text(), "Twelve");
    LocalizationUtilsLabels::LocalizeLabel(text, 3);  // the number is replaced again
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(text.GetComponent<KorvaneCommon::UI::UILocalize>()->Key(), "mission_name_3");

    UILabel& old = OldLabel("mission_name_7");
    LocalizationUtilsLabels::LocalizeLabel(old, 12);
    EXPECT_EQ(old.text, "Twelve");
    EXPECT_EQ(old.GetComponent<korv::engine::UILocalize>()->key, "mission_name_12");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationUtilsLabelsTest, MissingComponentOrUnderscoreIsLoggedAndChangesNothing) {
    Text& bare = TextLabel("", false);
    bare.SetText("kept");
    LocalizationUtilsLabels::LocalizeLabel(bare, 1);
    EXPECT_EQ(bare.text(), "kept");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No localize component on label Panel/Label"));
    UILabel& old = OldLabel("", false);
    LocalizationUtilsLabels::LocalizeLabel(old, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No localize component on label"));
    Text& noUnderscore = TextLabel("title");
    noUnderscore.SetText("kept");
    LocalizationUtilsLabels::LocalizeLabel(noUnderscore, 1);
    EXPECT_EQ(noUnderscore.text(), "kept");
    EXPECT_EQ(noUnderscore.GetComponent<KorvaneCommon::UI::UILocalize>()->Key(), "title");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localize key does not contain '_' symbol"));
}

TEST_F(LocalizationUtilsLabelsTest, TextsArgumentsAndCards) {
    Text& text = TextLabel("reward");
    LocalizationUtilsLabels::SetLabelText(text, "title");
    EXPECT_EQ(text.text(), "Title");
    LocalizationUtilsLabels::SetLabelTextUppercase(text, "title");
    EXPECT_EQ(text.text(), "TITLE");
    LocalizationUtilsLabels::SetLabelText(text, "");
    EXPECT_EQ(text.text(), "");
    const korv::FormatArg args[] = {150};
    LocalizationUtilsLabels::LocalizeLabelText(text, args);
    EXPECT_EQ(text.text(), "150 credits");
    UILabel& old = OldLabel("reward");
    LocalizationUtilsLabels::LocalizeLabelText(old, args);
    EXPECT_EQ(old.text, "150 credits");

    CardData card;
    card.actionType = CardData::ActionType::Damage;
    card.actionParameters = {40, 0, 0};
    Text& cardText = TextLabel("card_text_0");
    LocalizationUtilsLabels::LocalizeCardData(cardText, card, 1);
    EXPECT_EQ(cardText.text(), "Deals 40");
    UILabel& oldCard = OldLabel("card_text_0");
    LocalizationUtilsLabels::LocalizeCardData(oldCard, card, 1);
    EXPECT_EQ(oldCard.text, "Deals 40");
}

}  // namespace
