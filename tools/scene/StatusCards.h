#pragma once
// Status cards for the scene tool's stand-ins: a status of a listed kind
// ("heal", "defence", "effortDown", "actionPointsDown"), made with its own card
// (and a weapon, so that its icon shows), kept as long as its maker.

#include <memory>
#include <string>
#include <vector>

#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"

namespace KorvaneServer::GameData {
class CardData;
class WeaponData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Statuses {
class Status;
}

namespace korv::engine::tool {

class StatusCards {
public:
    // A listed status: its kind, power and duration (-1: endless).
    struct ShownStatus {
        std::string kind;
        int power = 0;
        int duration = 1;
    };

    StatusCards();
    ~StatusCards();
    StatusCards(const StatusCards&) = delete;
    StatusCards& operator=(const StatusCards&) = delete;

    // The card of a kind, or null for an unknown kind.
    const KorvaneServer::GameData::CardData* CardOf(const std::string& kind);
    // A status of the listed kind at the start of its unit's turn, or null for an unknown kind.
    std::unique_ptr<KorvaneServer::Statuses::Status> StatusOf(const ShownStatus& shown);

private:
    std::unique_ptr<KorvaneServer::GameData::WeaponData> weapon_;
    std::vector<std::unique_ptr<KorvaneServer::GameData::CardData>> cards_;
};

}  // namespace korv::engine::tool

namespace korv::engine {
template <>
struct FieldCodec<tool::StatusCards::ShownStatus> : RecordCodec<tool::StatusCards::ShownStatus> {
    using S = tool::StatusCards::ShownStatus;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("kind", &S::kind), Member("power", &S::power),
                                                 Member("duration", &S::duration)};
        return members;
    }
};
}  // namespace korv::engine
