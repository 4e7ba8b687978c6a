#pragma once
// The state message on the lobby's piggybank button: shown while the
// piggybank is filled or full, hidden otherwise.

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace korv::engine {
class Text;
}

enum class PiggybankFillingEnum : int32_t { Empty = 0, Filled = 1, Full = 2 };

class PiggybankLobbyButtonStatusMsg : public korv::engine::Behaviour {
public:
    korv::engine::Text* messageText = nullptr;
    std::string _isFilledKey;
    std::string _isFullKey;

    void SetupStatus(PiggybankFillingEnum filling);
};
