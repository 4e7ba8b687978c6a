#include "shell/PiggybankManager.h"

#include <utility>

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
    return std::exchange(g_current, manager);
}
