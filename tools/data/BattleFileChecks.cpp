/*
 * Turns the bytes of a mission script or a saved battle into a list of problem lines, empty when
 * none is found. Each check goes from shallow to deep: emptiness, then decoding, then the rules on
 * the decoded values, and a failure to decode ends the check with that one line. The caller can
 * hand the byte count it gets back to LeftoverProblem to learn of data after the record.
 */
#include "tools/data/BattleFileChecks.h"

#include <memory>

#include "core/Log.h"
#include "core/Stream.h"
#include "rules/engine/SavedBattleChecks.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/QuestValueRanges.h"
#include "tools/data/DataCheck.h"
#include "tools/data/SavedGameRecord.h"

namespace korv::dataexport {

namespace {

using KorvaneServer::QuestEvents::QuestEventManager;

// Two digits of either case make one byte: "1F" gives 1 * 16 + 15 = 31.
Bytes FromHex(const std::string& hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    Bytes bytes;
    for (size_t n = 0; n + 1 < hex.size(); n += 2)
        bytes.push_back(static_cast<uint8_t>(digit(hex[n]) * 16 + digit(hex[n + 1])));
    return bytes;
}

}  // namespace

std::optional<std::string> LeftoverProblem(const std::string& fileName, size_t length, size_t read) {
    // Tested before the subtraction, which is unsigned and would wrap if read were above length; a
    // length of 120 with 100 read reports 20 bytes.
    if (read >= length) return std::nullopt;
    return LeftoverError(fileName, length - read);
}

std::vector<std::string> MissionScriptProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                               int32_t teamCount, size_t* read) {
    if (bytes.empty()) return {fileName + ": empty: a battle without its mission script can end only in a defeat"};
    std::unique_ptr<QuestEventManager> script;
    try {
        script = ReadMissionScript(bytes, read);
    } catch (const std::exception& e) {
        return {fileName + ": " + Log::ToString(e)};
    }
    std::vector<std::string> problems;
    for (const std::string& problem : KorvaneServer::QuestEvents::QuestValueProblems(*script, teamCount))
        problems.push_back(fileName + ": " + problem);
    return problems;
}

std::vector<std::string> SavedBattleProblems(std::span<const uint8_t> bytes, const std::string& fileName,
                                             std::span<const uint8_t> missionScript, size_t* read) {
    constexpr int32_t LAST = KorvaneServer::ServerGameLogic::SAVE_VERSION;
    if (bytes.empty()) return {fileName + ": empty"};
    // The first byte is the version; it can be looked at only after the empty test above.
    if (bytes[0] < 1 || bytes[0] > LAST)
        return {fileName + ": Saved battle: version " + std::to_string(bytes[0]) +
                " is not one this reader knows (1 to " + std::to_string(LAST) + ")"};
    Json record;
    try {
        record = SavedGameToJson(bytes);
        // The count is the length of the record encoded again from its JSON, so it relies on the
        // two conversions mirroring each other. The earlier returns leave *read as the caller set
        // it.
        if (read) *read = SavedGameFromJson(record, fileName).size();
    } catch (const std::exception& e) {
        return {fileName + ": " + Log::ToString(e)};
    }
    std::vector<KorvaneServer::SavedUnitHealth> units;
    for (const Json& unit : record["board"]["units"])
        units.push_back({unit["id"].get<int32_t>(), unit["health"].get<int32_t>()});
    std::vector<std::string> problems;
    for (const std::string& problem : KorvaneServer::SavedUnitsProblems(units, record["diedHeroId"].get<int32_t>()))
        problems.push_back(fileName + ": " + problem);
    // Without a script to compare with, the unit problems are the whole result.
    if (missionScript.empty()) return problems;
    // The saved script read again as it was when the record read.
    const Bytes saved = FromHex(record["board"]["missionScript"].get<std::string>());
    if (std::optional<std::string> other = KorvaneServer::OtherMissionProblem(*ReadMissionScript(saved), missionScript))
        problems.push_back(fileName + ": " + *other);
    return problems;
}

}  // namespace korv::dataexport
