// The registration-date tests behind the veteran status.

#include <string>

#include "account/AccountUtils.h"
#include "core/DateTime.h"
#include "core/GameUtilsCore.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

bool AccountUtils::IsRegisteredBy(const std::string& registrationDate, const std::string& date) {
    // Plain string order matches date order only while both dates share the zero-padded form that
    // GetNewVeteranDate builds. An empty string sorts before every date, so it needs its own test.
    return !registrationDate.empty() && registrationDate <= date;
}

std::string AccountUtils::GetNewVeteranDate() {
    const int64_t localMillis = GameUtilsCore::CurrentTimeLocal();
    const int64_t days = static_cast<int64_t>(GameParameters::veteranDaysInGame);
    const korv::DateTime date =
        korv::DateTime::FromTicks((localMillis - days * 86400000) * korv::DateTime::TICKS_PER_MILLISECOND);
    // Padding matters to the comparison: March 5 must give "03-05", as "3-5" would sort after
    // "12-01".
    return korv::Format("{0}-{1, 2:00}-{2, 2:00}", date.Year(), date.Month(), date.Day());
}

}  // namespace KorvaneServer::GameData
