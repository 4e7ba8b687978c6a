/*
 * Reads the session, server clock, environment and device afresh on each call, keeping no state of
 * its own. The number texts are first formatted with a point and then pass through WithDeviceMark
 * for the device's decimal mark.
 */
#include "services/analytics/AnalyticsContext.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "account/UtilitesAccount.h"
#include "core/DeviceCulture.h"
#include "core/GameUtilsCore.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "shell/DeviceInfo.h"

namespace korv::analytics {

namespace {

// With the mark "," the text "4.99" becomes "4,99"; a text without a point, such as "5", is
// returned as it is.
std::string WithDeviceMark(std::string text) {
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, DeviceCulture::DecimalMark());
    return text;
}

}  // namespace

KorvaneServer::GameData::AccountData* SignedInAccount() { return KorvaneServer::ServerRequest::account(); }

std::string SceneName() { return ApplicationWrapper::loadedLevelName(); }

std::string PveProgress() { return UtilitesAccount::GetPVEProgress(); }

int64_t ServerSeconds() { return GameUtilsCore::CurrentServerTime() / 1000; }

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, and a std::string must not be built from null.
    return value ? value : "";
}

std::string CurrencyCode(const std::string& isoCode) { return ToUpperText(TrimWhiteSpace(isoCode)); }

std::optional<int64_t> ParseInt64(const std::string& text) {
    const std::string trimmed = TrimWhiteSpace(text);
    int64_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12a". A number beyond int64 fails by its error code, and a leading "+" is refused too.
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::string NetworkTypeName() { return EnumToString(DeviceInfo::GetCurrentInternetStatus()); }

int32_t MateLevel(const KorvaneServer::GameData::AccountData& account,
                  KorvaneServer::GameData::AccountData::PlayerUnits mate) {
    return KorvaneServer::GameData::AccountData::IsMateType(mate) ? account.GetMateData(mate).level : 0;
}

int32_t AddClamped(int32_t a, int64_t b) {
    // Added in 64 bits so that the int32 maximum plus 1 stays at the maximum instead of wrapping;
    // a negative sum becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, 0, INT32_MAX));
}

std::string DeviceNumberText(float value) { return WithDeviceMark(FloatToString(value)); }

std::string DeviceDecimalText(double value) { return WithDeviceMark(DoubleToString(value)); }

std::string DeviceFixedTwo(float value) { return WithDeviceMark(FormatValue(value, "F2")); }

// The fraction 0.5 gives "50.00%" where the mark is a point.
std::string DevicePercentText(float fraction) { return WithDeviceMark(FormatValue(fraction * 100.0f, "F2")) + "%"; }

}  // namespace korv::analytics
