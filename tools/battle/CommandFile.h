#pragma once
// The battle runner's command file: one command a line for the current unit of
// team 0. Blank lines and lines starting with "#" are skipped.
//   use IDX I J [QTE]      play the hand card IDX (6, 7: the equipped card of slot IDX-6) at cell (I, J)
//   move IDX I J [DIR]     play the card IDX as a move; with DIR the unit faces DIR at the end
//   equip IDX SLOT         put the hand card IDX into the equipment slot
//   reload IDX SLOT        reload the slot with the hand card IDX
//   drop A B               drop the hand cards A and B (two more are drawn)
//   turn DIR               face DIR (Up, Down, Right, Left)
//   end                    end the unit's turn

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/units/UnitDirection.h"

namespace korv::battle {

struct Command {
    enum class Kind { Use, Move, Equip, Reload, Drop, Turn, End };

    Kind kind = Kind::End;
    int32_t index = 0;   // hand index (use, move, equip, reload), or first drop index
    int32_t second = 0;  // I (use, move), slot (equip, reload), second drop index
    int32_t j = 0;
    std::optional<int32_t> qte;
    std::optional<KorvaneServer::UnitDirection> direction;
    int32_t line = 0;  // 1-based line in the file
};

// Thrown for a line that cannot be read; names the line.
struct CommandFileError {
    int32_t line;
    std::string reason;
};

// Parses the file's text; CommandFileError for the first line that is no command.
std::vector<Command> ParseCommands(const std::string& text);

}  // namespace korv::battle
