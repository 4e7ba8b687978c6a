#include "core/DeviceCulture.h"

#include <langinfo.h>
#include <locale.h>

namespace korv {

std::string DeviceCulture::DecimalMark() {
    if (decimalMark_) return *decimalMark_;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return ".";
    const char* mark = nl_langinfo_l(RADIXCHAR, locale);
    std::string result = mark && *mark ? mark : ".";
    freelocale(locale);
    return result;
}

}  // namespace korv
