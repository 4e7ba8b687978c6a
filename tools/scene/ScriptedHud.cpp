/*
 * Builds a battle HUD from a template and fills it at one frame without a battle behind it. Awake
 * instantiates the template and, unless it carries its own GameUI, gives the panels their widgets;
 * Update waits for the frame and calls Apply, which fills the panels and finishes with the pop-up.
 * Both reach the panels through the UnitUIController found under made_, so nothing is applied if
 * Awake could not make the template. Standard exceptions from the panels are logged here instead
 * of leaving the component.
 */
#include "ScriptedHud.h"

#include "battle/units/Unit.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/RageBarUI.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetsPanel.h"
#include "hud/UnitUIController.h"
#include "ui/HighlightSwappers.h"

namespace korv::engine::tool {

using namespace KorvaneCommon::UI;

// The strings are the keys for the fields. The member template_ is registered as "template", a
// word C++ reserves and so cannot use as a member name.
void ScriptedHud::Register() {
    ComponentTypes::Register<ScriptedHud>("ScriptedHud")
        .Field("template", &ScriptedHud::template_)
        .Field("handCard", &ScriptedHud::handCard)
        .Field("bigCard", &ScriptedHud::bigCard)
        .Field("frame", &ScriptedHud::frame)
        .Field("hand", &ScriptedHud::hand)
        .Field("selected", &ScriptedHud::selected)
        .Field("targets", &ScriptedHud::targets)
        .Field("chosenTarget", &ScriptedHud::chosenTarget)
        .Field("actionsLeft", &ScriptedHud::actionsLeft)
        .Field("totalActions", &ScriptedHud::totalActions)
        .Field("rage", &ScriptedHud::rage)
        .Field("popup", &ScriptedHud::popup);
}

namespace {
// Returns the component on the loaded template itself, not on a copy. Null means either that the
// resource is missing or that it has no CardUI on its root object, so Awake reports both cases
// with the same message.
const CardUI* CardTemplate(const std::string& path) {
    const auto* original = Resources::Load<GameObject>(path);
    return original ? original->GetComponent<CardUI>() : nullptr;
}
}  // namespace

void ScriptedHud::Awake() {
    const auto* original = Resources::Load<GameObject>(template_);
    const CardUI* small = CardTemplate(handCard);
    const CardUI* big = CardTemplate(bigCard);
    // All three templates are checked before anything is made. The message names the first one
    // missing, in the order HUD, hand card, big card.
    if (!original || !small || !big) {
        Log::Error("ScriptedHud of '" + gameObject()->Path() + "': no template '" +
                   (!original ? template_ : !small ? handCard : bigCard) + "'");
        return;
    }
    GameObject* made = Instantiate(original, transform());
    // Kept before the controller is looked up, so the copy stays in the scene even without one;
    // Apply then finds no controller either and returns.
    made_ = made;
    auto* controller = made->GetComponentInChildren<UnitUIController>(true);
    if (!controller) {
        Log::Error("ScriptedHud of '" + gameObject()->Path() + "': the template has no UnitUIController");
        return;
    }
    // A template with the HUD's controller made its widgets as it woke.
    if (made->GetComponent<korv::client::GameUI>()) return;
    // Panels the template lacks are skipped. An exception ends the whole block, so the panels
    // after the one that threw get no widgets.
    try {
        if (controller->BigCardContainer()) controller->BigCardContainer()->InitCard(big, nullptr);
        if (controller->CardsPanel())
            for (int i = 0; i < 6; ++i) controller->CardsPanel()->AddCard(small, nullptr, "SmallCard_" + std::to_string(i));
        if (controller->CurrentUseCardPanel()) controller->CurrentUseCardPanel()->Init(nullptr, small);
        // The target cells get a handler that does nothing.
        if (controller->TargetsPanel()) controller->TargetsPanel()->Init([](int) {});
    } catch (const std::exception& e) {
        Log::Error("ScriptedHud of '" + gameObject()->Path() + "': " + e.what());
    }
}

void ScriptedHud::Update() {
    if (Time::frameCount() == frame) Apply();
}

// Relies on Apply having checked made_. A template without GameUI returns before the name is
// compared, so an unknown pop-up name is logged only when there is a GameUI.
void ScriptedHud::ShowPopup() {
    auto* hud = made_->GetComponent<korv::client::GameUI>();
    if (!hud) return;
    if (popup == "rage")
        hud->ShowPopupRageFx(nullptr);
    else if (popup == "overwatch")
        hud->ShowPopupOverwatchFx(nullptr);
    else if (popup == "enemyTurn")
        hud->ShowPopupTeamTurnFx(1);
    else
        Log::Error("ScriptedHud of '" + gameObject()->Path() + "': no pop-up '" + popup + "'");
}

// The steps share one try block, so an exception in one also skips those after it, the pop-up
// included.
void ScriptedHud::Apply() {
    if (!made_) return;
    auto* controller = made_->GetComponentInChildren<UnitUIController>(true);
    if (!controller) return;
    // The unit's turn: the controller shows the control panel.
    controller->gameObject()->SetActive(true);
    try {
        if (CardsPanel* panel = controller->CardsPanel()) {
            const auto& slots = panel->CardList();
            // The loop runs over the slots, not the hand: with two card ids and six slots, slots 0
            // and 1 are filled and 2 to 5 hidden, while ids beyond the last slot are ignored.
            for (size_t i = 0; i < slots.size(); ++i) {
                SmallCardContainer* slot = slots[i].get();
                if (!slot) continue;
                const bool shown = i < hand.size();
                slot->SetVisible(shown);
                if (!shown) continue;
                const auto* data = KorvaneServer::GameData::CardsDB::TryGet(hand[i]);
                if (!data) Log::Error("ScriptedHud of '" + gameObject()->Path() + "': no card " + std::to_string(hand[i]));
                slot->Card()->SetCard(data, false, true);
                // The opened card is dimmed in the hand. The index is compared as a signed number,
                // so -1 matches no slot.
                slot->Card()->SetDimmed(static_cast<int>(i) == selected, true);
            }
        }
        BigCardContainer* big = controller->BigCardContainer();
        // The hand size is cast to int to keep the comparison signed. The range check also guards
        // the index into hand below: with three cards, selected may be 0 to 2.
        if (big && selected >= 0 && selected < static_cast<int>(hand.size())) {
            big->Toggle(true);
            big->Card()->SetCard(KorvaneServer::GameData::CardsDB::TryGet(hand[static_cast<size_t>(selected)]), true, true);
            // The four buttons get empty handlers.
            big->Init([] {}, [] {}, [] {}, [] {});
        }
        if (TargetsPanel* panel = controller->TargetsPanel()) {
            std::vector<::Unit*> shown;
            for (int i = 0; i < targets; ++i) {
                GameObject* object = World::Current().CreateGameObject("Target" + std::to_string(i));
                // Switched off before the Unit is added and not switched on again here, so the
                // unit serves only as data for its target cell.
                object->SetActive(false);
                ::Unit* unit = object->AddComponent<::Unit>();
                units_.emplace_back(unit);
                shown.push_back(unit);
            }
            panel->SetTargets(&shown);
            // Comes after SetTargets, because the index refers to the cells just filled.
            panel->HighlightTarget(chosenTarget);
        }
        if (EndTurnPanel* panel = controller->EndTurnPanel()) panel->SetActionsLeft(actionsLeft, totalActions);
        // A rage of 0 is a real value and shows the bar; only a negative one leaves it untouched.
        if (RageBarUI* bar = made_->GetComponentInChildren<RageBarUI>(true); bar && rage >= 0) {
            bar->SetRageProgress(rage, true);
            bar->Show(false);
        }
        if (!popup.empty()) ShowPopup();
    } catch (const std::exception& e) {
        Log::Error("ScriptedHud of '" + gameObject()->Path() + "': " + e.what());
    }
}

}  // namespace korv::engine::tool
