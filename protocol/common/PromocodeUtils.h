#pragma once
// The common library's promo-code format: the same rules, texts and limits as
// the server utilities', drawing generated codes from a generator of its own.

#include <cstdint>
#include <string>

#include "account/PromocodeUtils.h"
#include "core/RandomSource.h"

namespace KorvaneCommon::Promocode {

class PromocodeUtils {
public:
    static constexpr int32_t PROMO_CODE_LENGHT = KorvaneServer::Promocode::PromocodeUtils::PROMO_CODE_LENGHT;
    static constexpr int32_t PROMO_CODE_MIN_LENGHT = KorvaneServer::Promocode::PromocodeUtils::PROMO_CODE_MIN_LENGHT;
    static constexpr const char* PROMO_CODE_ALPHABET = KorvaneServer::Promocode::PromocodeUtils::PROMO_CODE_ALPHABET;

    static std::string GeneratePromocode();
    static std::string GenerateRandomString(int32_t length, const std::string& alphabet);
    static void EnsurePromoCodeIsValid(const std::string* code) {
        KorvaneServer::Promocode::PromocodeUtils::EnsurePromoCodeIsValid(code);
    }
    static void EnsurePromoCodeIsValid(const std::string& code) { EnsurePromoCodeIsValid(&code); }

    // Draws from another source (tests); null goes back to the class's own generator.
    static korv::IRandomSource* SetRandomSource(korv::IRandomSource* source);
};

}  // namespace KorvaneCommon::Promocode
