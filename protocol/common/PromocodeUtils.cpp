#include "protocol/common/PromocodeUtils.h"

#include "core/Clock.h"

namespace KorvaneCommon::Promocode {

namespace {

korv::IRandomSource* g_source = nullptr;

korv::IRandomSource& Rnd() {
    static korv::SeededRandom generator(static_cast<uint64_t>(korv::Clock::Device().UtcNowTicks()));
    return g_source ? *g_source : generator;
}

}  // namespace

korv::IRandomSource* PromocodeUtils::SetRandomSource(korv::IRandomSource* source) {
    korv::IRandomSource* previous = g_source;
    g_source = source;
    return previous;
}

std::string PromocodeUtils::GeneratePromocode() { return GenerateRandomString(PROMO_CODE_LENGHT, PROMO_CODE_ALPHABET); }

std::string PromocodeUtils::GenerateRandomString(int32_t length, const std::string& alphabet) {
    return KorvaneServer::Promocode::PromocodeUtils::GenerateRandomString(length, alphabet, Rnd());
}

}  // namespace KorvaneCommon::Promocode
