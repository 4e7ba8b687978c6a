/*
 * Small platform-level helpers with no state of their own: each call either queries or sets the
 * engine, or parses text, so they can be called in any order. Vector3FromString cuts its text into
 * parts and passes the first three through NumberOrZero.
 */
#include "shell/UtilitesPlatform.h"

#include <charconv>
#include <vector>

#include "core/Exceptions.h"
#include "core/TextUtils.h"
#include "engine/Time.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSettings.h"

using korv::engine::DeviceLanguage;

namespace {

// The part as a number in the invariant form; 0 when it is none.
float NumberOrZero(const std::string& part) {
    // The whole trimmed part must be a number: " 3" gives 3, while "3x" stops before the end and
    // gives 0. from_chars ignores the locale, so the decimal sign stays a point.
    const std::string text = korv::TrimWhiteSpace(part);
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0.0f;
}

}  // namespace

bool UtilitesPlatform::IsReadPhoneStatePermissionNesessary() {
    return IsBrokenDeviceUniqueIdentifier(korv::engine::SystemInfo::deviceUniqueIdentifier());
}

void UtilitesPlatform::UpdateTargetFPS() {
    korv::engine::QualitySettings::SetAntiAliasing(0);
    korv::engine::QualitySettings::SetVSyncCount(0);
    korv::engine::Time::SetTargetFrameRate(60);
}

DeviceLanguage UtilitesPlatform::GetSystemLanguageByName(const std::string& languageName) {
    const DeviceLanguage language = korv::engine::DeviceLanguageOfName(languageName);
    return language == DeviceLanguage::Unknown ? DeviceLanguage::English : language;
}

korv::engine::Vector3 UtilitesPlatform::Vector3FromString(const std::string& text) {
    const std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = inner.find(',', start);
        // Without a further comma the count is huge and substr clips it to the end, so the last
        // part is taken too. "(1.5, x, 3)" gives 1.5, 0 and 3.
        parts.push_back(inner.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 3)
        throw korv::FormatException("Vector3FromString: \"" + text + "\" has fewer than three parts");
    return {NumberOrZero(parts[0]), NumberOrZero(parts[1]), NumberOrZero(parts[2])};
}
