// A mission-script block read by the script's reader, alone and onto an
// empty board: what reads writes back in the newest version and reads again
// to the same bytes, and its team and unit values are checked against a
// battle's ranges without a fault.

#include <exception>

#include "fuzz/FuzzSupport.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/QuestValueRanges.h"

using KorvaneServer::GameData::LevelData;
using KorvaneServer::QuestEvents::QuestEventManager;

namespace {

korv::Bytes Written(const QuestEventManager& script) {
    korv::MemoryStream out;
    script.Save(out);
    return out.ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    for (bool onBoard : {false, true}) {
        LevelData board(nullptr, nullptr, nullptr, -1);
        QuestEventManager script(nullptr, onBoard ? &board : nullptr);
        try {
            korv::MemoryStream stream(korv::Bytes(data, data + size));
            script.Load(stream);
        } catch (const std::exception&) {
            continue;
        }
        for (const std::string& problem : KorvaneServer::QuestEvents::QuestValueProblems(script, 2))
            korv::fuzz::Expect(problem.rfind("QuestEvent name: ", 0) == 0, "a range problem names no event");
        const korv::Bytes first = Written(script);
        QuestEventManager again(nullptr, nullptr);
        korv::MemoryStream in(first);
        again.Load(in);
        korv::fuzz::Expect(Written(again) == first, "a written block reads back differently");
    }
    return 0;
}
