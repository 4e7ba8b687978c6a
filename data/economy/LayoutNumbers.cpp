/*
 * Checks row numbers before they serve as array positions or sizes: an accepted number returns
 * silently, a refused one throws with the text from Describe.
 */
#include "data/economy/LayoutNumbers.h"

#include "core/Exceptions.h"

namespace KorvaneServer::GameData {

namespace {
std::string Describe(int32_t number, const std::string& table, int32_t rowId, const char* column) {
    return table + ": row " + std::to_string(rowId) + " has " + column + " " + std::to_string(number);
}
}  // namespace

void CheckLayoutNumberFromOne(int32_t number, const std::string& table, int32_t rowId, const char* column) {
    // Only the lower end is tested: 1001 passes here, so a number is known to lie in 1..1000 only
    // after both checks.
    if (number < 1)
        throw korv::IndexOutOfRangeException(Describe(number, table, rowId, column) + "; it must be numbered from 1");
}

void CheckLayoutNumberLimit(int32_t number, const std::string& table, int32_t rowId, const char* column) {
    if (number > MAX_LAYOUT_NUMBER)
        throw korv::InvalidDataException(Describe(number, table, rowId, column) + ", above the highest allowed " +
                                         std::to_string(MAX_LAYOUT_NUMBER));
}

}  // namespace KorvaneServer::GameData
