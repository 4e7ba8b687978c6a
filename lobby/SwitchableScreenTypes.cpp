/*
 * Converts a screen kind to text, used in preference keys.
 */
#include "lobby/SwitchableScreenTypes.h"

namespace KorvaneCommon {

std::string SwitchableScreenTypeName(SwitchableScreenTypes type) { return korv::EnumToString(type); }

}  // namespace KorvaneCommon
