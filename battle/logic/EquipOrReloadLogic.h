#pragma once
// The playback of an equip into an equipment slot, or of a reload of the weapon
// card in a slot: the camera goes to the unit, a command is sent (a replay of
// another player's or the AI's card-used event is not), the change is applied
// to the unit once the server confirms it (at once for a replay), and the
// camera input stays locked for a short delay after it. It can be neither
// cancelled nor stopped.

#include <cstdint>
#include <memory>

#include "battle/logic/AbstractLogic.h"

class EquipOrReloadLogic : public AbstractLogic {
public:
    enum class State { None = 0, EquipOrReload = 1, WaitingConfirm = 2, EndDelay = 3 };

    // Seconds between applying the change and the end of the logic (the end
    // comes at the first frame whose accumulated time is above it).
    static constexpr float END_DELAY = 0.7f;

    // Made by the queue's factory; shared with the unit view while it plays.
    static std::shared_ptr<EquipOrReloadLogic> Create();

    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override;
    void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) override;
    // "Logic not prepared!" without a unit or a card.
    void SetSlotIndex(int32_t slotIndex, bool reaload) override;
    void Clear() override;
    void Update() override;
    void OnEvent(GameLogicEvents eventId, const std::any& args) override;
    bool CanBeCanceled() override { return false; }
    bool CanBeStopped() override { return false; }
    void OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) override;
    void OnServerEvent(std::shared_ptr<AbstractEvent> e) override;

    State state() const { return _state; }
    int32_t slotIndex() const { return _slotIndex; }
    bool reload() const { return _reload; }
    bool confirmed() const { return _confirmed; }

private:
    EquipOrReloadLogic() = default;

    int32_t _slotIndex = -1;
    bool _reload = false;
    State _state = State::None;
    bool _confirmed = false;
    float _timer = 0;
};
