/*
 * Joins the three version texts into one line, ending each with a semicolon.
 */
#include "protocol/common/Constants.h"

namespace KorvaneCommon::Utils {

std::string Constants::ToString() {
    return std::string("BUILD_VERSION: ") + BUILD_VERSION + ";" + " REQUIRED_BUILD_VERSION: " + REQUIRED_BUILD_VERSION +
           ";" + " BETA_BUILD_VERSION: " + BETA_BUILD_VERSION + ";";
}

}  // namespace KorvaneCommon::Utils
