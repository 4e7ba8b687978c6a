/*
 * Shows older widgets with fixed contents, without the game that would normally feed them. Awake
 * makes the templates; Start then looks among them for a window, slot or box the scene did not
 * set, and fills whatever it has. The equipment slot needs a unit to read from, so FillSlot builds
 * a small one with a weapon card and keeps its parts as members.
 */
#include "ScriptedOlderWidgets.h"

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/WeaponsDB.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "legacy/widgets/EquipSlotUI.h"
#include "legacy/widgets/GameMessageUI.h"
#include "legacy/widgets/MessageBox.h"
#include "legacy/widgets/ProgressBarUI.h"
#include "rules/units/ServerUnit.h"

namespace korv::engine {
// These codecs must come before Register, which needs them for the lists of bars and templates.
template <>
struct FieldCodec<tool::ScriptedOlderWidgets::ShownBar> : RecordCodec<tool::ScriptedOlderWidgets::ShownBar> {
    using S = tool::ScriptedOlderWidgets::ShownBar;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("bar", &S::bar), Member("percent", &S::percent)};
        return members;
    }
};
template <>
struct FieldCodec<tool::ScriptedOlderWidgets::MadeTemplate> : RecordCodec<tool::ScriptedOlderWidgets::MadeTemplate> {
    using S = tool::ScriptedOlderWidgets::MadeTemplate;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("template", &S::template_), Member("parent", &S::parent),
                                                 Member("position", &S::position)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

using KorvaneServer::GameData::CardData;

// Defined where the full types of the unit, its row, the weapon and the card are included, since
// destroying the objects these members own needs them.
ScriptedOlderWidgets::ScriptedOlderWidgets() = default;
ScriptedOlderWidgets::~ScriptedOlderWidgets() = default;

void ScriptedOlderWidgets::Register() {
    using S = ScriptedOlderWidgets;
    ComponentTypes::Register<S>("ScriptedOlderWidgets")
        .Field("templates", &S::templates)
        .Field("bars", &S::bars)
        .Field("window", &S::window)
        .Field("portrait", &S::portrait)
        .Field("speaker", &S::speaker)
        .Field("message", &S::message)
        .Field("slot", &S::slot)
        .Field("shots", &S::shots)
        .Field("capacity", &S::capacity)
        .Field("ammoType", &S::ammoType)
        .Field("box", &S::box)
        .Field("boxText", &S::boxText)
        .Field("boxLeft", &S::boxLeft)
        .Field("boxRight", &S::boxRight);
}

// Must be done before Start, which searches made_ for widgets. A template that does not load is
// logged and leaves no entry.
void ScriptedOlderWidgets::Awake() {
    for (const MadeTemplate& made : templates) {
        const auto* original = Resources::Load<GameObject>(made.template_);
        if (!original) {
            Log::Error("ScriptedOlderWidgets of '" + gameObject()->Path() + "': no template '" + made.template_ + "'");
            continue;
        }
        GameObject* copy = Instantiate(original, made.parent ? made.parent->transform() : nullptr);
        copy->transform()->SetLocalPosition(made.position);
        made_.push_back(copy);
    }
}

// Searches the copies in the order they were made, so with two message boxes the earlier template
// wins. Returns null when none has the component, and the caller then skips that widget.
template <class T>
T* ScriptedOlderWidgets::FirstMade() const {
    for (const Ref<GameObject>& object : made_)
        if (T* found = object ? object->GetComponentInChildren<T>(true) : nullptr) return found;
    return nullptr;
}

void ScriptedOlderWidgets::Start() {
    // A reference set in the scene is kept; only an unset one is filled from the templates.
    if (!window) window = FirstMade<::GameMessageUI>();
    if (!slot) slot = FirstMade<::EquipSlotUI>();
    if (!box) box = FirstMade<::MessageBox>();
    // A bar without a reference is skipped, and the remaining ones are still set.
    for (const ShownBar& shown : bars)
        if (ProgressBarUI* bar = shown.bar.get()) bar->SetProgress(shown.percent, true);
    if (::MessageBox* shownBox = box.get())
        shownBox->Show(true, boxText, std::nullopt, nullptr, boxLeft, nullptr, boxRight, nullptr);
    if (::GameMessageUI* shownWindow = window.get()) {
        shownWindow->SetPortrait(portrait);
        shownWindow->SetNameAndText(speaker, message);
        shownWindow->SetEnabled(true, false);
    }
    FillSlot();
}

// Builds the chain the slot reads: unit row, unit, weapon and card. The card points to the weapon
// and the equipment to the card by plain pointers, so all are members and must stay alive while
// the slot may use them.
void ScriptedOlderWidgets::FillSlot() {
    ::EquipSlotUI* shownSlot = slot.get();
    if (!shownSlot) return;
    row_ = std::make_unique<KorvaneServer::GameData::UnitData>();
    row_->id = 1;
    row_->health = 10;
    row_->size = 1;
    row_->maxHealthCoeff2 = 1;
    unit_ = std::make_unique<KorvaneServer::ServerUnit>(0, 1, *row_, 1, nullptr, 0, KorvaneServer::ServerUnit::DECK_FROM_LIST_ID);
    weapon_ = std::make_unique<KorvaneServer::GameData::WeaponData>();
    weapon_->ammoType = ammoType;
    card_ = std::make_unique<CardData>();
    card_->type = CardData::Type::Equip;
    card_->handType = CardData::HandType::OneHanded;
    // The two numbers go to different places: with capacity 6 and shots 2, the card says 6 and the
    // unit's equipment entry says 2.
    card_->ammoCapacity = capacity;
    card_->weapon = weapon_.get();
    auto& equipment = unit_->GetEquipment();
    const size_t index = static_cast<size_t>(shownSlot->index);
    // The sign is tested on the original index, since a negative one turns into a huge value when
    // cast to size_t. If the index is out of range, the unit keeps its equipment unchanged and the
    // slot is still updated from it.
    if (shownSlot->index >= 0 && index < equipment.size()) {
        equipment[index].card = card_.get();
        equipment[index].ammoCapacity = shots;
    }
    GameObject* holder = gameObject()->world().CreateGameObject("ScriptedUnit", gameObject()->scene());
    // Kept inactive while the components are added, so that Health and Unit are both present when
    // the object is switched on.
    holder->SetActive(false);
    holder->AddComponent<Health>();
    Unit* view = holder->AddComponent<Unit>();
    holder->SetActive(true);
    // The view needs its unit before the slot is updated from that view.
    view->SetUnit(unit_.get(), true);
    shownSlot->UpdateEquip(view);
}

}  // namespace korv::engine::tool
