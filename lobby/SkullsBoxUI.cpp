/*
 * Shows one box of the skulls table and reports clicks on it by index. Init copies the table row,
 * so the name and count come from that copy, while SetState switches the visuals independently of
 * it.
 */
#include "lobby/SkullsBoxUI.h"

#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::SkullsBoxData;
using KorvaneServer::GameData::SkullsBoxesDB;

void SkullsBoxUI::RegisterType() {
    engine::ComponentTypes::Register<SkullsBoxUI>("SkullsBoxUI")
        .Field("_skullsCountLabel", &SkullsBoxUI::_skullsCountLabel)
        .Field("_states", &SkullsBoxUI::_states)
        .Message("OnButtonClick", &SkullsBoxUI::OnButtonClick);
}

void SkullsBoxUI::Init(int32_t boxIndex, IListener* listener) {
    _boxIndex = boxIndex;
    const SkullsBoxData* row = SkullsBoxesDB::TryGet(boxIndex);
    // An unknown index leaves a default row and no listener, so clicks on this box do nothing.
    if (!row) {
        _box = SkullsBoxData();
        _listener = nullptr;
        return;
    }
    _box = *row;
    _listener = listener;
    if (engine::Text* label = _skullsCountLabel.get()) label->SetText(std::to_string(_box.skulls));
}

void SkullsBoxUI::SetState(SkullBoxState state) {
    _state = state;
    // The state's numeric value is the index into _states: value 1 shows the second object and
    // hides the others, and unset entries are skipped.
    for (size_t i = 0; i < _states.size(); ++i)
        if (engine::GameObject* shown = _states[i].get()) shown->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(state));
}

// Ids count from zero and numerals from one: id 3 is shown as IV.
std::string SkullsBoxUI::GetBoxName() const { return UtilitesCore::NumeralToRoman(_box.id + 1); }

void SkullsBoxUI::OnButtonClick() {
    if (_listener) _listener->OnSkullsBoxClick(_boxIndex);
}

}  // namespace KorvaneCommon::UI
