#include "ScriptedCards.h"

#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Time.h"
#include "hud/CardUI.h"

namespace korv::engine {
template <>
struct FieldCodec<tool::ScriptedCards::Step> : RecordCodec<tool::ScriptedCards::Step> {
    using S = tool::ScriptedCards::Step;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {
            Member("frame", &S::frame),         Member("card", &S::card),
            Member("cardId", &S::cardId),       Member("setDescriptionText", &S::setDescriptionText),
            Member("showText", &S::showText),   Member("dimmed", &S::dimmed),
            Member("depleted", &S::depleted),   Member("noActions", &S::noActions),
            Member("noAmmo", &S::noAmmo),       Member("passiveEquipment", &S::passiveEquipment),
            Member("rageFire", &S::rageFire),   Member("infoPanel", &S::infoPanel),
            Member("canRotate", &S::canRotate), Member("activate", &S::activate)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

using KorvaneCommon::UI::CardUI;

void ScriptedCards::Register() {
    ComponentTypes::Register<ScriptedCards>("ScriptedCards").Field("steps", &ScriptedCards::steps);
}

void ScriptedCards::Update() {
    for (const Step& step : steps)
        if (step.frame == Time::frameCount()) Apply(step);
}

void ScriptedCards::Apply(const Step& step) {
    CardUI* card = step.card.get();
    if (!card) {
        Log::Error("ScriptedCards of '" + gameObject()->Path() + "': a step of frame " + std::to_string(step.frame) +
                   " names no card widget");
        return;
    }
    try {
        if (step.canRotate >= 0) card->SetCanRotate(step.canRotate == 1);
        if (step.cardId != 0) {
            const auto* data = KorvaneServer::GameData::CardsDB::TryGet(step.cardId);
            if (!data) Log::Error("ScriptedCards of '" + gameObject()->Path() + "': no card " + std::to_string(step.cardId));
            card->SetCard(data, step.setDescriptionText, step.showText);
        }
        if (step.dimmed >= 0) card->SetDimmed(step.dimmed == 1);
        if (step.depleted >= 0) card->SetDepleted(step.depleted == 1);
        if (step.noActions >= 0) card->SetNoActions(step.noActions == 1);
        if (step.noAmmo >= 0) card->SetNoAmmo(step.noAmmo == 1, step.passiveEquipment);
        if (step.rageFire >= 0) card->SetRageFireVisible(step.rageFire == 1);
        if (step.infoPanel >= 0) card->ToggleInfoPanel(step.infoPanel == 1);
        if (step.activate >= 0) card->SetActivate(step.activate == 1, nullptr);
    } catch (const std::exception& e) {
        Log::Error("ScriptedCards of '" + gameObject()->Path() + "': " + e.what());
    }
}

}  // namespace korv::engine::tool
