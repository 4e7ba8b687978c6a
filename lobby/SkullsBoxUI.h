#pragma once
// One reward box of the skulls mode: the skulls it needs, one object per box
// state (exactly the current state's is shown), and its click, which goes to
// the screen listening to the box.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "data/economy/SkullsBoxesDB.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

class SkullsBoxUI : public korv::engine::Behaviour {
public:
    using SkullBoxState = KorvaneServer::GameData::AccountUtils::SkullBoxState;
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSkullsBoxClick(int32_t boxIndex) = 0;
    };
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _skullsCountLabel;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _states;

    // The box is the skull-box row of that id; without one the box keeps an empty record and no listener.
    void Init(int32_t boxIndex, IListener* listener);
    void SetState(SkullBoxState state);
    SkullBoxState GetState() const { return _state; }
    int32_t GetSkullsCount() const { return _box.skulls; }
    int32_t GetRewardId() const { return _box.rewardId; }
    bool IsLocked() const { return _state == SkullBoxState::NotAvailable; }
    int32_t GetProduct() const { return _box.inappId; }
    int32_t GetFakeRewardId() const { return _box.fakeRewardId; }
    int32_t GetBoxIndex() const { return _boxIndex; }
    // The Roman numeral of the row id + 1.
    std::string GetBoxName() const;
    void OnButtonClick();

private:
    IListener* _listener = nullptr;
    KorvaneServer::GameData::SkullsBoxData _box;
    int32_t _boxIndex = 0;
    SkullBoxState _state = SkullBoxState::Count;
};

}  // namespace KorvaneCommon::UI
