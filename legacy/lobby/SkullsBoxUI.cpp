/*
 * Fills one reward box from its table row and reports clicks with that row's id. Init copies the
 * row and keeps the listener; the name, the product, the getters and the click then read that
 * copy, so Init has to come before them. SetState works apart from the row.
 */
#include "legacy/lobby/SkullsBoxUI.h"

#include "core/UtilitesCore.h"
#include "data/economy/InappsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::SkullsBoxData;
using KorvaneServer::GameData::SkullsBoxesDB;

void SkullsBoxUI::RegisterType() {
    engine::ComponentTypes::Register<SkullsBoxUI>("OldToolkit.SkullsBoxUI")
        .Field("skullsCountLabel", &SkullsBoxUI::skullsCountLabel)
        .Field("states", &SkullsBoxUI::states)
        .Message("OnButtonClick", &SkullsBoxUI::OnButtonClick);
}

void SkullsBoxUI::Init(int32_t boxIndex, IListener* listener) {
    const SkullsBoxData* row = SkullsBoxesDB::TryGet(boxIndex);
    if (!row) {
        // An unknown index also drops the row and listener of an earlier Init, so a reused box
        // stops reporting clicks.
        _box = SkullsBoxData();
        _listener = nullptr;
        return;
    }
    _box = *row;
    _listener = listener;
    if (skullsCountLabel) skullsCountLabel->SetText(std::to_string(_box.skulls));
}

void SkullsBoxUI::SetState(SkullBoxState state) {
    _state = state;
    // State n shows states[n] and hides the others; a state beyond the list hides them all.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]) states[i]->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(state));
}

const KorvaneServer::GameData::InappData* SkullsBoxUI::GetProduct() const { return InappsDB::TryGet(_box.inappId); }

std::string SkullsBoxUI::GetBoxName() const { return UtilitesCore::NumeralToRoman(_box.id + 1); }

void SkullsBoxUI::OnButtonClick() {
    if (_listener) _listener->OnSkullsBoxClick(_box.id);
}
