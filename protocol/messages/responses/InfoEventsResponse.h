#pragma once
// The answer to the info events request.

#include <cstdint>
#include <string>

#include "data/economy/Store.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class InfoEventsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(InfoEventsResponse)

public:
    // One news item of the lobby.
    class InfoEvent : public korv::Serializable {
        KORV_SERIALIZABLE(InfoEvent)

    public:
        int64_t id = 0;
        std::string titleTextId;
        std::string contentTextId;
        std::string imageUrl;
        std::string linkUrl;
        std::string linkTextId;
        // Kept on the client, never sent.
        KorvaneServer::Store store{};
    };

    korv::List<InfoEvent> infoEvents;

    InfoEventsResponse() : AbstractResponse(OperationCodes::InfoEvents) {}
    InfoEventsResponse(korv::List<InfoEvent> infoEvents)
        : AbstractResponse(OperationCodes::InfoEvents), infoEvents(std::move(infoEvents)) {}
};

}  // namespace KorvaneServer::Operations
