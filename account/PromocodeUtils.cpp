/*
 * Generates promo codes and checks entered ones against the same alphabet and length limits. Both
 * paths split text into whole UTF-8 characters first, so a multi-byte character is never cut
 * apart. Generation without an explicit source uses one shared generator, which SetRandomSource
 * can replace for the whole process.
 */
#include "account/PromocodeUtils.h"

#include <vector>

#include "core/Exceptions.h"

namespace KorvaneServer::Promocode {

namespace {

korv::ReplaceableRandom& Shared() {
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other globals.
    static korv::ReplaceableRandom random;
    return random;
}

// One character of UTF-8 text: its bytes and how many UTF-16 units it counts for.
// A byte that starts no valid sequence is a character of its own.
struct Character {
    std::string text;
    int32_t units;
};

std::vector<Character> SplitCharacters(const std::string& text) {
    std::vector<Character> out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        // The leading bits give the sequence length: 0xC3 starts with 110 and announces two bytes.
        // A stray continuation byte gives 0 and is handled as invalid.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // The size test must come before the loop, which would otherwise read past the end on a
        // sequence cut short.
        bool valid = length > 0 && i + length <= size;
        for (size_t k = 1; valid && k < length; ++k) valid = (bytes[i + k] & 0xC0) == 0x80;
        if (!valid) length = 1;
        // UTF-16 stores a four-byte character as a surrogate pair, hence two units.
        out.push_back({text.substr(i, length), valid && length == 4 ? 2 : 1});
        i += length;
    }
    return out;
}

}  // namespace

korv::IRandomSource* PromocodeUtils::SetRandomSource(korv::IRandomSource* source) { return Shared().Replace(source); }

std::string PromocodeUtils::GeneratePromocode() { return GenerateRandomString(PROMO_CODE_LENGHT, PROMO_CODE_ALPHABET); }

std::string PromocodeUtils::GenerateRandomString(int32_t length, const std::string& alphabet) {
    return GenerateRandomString(length, alphabet, Shared().Get());
}

std::string PromocodeUtils::GenerateRandomString(int32_t length, const std::string& alphabet,
                                                 korv::IRandomSource& rnd) {
    if (length < 0) throw korv::ArgumentOutOfRangeException("Length must not be negative, was " + std::to_string(length));
    const std::vector<Character> characters = SplitCharacters(alphabet);
    // A length of 0 is allowed with an empty alphabet, because nothing is drawn and the result is
    // an empty string.
    if (length > 0 && characters.empty()) throw korv::ArgumentException("The alphabet is empty");
    std::string out;
    for (int32_t i = 0; i < length; ++i)
        out += characters[static_cast<size_t>(rnd.Next(static_cast<int32_t>(characters.size())))].text;
    return out;
}

void PromocodeUtils::EnsurePromoCodeIsValid(const std::string* code) {
    if (!code) throw korv::ArgumentNullException("Code is null");
    const std::vector<Character> characters = SplitCharacters(*code);
    int32_t length = 0;
    for (const Character& c : characters) length += c.units;
    if (length < PROMO_CODE_MIN_LENGHT || length > PROMO_CODE_LENGHT)
        throw korv::ArgumentException("The lenght of code must be in [" + std::to_string(PROMO_CODE_MIN_LENGHT) + ".." +
                                      std::to_string(PROMO_CODE_LENGHT) + "]");
    const std::string alphabet = PROMO_CODE_ALPHABET;
    int32_t position = 0;
    for (const Character& c : characters) {
        // The size test rejects multi-byte characters before their first byte is looked up.
        // Lower-case letters fail too, as no case conversion takes place.
        if (c.text.size() != 1 || alphabet.find(c.text[0]) == std::string::npos)
            throw korv::ArgumentException("Illegal character '" + c.text + "' (at position #" + std::to_string(position) +
                                          ") in promocode '" + *code + "'. Allowed alphabet is: '" + alphabet + "'.");
        position += c.units;
    }
}

}  // namespace KorvaneServer::Promocode
