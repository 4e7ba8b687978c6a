/*
 * These tests cover small text helpers and the old tutorial flags: prices, Roman numerals,
 * colon-separated integers, megabyte sizes and per-name completion marks. Several helpers read
 * process-wide state, namely the localization store, the device's decimal mark and the current
 * preferences. A test that changes such state puts it back at its end or through a scoped object,
 * so that later tests do not depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeviceCulture.h"
#include "core/Exceptions.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"

namespace {

const std::string kNoBreakSpace = "\u00A0";

// The position of an amount in the array selects its currency sign, and the first non-zero entry
// wins: {0, 150, 0, 0, 3} shows 150 with the sign of position 1 and ignores the 3. If all entries
// are zero, the localized text for a free item is used, which is why the store is filled first.
TEST(UtilitesCoreTest, PriceTexts) {
    korv::LocalizationStore::SetCurrent("English", {{"price_zero_credits", "Free"}});
    const std::vector<int32_t> parts = {0, 150, 0, 0, 3};
    const std::string price = UtilitesCore::CashToString(parts);
    EXPECT_EQ(price, "§" + kNoBreakSpace + "150");
    EXPECT_EQ(UtilitesCore::StringToCash(price), 150);
    EXPECT_EQ(UtilitesCore::CashToString(std::vector<int32_t>{0, 0, 0, 0, 0}), "Free");
    EXPECT_EQ(UtilitesCore::CashToString(std::vector<int32_t>{0, 0, 0, 0, -7}), "¶" + kNoBreakSpace + "-7");
    EXPECT_EQ(UtilitesCore::StringToCash("¶" + kNoBreakSpace + "-7"), -7);
    EXPECT_EQ(UtilitesCore::CashToString(12, 0), "¾" + kNoBreakSpace + "12");
    EXPECT_EQ(UtilitesCore::StringToCash(""), 0);
    EXPECT_THROW(UtilitesCore::StringToCash("¾ x"), korv::FormatException);
    // Positions run from 0 to 4, so 5 is the first one past the end.
    EXPECT_THROW(UtilitesCore::CashToString(1, 5), korv::IndexOutOfRangeException);
    korv::LocalizationStore::ResetForTests();
}

// Numerals cover 1 to 20. Zero and below give the digit 0, while numbers above 20 give an empty
// text.
TEST(UtilitesCoreTest, Numerals) {
    const std::vector<std::pair<int, std::string>> cases = {{-3, "0"}, {0, "0"}, {1, "I"},   {4, "IV"},
                                                            {9, "IX"}, {14, "XIV"}, {20, "XX"}, {21, ""}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(UtilitesCore::NumeralToRoman(n), expected) << n;
}

TEST(UtilitesCoreTest, IntArrayTexts) {
    EXPECT_EQ(UtilitesCore::IntArrayToString(std::vector<int32_t>{3, 0, 7}), "3:0:7");
    EXPECT_EQ(UtilitesCore::IntArrayToString(std::vector<int32_t>{}), "");
    EXPECT_EQ(UtilitesCore::StringToIntArray("3:0:-7"), (std::vector<int32_t>{3, 0, -7}));
    EXPECT_TRUE(UtilitesCore::StringToIntArray("").empty());
    // An empty text is an empty array, but an empty element between, before or after colons is an
    // error.
    for (const char* bad : {"3::7", "3:a", ":", "1:"}) EXPECT_THROW(UtilitesCore::StringToIntArray(bad), korv::FormatException) << bad;
}

TEST(UtilitesCoreTest, MebibytesInTheDeviceCulture) {
    const std::vector<std::pair<std::string, std::string>> cultures = {{".", "1.5"}, {",", "1,5"}};
    for (const auto& [mark, expected] : cultures) {
        korv::DeviceCulture::SetDecimalMark(mark);
        // 1.5 times 1048576 is 1572864 bytes, shown with one decimal and the mark set above.
        EXPECT_EQ(UtilitesCore::BytesToMbString(1.5f * 1048576.0f), expected);
        EXPECT_EQ(UtilitesCore::BytesToMbString(0.0f), "0" + mark + "0");
    }
    // Setting no mark removes the override, after which some non-empty mark must still be
    // reported.
    korv::DeviceCulture::SetDecimalMark(std::nullopt);
    EXPECT_FALSE(korv::DeviceCulture::DecimalMark().empty());
}

TEST(UtilitesCoreTest, LegacyTutorialFlags) {
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped(preferences);
    EXPECT_FALSE(UtilitesCore::IsTutorialComplete("Effort"));
    UtilitesCore::SetTutorialComplete("Effort", true);
    EXPECT_EQ(preferences.GetInt("Effort_tutorial"), 1);
    EXPECT_TRUE(UtilitesCore::IsTutorialComplete("Effort"));
    UtilitesCore::SetTutorialComplete("Effort", false);
    // The default of -1 tells a stored 0 apart from a missing key: resetting a flag writes 0 and
    // does not delete the entry.
    EXPECT_EQ(preferences.GetInt("Effort_tutorial", -1), 0);
    EXPECT_FALSE(UtilitesCore::IsTutorialComplete("Effort"));
    // Just the value 1 counts as complete, so another non-zero number does not.
    preferences.SetInt("Move_tutorial", 2);
    EXPECT_FALSE(UtilitesCore::IsTutorialComplete("Move"));
    EXPECT_TRUE(UtilitesCore::IsTheLastTutorial("Effort"));
    EXPECT_FALSE(UtilitesCore::IsTheLastTutorial("effort"));
}

}  // namespace
