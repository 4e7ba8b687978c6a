#pragma once
// The promo-code format: 5 to 10 capital letters A to Z.

#include <cstdint>
#include <string>

#include "core/RandomSource.h"

namespace KorvaneServer::Promocode {

class PromocodeUtils {
public:
    static constexpr int32_t PROMO_CODE_LENGHT = 10;
    static constexpr int32_t PROMO_CODE_MIN_LENGHT = 5;
    static constexpr const char* PROMO_CODE_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // A code of PROMO_CODE_LENGHT letters drawn from the class's own generator.
    static std::string GeneratePromocode();
    // Each character drawn from the alphabet by the class's own generator.
    static std::string GenerateRandomString(int32_t length, const std::string& alphabet);
    static std::string GenerateRandomString(int32_t length, const std::string& alphabet, korv::IRandomSource& rnd);

    // Throws ArgumentException naming the fault: a null code, a length outside 5 to
    // 10, or the first character outside the alphabet. Lengths and positions count
    // characters (UTF-16 units, as the server counts them), not bytes.
    static void EnsurePromoCodeIsValid(const std::string* code);
    static void EnsurePromoCodeIsValid(const std::string& code) { EnsurePromoCodeIsValid(&code); }

    // Draws from another source (a ScriptedRandom in tests) that the caller keeps
    // alive; null goes back to the class's own generator. Returns the source installed before.
    static korv::IRandomSource* SetRandomSource(korv::IRandomSource* source);
};

}  // namespace KorvaneServer::Promocode
