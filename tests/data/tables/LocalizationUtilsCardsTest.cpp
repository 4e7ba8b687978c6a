/*
 * Tests how placeholders in card texts are replaced by numbers from the card. One function looks
 * up a single name and the other applies it to the names in braces of a whole template. A name
 * that cannot be resolved comes back unchanged, so many cases expect their own input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/LocalizationUtilsCards.h"

using KorvaneServer::GameData::CardData;

namespace {

CardData Card() {
    CardData card;
    card.actionType = CardData::ActionType::Damage;
    card.actionParameters = {30, 1, 0};
    card.additionalActionParameters = {7, 8, 9};
    card.accuracy = 85;
    card.ammoCapacity = 4;
    card.movePoints = 2;
    // Holds both ends of the range as 6 * 100 + 3, shown as 3-6; a plain 5 is shown as 5.
    card.range = 603;
    return card;
}

TEST(LocalizationUtilsCardsTest, Placeholders) {
    CardData card = Card();
    struct Case {
        std::string name, expected;
    };
    // The last digit picks the parameter: action_parameter12 ends in 2 and gives the third one, 0,
    // while 3 is past the last index and leaves the name as it is. Names are case-sensitive.
    const std::vector<Case> cases = {
        {"attack", "30"},          {"accuracy", "85"},          {"heal", "*30%"},
        {"chance_damage", "30"},   {"overwatch", "1"},          {"effort", "30"},
        {"ammo_capacity", "4"},    {"move_points_bonus", "2"},  {"range", "3-6"},
        {"action_parameter0", "30"}, {"action_parameter12", "0"}, {"action_parameter", "action_parameter"},
        {"action_parameter3", "action_parameter3"},            {"additional_action_parameter1", "8"},
        {"Attack", "Attack"},      {"", ""},
        // Not a trigger card: the trigger names stay.
        {"trigger_action_parameter0", "trigger_action_parameter0"},
        {"trigger_condition1_param0", "trigger_condition1_param0"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard(c.name, card), c.expected) << c.name;

    // The percent sign swaps sides: with {30, 1, 0} heal has it and chance_damage does not, with
    // {30, 0, 5} it is the reverse.
    card.actionParameters = {30, 0, 5};
    card.range = 5;
    EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard("heal", card), "*30");
    EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard("chance_damage", card), "30%");
    EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard("range", card), "5");
    card.actionParameters[0] = -4;
    EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard("effort", card), "4");
    // attack depends on the action type, so a card of type Effort shows 0 although its first
    // parameter is -4.
    card.actionType = CardData::ActionType::Effort;
    EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard("attack", card), "0");
}

TEST(LocalizationUtilsCardsTest, TriggerPlaceholdersAndShortLists) {
    CardData card = Card();
    card.isTrigger = true;
    // A trigger card without trigger lists: every trigger name stays as it is.
    for (const char* name : {"trigger_action_parameter0", "trigger_action_parameter", "trigger_condition1_param0",
                             "trigger_condition2_param1"})
        EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard(name, card), name);

    card.triggerActionParameters = std::array<int32_t, 3>{11, 12, 13};
    card.triggerParameters = std::array<int32_t, 4>{21, 22, 23, 24};
    // Both conditions share one list of four. Condition 2 starts at index 2, so its param1 is
    // index 3, which holds 24, and its param2 would be index 4 and leaves the name unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"trigger_action_parameter", "11"},  {"trigger_action_parameter1", "12"},
        {"trigger_action_parameter9", "13"},  // clamped to the last
        {"trigger_condition1_param1", "22"}, {"trigger_condition1_param4", "trigger_condition1_param4"},
        {"trigger_condition2_param0", "23"}, {"trigger_condition2_param1", "24"},
        {"trigger_condition2_param2", "trigger_condition2_param2"},
        {"trigger_condition2_param", "22"},  // no digit: -1, so parameter 1
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(LocalizationUtilsCards::GetParamFromCard(name, card), expected) << name;
}

TEST(LocalizationUtilsCardsTest, Templates) {
    const CardData card = Card();
    // The returned name replaces the whole placeholder, so {unknown} loses its braces, while {}
    // has no name and is left alone.
    EXPECT_EQ(LocalizationUtilsCards::ConvertCardStringTemplate("Deals {attack} at {range}, {unknown}.", card),
              "Deals 30 at 3-6, unknown.");
    EXPECT_EQ(LocalizationUtilsCards::ConvertCardStringTemplate("", card), "");
    EXPECT_EQ(LocalizationUtilsCards::ConvertCardStringTemplate("{}", card), "{}");
}

}  // namespace
