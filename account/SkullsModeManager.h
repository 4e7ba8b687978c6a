#pragma once
// The skulls mode: a seasonal mode with limited tries. A mission costs PvP wins,
// its skulls earn up to four boxes whose thresholds come from SkullsBoxesDB, and
// a season ends on a server day aligned to skullsSeasonDaysCount. All state lives
// in the account's ratings; the manager keeps none of its own.

#include <array>
#include <cstdint>
#include <span>

#include "account/AccountData.h"
#include "account/AccountUtils.h"

namespace KorvaneServer::Operations {
class UpdateSkullsModeStateResponse;
}

namespace KorvaneServer::Skulls {

class SkullsModeManager {
public:
    using AccountData = GameData::AccountData;
    using SkullBoxState = GameData::AccountUtils::SkullBoxState;
    static constexpr int32_t BOXES_COUNT = 4;
    using BoxStates = std::array<SkullBoxState, BOXES_COUNT>;

    SkullsModeManager() = default;

    // ---- boxes ----

    // Every NotAvailable box whose threshold the Skulls rating reaches becomes Available.
    static void UpdateBoxesState(AccountData& account);
    static BoxStates GetBoxesState(const AccountData& account);
    // skulls >= the threshold of the box (its SkullsBoxesDB row must exist).
    static bool IsSkullBoxAvailableBySkullsCount(int32_t boxIndex, int32_t skulls);
    // Stores the packed states; an empty list changes nothing.
    static void SetBoxesState(AccountData& account, std::span<const SkullBoxState> states);
    // An Available box becomes Opened (true); any other box or index gives false.
    static bool OpenBox(AccountData& account, int32_t boxIndex);
    // An index outside the boxes leaves the states unchanged.
    static void SetBoxState(AccountData& account, int32_t boxIndex, SkullBoxState state);
    // Decimal digit k (units first) is the state of box k; higher digits are ignored.
    static BoxStates UnpackBoxesState(int32_t packed);
    // The sum of state[k] x 10^k; more states than boxes throw ArgumentException.
    static int32_t PackBoxesState(std::span<const SkullBoxState> states);
    // The highest box not NotAvailable, -1 when none.
    static int32_t GetMaxBoxAvailable(const AccountData& account);
    // Some box is earned and not opened.
    static bool IsAnyBoxAvailable(const AccountData& account);
    // The Skulls rating reaches the threshold of the last box.
    static bool AllBoxesAreOpened(const AccountData& account);

    // ---- difficulty and seasons ----

    // min(highest box earned + 1, missions started), stored when it changed.
    static int32_t CalculateCurrentDifficulty(AccountData& account);
    static void CheckSeason(AccountData& account);
    // The season is over and no box waits to be opened.
    static bool MustStartNewSeason(const AccountData& account);
    // The last day becomes the next multiple of skullsSeasonDaysCount after
    // today; skulls, boxes, difficulty, matches and multiplier go back to 0. A
    // season length of 0 or less throws InvalidDataException.
    static void StartNewSeason(AccountData& account);
    static bool SeasonIsOver(const AccountData& account);

    // ---- starting a mission ----

    static bool CanStartMission(const AccountData& account);
    static bool CanStartMissionByPvpWins(const AccountData& account);
    static bool CanStartMissionByMatchesCount(const AccountData& account);
    static bool CanStartMissionByTime(const AccountData& account);
    // Uses a doubling bonus when one is stored, counts the match and pays its PvP wins.
    static void OnMissionStart(AccountData& account);

    // ---- the answer ----

    // Copies the mode's state into the skulls-mode answer (the difficulty through
    // CalculateCurrentDifficulty, which may store it). Defined with the message
    // classes, in protocol/messages/SkullsModeResponse.cpp.
    static void FillResponse(AccountData& account, Operations::UpdateSkullsModeStateResponse& response);
};

}  // namespace KorvaneServer::Skulls
