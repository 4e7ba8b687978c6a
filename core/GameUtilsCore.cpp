/*
 * Routes the game's random draws, clock readings and MD5 digests through one place. The draws go
 * through Rnd() to a single function-local ReplaceableRandom, so replacing its source affects all
 * of them at once. Day numbers and times until midnight are integer arithmetic on the millisecond
 * clocks. The integer and text hashes are both derived from the bytes of CalculateMD5Hash.
 */
#include "core/GameUtilsCore.h"

#include <cmath>
#include <openssl/evp.h>

#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/TextUtils.h"

using KorvaneServer::DateTimeUtils;

namespace {

korv::ReplaceableRandom& Shared() {
    static korv::ReplaceableRandom random;
    return random;
}

}  // namespace

korv::IRandomSource& GameUtilsCore::Rnd() { return Shared().Get(); }

// Reseeds what Generator() returns, not the source Rnd() gets. The seed is sign-extended on the
// way to 64 bits: -1 becomes 2^64 - 1.
void GameUtilsCore::Seed(int32_t seed) { Shared().Generator().Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

korv::IRandomSource* GameUtilsCore::SetRandomSource(korv::IRandomSource* source) { return Shared().Replace(source); }

int32_t GameUtilsCore::Random(int32_t max) { return korv::DrawBelow(Rnd(), max); }

int32_t GameUtilsCore::Random() { return Rnd().Next(); }

int32_t GameUtilsCore::RandomRange(int32_t min, int32_t max) { return korv::DrawInRange(Rnd(), min, max); }

float GameUtilsCore::Random(float max) {
    // Multiplied in double and narrowed afterwards: a draw of 0.99999999 with max 10 gives
    // 9.9999999, which narrows to 10.0f and is then lowered to about 9.999999.
    float value = static_cast<float>(Rnd().NextDouble() * static_cast<double>(max));
    // Rounding to single precision can reach max itself; keep the range half-open.
    if (max > 0 && value >= max) value = std::nextafter(max, 0.0f);
    return value;
}

int64_t GameUtilsCore::CurrentTime() { return DateTimeUtils::CurrentTimeInMillisUTC(); }
int64_t GameUtilsCore::CurrentTimeLocal() { return DateTimeUtils::CurrentTimeinMillisLocal(); }
int64_t GameUtilsCore::CurrentServerTime() { return korv::Clock::ServerTimeMillis(); }

// Exactly at midnight the remainder is 0, so the answer is a whole day and not 0.
int64_t GameUtilsCore::TimeTillNextDay() { return DateTimeUtils::MILLISECONDS_IN_DAY - CurrentTime() % DateTimeUtils::MILLISECONDS_IN_DAY; }
int64_t GameUtilsCore::TimeTillNextServerDay() {
    return DateTimeUtils::MILLISECONDS_IN_DAY - CurrentServerTime() % DateTimeUtils::MILLISECONDS_IN_DAY;
}

int32_t GameUtilsCore::TimeInMilisToDay(int64_t time) {
    // Integer division drops the part of the day already gone, so the last millisecond of a day
    // still yields that day's number.
    return static_cast<int32_t>(time / DateTimeUtils::MILLISECONDS_IN_DAY);
}
int32_t GameUtilsCore::CurrentDay() { return TimeInMilisToDay(CurrentTime()); }
int32_t GameUtilsCore::CurrentServerDay() { return TimeInMilisToDay(CurrentServerTime()); }

int64_t GameUtilsCore::DayToTimeInSeconds(int32_t day) { return static_cast<int64_t>(day) * 86400; }

namespace {

// The digest's implementation, looked up once: naming it by EVP_md5() on each
// call would look it up again every time.
const EVP_MD* Md5() {
    static const EVP_MD* const md = [] {
        // The fetched digest is kept for the life of the process and not freed; EVP_md5() serves
        // when the fetch gives null.
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    return md;
}

}  // namespace

std::vector<uint8_t> GameUtilsCore::CalculateMD5Hash(std::span<const uint8_t> inputBytes) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. The length test secures the 16 bytes on which the callers'
    // results rest: a sum of at most 16 * 255 = 4080, and 32 digits.
    if (EVP_Digest(inputBytes.data(), inputBytes.size(), digest, &length, Md5(), nullptr) != 1 ||
        length != 16)
        throw korv::InvalidOperationException("MD5 digest could not be computed");
    return std::vector<uint8_t>(digest, digest + length);
}

int32_t GameUtilsCore::CalculateMD5HashInt(std::span<const uint8_t> inputBytes) {
    int32_t sum = 0;
    for (uint8_t b : CalculateMD5Hash(inputBytes)) sum += b;
    return sum;
}

std::string GameUtilsCore::CalculateMD5HashString(std::span<const uint8_t> inputBytes) {
    return korv::HexText(CalculateMD5Hash(inputBytes), true);
}
