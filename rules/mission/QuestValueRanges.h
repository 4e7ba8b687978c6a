#pragma once
// The mission script's values that name a team or a unit, checked against what
// a battle can hold: a team is -1 (any, or none) or one of the battle's teams; a
// unit definition is 0 (any) or a row of the units table; a unit kind is one of
// the board's kinds. A value outside its range makes its condition or effect one
// that never applies, or a result no side can hold (a mission won by team 262144).

#include <cstdint>
#include <string>
#include <vector>

namespace KorvaneServer::QuestEvents {

class QuestEventManager;

// One line per value outside its range, in script order, each naming its event,
// its condition or effect and the parameter key; none when every value fits.
// Needs the units table loaded.
std::vector<std::string> QuestValueProblems(const QuestEventManager& script, int32_t teamCount);

}  // namespace KorvaneServer::QuestEvents
