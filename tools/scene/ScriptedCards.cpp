/*
 * Makes card widgets from templates and drives them through a list of timed steps. Awake creates
 * the widgets and keeps references to them in made_; on each Update the steps of the current frame
 * look up their widget by name through Find and apply their settings to its CardUI. Errors are
 * logged and the remaining widgets or steps go on.
 */
#include "ScriptedCards.h"

#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"

namespace korv::engine {
// This and the Step codec below must come before Register, which uses the codecs of both vectors.
template <>
struct FieldCodec<tool::ScriptedCards::Widget> : RecordCodec<tool::ScriptedCards::Widget> {
    using W = tool::ScriptedCards::Widget;
    static const RecordMembers<W>& Members() {
        static const RecordMembers<W> members = {Member("template", &W::template_), Member("parent", &W::parent),
                                                 Member("name", &W::name), Member("position", &W::position)};
        return members;
    }
};
template <>
struct FieldCodec<tool::ScriptedCards::Step> : RecordCodec<tool::ScriptedCards::Step> {
    using S = tool::ScriptedCards::Step;
    static const RecordMembers<S>& Members() {
        // The strings are the keys in a scene file. Several of these members are numbers with
        // three meanings, which Apply sorts out: negative, 1 and the rest.
        static const RecordMembers<S> members = {
            Member("frame", &S::frame),         Member("widget", &S::widget),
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
    ComponentTypes::Register<ScriptedCards>("ScriptedCards")
        .Field("widgets", &ScriptedCards::widgets)
        .Field("steps", &ScriptedCards::steps);
}

void ScriptedCards::Awake() {
    for (const Widget& widget : widgets) {
        const auto* original = Resources::Load<GameObject>(widget.template_);
        if (!original) {
            Log::Error("ScriptedCards of '" + gameObject()->Path() + "': no template '" + widget.template_ + "'");
            // A missing template costs only this widget; steps that name it are reported when
            // their frame comes, unless a child of that name has a CardUI.
            continue;
        }
        // Without a parent the copy goes under this component's own object.
        GameObject* made = Instantiate(original, widget.parent ? widget.parent.get() : transform());
        // Find looks widgets up by this name. With no name given, the copy keeps the one it was
        // instantiated with, and steps must use that.
        if (!widget.name.empty()) made->SetName(widget.name);
        // The position applies to UI objects only; a copy with a plain transform stays at the
        // template's place.
        if (RectTransform* rect = AsRect(made->transform())) rect->SetAnchoredPosition(widget.position);
        made_.emplace_back(made);
    }
}

// Made widgets are searched first, so one hides a child of the same name, and the first of two
// equal names wins. References whose object is gone are skipped. The result is null when nothing
// matches or the match has no CardUI.
CardUI* ScriptedCards::Find(const std::string& widget) const {
    for (const Ref<GameObject>& made : made_)
        if (made && made->name() == widget) return made->GetComponent<CardUI>();
    // Reaches cards that the scene file itself placed under this object.
    Transform* below = transform()->Find(widget);
    return below ? below->gameObject()->GetComponent<CardUI>() : nullptr;
}

void ScriptedCards::Update() {
    // Steps of one frame apply in list order, so a later one overrides an earlier one on the same
    // widget.
    for (const Step& step : steps)
        if (step.frame == Time::frameCount()) Apply(step);
}

void ScriptedCards::Apply(const Step& step) {
    CardUI* card = Find(step.widget);
    if (!card) {
        Log::Error("ScriptedCards of '" + gameObject()->Path() + "': a step of frame " + std::to_string(step.frame) +
                   " names no card widget '" + step.widget + "'");
        return;
    }
    // An exception ends this step only: settings already applied stay, the rest are dropped, and
    // the next step still runs.
    try {
        // A negative value leaves the setting alone, 1 turns it on, and 0 or any other number
        // turns it off. The flags below follow the same rule, so -1 for dimmed makes no call while
        // 0 calls SetDimmed(false).
        if (step.canRotate >= 0) card->SetCanRotate(step.canRotate == 1);
        // Card id 0 keeps the card already shown, so a step can change flags alone. The flags come
        // after SetCard and so act on the card this step has set.
        if (step.cardId != 0) {
            const auto* data = KorvaneServer::GameData::CardsDB::TryGet(step.cardId);
            if (!data) Log::Error("ScriptedCards of '" + gameObject()->Path() + "': no card " + std::to_string(step.cardId));
            card->SetCard(data, step.setDescriptionText, step.showText);
        }
        if (step.dimmed >= 0) card->SetDimmed(step.dimmed == 1);
        if (step.depleted >= 0) card->SetDepleted(step.depleted == 1);
        if (step.noActions >= 0) card->SetNoActions(step.noActions == 1);
        // passiveEquipment has no effect by itself; it is read only when noAmmo is 0 or more.
        if (step.noAmmo >= 0) card->SetNoAmmo(step.noAmmo == 1, step.passiveEquipment);
        if (step.rageFire >= 0) card->SetRageFireVisible(step.rageFire == 1);
        if (step.infoPanel >= 0) card->ToggleInfoPanel(step.infoPanel == 1);
        if (step.activate >= 0) card->SetActivate(step.activate == 1, nullptr);
    } catch (const std::exception& e) {
        Log::Error("ScriptedCards of '" + gameObject()->Path() + "': " + e.what());
    }
}

}  // namespace korv::engine::tool
