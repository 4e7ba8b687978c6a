/*
 * Builds each status in two steps: CardOf makes and keeps a card for the kind, and StatusOf wraps
 * it in a new status for the caller. The status only borrows its card, so it must not outlive this
 * object.
 */
#include "StatusCards.h"

#include "data/tables/CardData.h"
#include "data/tables/WeaponsDB.h"
#include "rules/cards/Status.h"

namespace korv::engine::tool {

using KorvaneServer::GameData::CardData;

StatusCards::StatusCards() = default;
StatusCards::~StatusCards() = default;

// Makes a new card on each call, even for a kind seen before. An unknown kind returns null and
// stores nothing.
const CardData* StatusCards::CardOf(const std::string& kind) {
    using Action = CardData::ActionType;
    auto card = std::make_unique<CardData>();
    if (kind == "heal") {
        card->actionType = Action::Heal;
    } else if (kind == "defence") {
        card->actionType = Action::Defence;
    } else if (kind == "effortDown") {
        card->actionType = Action::Effort;
        // The action itself names no direction; the -1 carries the "down".
        card->actionParameters[0] = -1;
    } else if (kind == "actionPointsDown") {
        card->actionType = Action::AddActionPoints;
        card->actionParameters[0] = -1;
    } else {
        return nullptr;
    }
    // One weapon, made at the first known kind, serves all the cards.
    if (!weapon_) weapon_ = std::make_unique<KorvaneServer::GameData::WeaponData>();
    card->weapon = weapon_.get();
    // The vector may move its pointers as it grows, but not the cards, so addresses returned
    // earlier stay valid.
    cards_.push_back(std::move(card));
    return cards_.back().get();
}

std::unique_ptr<KorvaneServer::Statuses::Status> StatusCards::StatusOf(const ShownStatus& shown) {
    const CardData* card = CardOf(shown.kind);
    if (!card) return nullptr;
    auto status = std::make_unique<KorvaneServer::Statuses::Status>();
    status->SetData(KorvaneServer::Statuses::Status::Type::UnitStartTurn, card, shown.power, shown.duration, false);
    return status;
}

}  // namespace korv::engine::tool
