/*
 * Keeps at most one level and script pair in memory and opens local battle data from it, whatever
 * scene is asked for; without a pair, the scene name selects the resource file.
 */
#include "protocol/session/LocalBattleFiles.h"

#include "core/UtilitesFiles.h"

namespace KorvaneServer {

void LocalBattleFiles::Hand(korv::Bytes level, korv::Bytes script) {
    // Both arrays are replaced together, so a level cannot end up with an earlier call's script.
    _handed = Files{std::move(level), std::move(script)};
}

void LocalBattleFiles::Drop() { _handed.reset(); }

std::unique_ptr<korv::Stream> LocalBattleFiles::OpenLevel(const std::string& sceneName) {
    if (_handed) return std::make_unique<korv::SpanStream>(_handed->level);
    return UtilitesFiles::LoadBinary("/Export/" + sceneName);
}

std::unique_ptr<korv::Stream> LocalBattleFiles::OpenScript(const std::string& sceneName) {
    if (_handed) return std::make_unique<korv::SpanStream>(_handed->script);
    return UtilitesFiles::GetMissionQuestData(sceneName);
}

}  // namespace KorvaneServer
