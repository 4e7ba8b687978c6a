/*
 * Turns prices, numbers, lists and byte counts into display or storage text and back, and keeps
 * the tutorial flags in the preferences. The price functions form a pair: one writes glyph,
 * no-break space and amount, the other skips two characters and parses the rest, so a change to
 * the layout must be made in both. The same holds for the ":" lists.
 */
#include "core/UtilitesCore.h"

#include <algorithm>

#include "core/DeviceCulture.h"
#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"

namespace {

// The byte length of the UTF-8 character that begins at text[i].
size_t CharLength(const std::string& text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length; a stray continuation byte (0x80 to 0xBF) counts as one
    // character.
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text must not carry the caller's offset past it, or
    // substr would throw.
    return std::min(length, text.size() - i);
}

}  // namespace

std::string UtilitesCore::CashToString(std::span<const int32_t> cash) {
    // Only one currency is shown: {0, 0, 5, 7} gives the price of slot 2 with amount 5, and the 7
    // is ignored.
    for (size_t slot = 0; slot < cash.size(); ++slot)
        if (cash[slot] != 0) return CashToString(cash[slot], static_cast<int32_t>(slot));
    return LocalizationUtils::LocalizeText("price_zero_credits");
}

std::string UtilitesCore::CashToString(int32_t amount, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= CASH_SYMBOLS.size())
        throw korv::IndexOutOfRangeException("Cash slot " + std::to_string(slot) + " has no currency glyph");
    return CASH_SYMBOLS[static_cast<size_t>(slot)] + "\u00A0" + korv::IntToString(amount);
}

int32_t UtilitesCore::StringToCash(const std::string& price) {
    if (price.empty()) return 0;
    size_t start = 0;
    // Steps over characters, not bytes, since the glyphs differ in length: "‰" takes 3 bytes and
    // the no-break space 2, so the number starts at offset 5.
    for (int i = 0; i < 2 && start < price.size(); ++i) start += CharLength(price, start);
    return korv::ParseInt32(std::string_view(price).substr(start));
}

std::string UtilitesCore::NumeralToRoman(int32_t n) {
    if (n < 1) return "0";
    if (static_cast<size_t>(n) < romanNumerals.size()) return romanNumerals[static_cast<size_t>(n)];
    return "";
}

std::vector<int32_t> UtilitesCore::StringToIntArray(const std::string& text) {
    std::vector<int32_t> values;
    if (text.empty()) return values;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(':', start);
        // For the last part end is npos; the huge count is cut to the rest of the text by substr.
        // "3:" has an empty second part, which ParseInt32 refuses.
        values.push_back(korv::ParseInt32(std::string_view(text).substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}

std::string UtilitesCore::IntArrayToString(std::span<const int32_t> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ':';
        text += korv::IntToString(values[i]);
    }
    return text;
}

std::string UtilitesCore::BytesToMbString(float bytes) {
    std::string text = korv::FormatValue(bytes / 1048576.0f, "F1");
    // The number is formatted with "." first and the mark swapped afterwards: 1572864 bytes give
    // "1.5", or "1,5" where the mark is a comma.
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, korv::DeviceCulture::DecimalMark());
    return text;
}

bool UtilitesCore::IsTutorialComplete(const std::string& tutorialId) {
    return korv::Preferences::Current().GetInt(tutorialId + "_tutorial", 0) == 1;
}

void UtilitesCore::SetTutorialComplete(const std::string& tutorialId, bool value) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(tutorialId + "_tutorial", value ? 1 : 0);
    preferences.Save();
}

bool UtilitesCore::IsTheLastTutorial(const std::string& tutorialId) { return tutorialId == "Effort"; }
