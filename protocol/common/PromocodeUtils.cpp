/*
 * Forwards promo-code generation to the server's PromocodeUtils, adding only a random source of
 * its own that the calls here share.
 */
#include "protocol/common/PromocodeUtils.h"


namespace KorvaneCommon::Promocode {

namespace {

// Built on first use, so a call made during static initialisation already finds a generator.
korv::ReplaceableRandom& Shared() {
    static korv::ReplaceableRandom random;
    return random;
}

}  // namespace

korv::IRandomSource* PromocodeUtils::SetRandomSource(korv::IRandomSource* source) { return Shared().Replace(source); }

std::string PromocodeUtils::GeneratePromocode() { return GenerateRandomString(PROMO_CODE_LENGHT, PROMO_CODE_ALPHABET); }

std::string PromocodeUtils::GenerateRandomString(int32_t length, const std::string& alphabet) {
    return KorvaneServer::Promocode::PromocodeUtils::GenerateRandomString(length, alphabet, Shared().Get());
}

}  // namespace KorvaneCommon::Promocode
