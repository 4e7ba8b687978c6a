#pragma once
// One reward box of the older skulls mode: the skulls it needs, one object per
// box state (exactly the current state's shown), and its click, which goes to
// the screen listening to the box.

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "data/economy/SkullsBoxesDB.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class UILabel;
}  // namespace korv::engine
namespace KorvaneServer::GameData {
class InappData;
}

class SkullsBoxUI : public korv::engine::Behaviour {
public:
    using SkullBoxState = KorvaneServer::GameData::AccountUtils::SkullBoxState;
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSkullsBoxClick(int32_t boxId) = 0;
    };
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> skullsCountLabel;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> states;

    // The box is the skull-box row of that index; without one the box stays empty and has no listener.
    void Init(int32_t boxIndex, IListener* listener);
    void SetState(SkullBoxState state);
    SkullBoxState GetState() const { return _state; }
    int32_t GetSkullsCount() const { return _box.skulls; }
    int32_t GetRewardId() const { return _box.rewardId; }
    int32_t GetFakeRewardId() const { return _box.fakeRewardId; }
    bool IsLocked() const { return _state == SkullBoxState::NotAvailable; }
    // The in-app row of the box, or none.
    const KorvaneServer::GameData::InappData* GetProduct() const;
    // The Roman numeral of the box id + 1.
    std::string GetBoxName() const;
    void OnButtonClick();

private:
    IListener* _listener = nullptr;
    KorvaneServer::GameData::SkullsBoxData _box;
    SkullBoxState _state = SkullBoxState::Count;
};
