#pragma once
// Checks of the 1-based numbers (steps, fill levels, options) by which rows are
// placed into arrays, so that a bad number in the data raises a clear error
// instead of indexing or sizing an array with it.

#include <cstdint>
#include <string>

namespace KorvaneServer::GameData {

// The highest number a layout array is sized for.
constexpr int32_t MAX_LAYOUT_NUMBER = 1000;

// Throws IndexOutOfRangeException naming the table, row and column for a number below 1.
void CheckLayoutNumberFromOne(int32_t number, const std::string& table, int32_t rowId, const char* column);
// Throws InvalidDataException naming the table, row and column for a number above MAX_LAYOUT_NUMBER.
void CheckLayoutNumberLimit(int32_t number, const std::string& table, int32_t rowId, const char* column);

}  // namespace KorvaneServer::GameData
