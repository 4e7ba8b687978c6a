/*
 * Forwards the shell's reset call to the progression's manager through a replaceable pointer that
 * this file does not own.
 */
#include "shell/PiggybankManager.h"

#include <utility>

#include "progression/PiggybankManager.h"

namespace {

class ProgressionPiggybankManager : public IPiggybankManager {
public:
    void ResetPiggybanksManagerData() override { KorvaneCommon::PiggybankManager::ResetPiggybanksManagerData(); }
};

ProgressionPiggybankManager g_progression;
IPiggybankManager* g_current = nullptr;

}  // namespace

IPiggybankManager& PiggybankManager::Current() { return g_current ? *g_current : g_progression; }

IPiggybankManager* PiggybankManager::SetCurrent(IPiggybankManager* manager) {
    // The old pointer, possibly null, goes back so ScopedPiggybankManager can restore it, even
    // when scopes nest.
    return std::exchange(g_current, manager);
}
