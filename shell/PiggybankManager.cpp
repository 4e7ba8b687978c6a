#include "shell/PiggybankManager.h"

namespace {

class SilentPiggybankManager : public IPiggybankManager {
public:
    void ResetPiggybanksManagerData() override {}
};

SilentPiggybankManager g_silent;
IPiggybankManager* g_current = nullptr;

}  // namespace

IPiggybankManager& PiggybankManager::Current() { return g_current ? *g_current : g_silent; }

IPiggybankManager* PiggybankManager::SetCurrent(IPiggybankManager* manager) {
    IPiggybankManager* previous = g_current;
    g_current = manager;
    return previous;
}
