#pragma once
// A message of the operators: a coming maintenance (data: its minutes) or a
// system message with its text.

#include <cstdint>
#include <optional>
#include <string>

#include "core/EnumNames.h"
#include "protocol/messages/AbstractEvent.h"

namespace KorvaneServer::Events {

class MessageFromServerEvent : public AbstractEvent {
    KORV_SERIALIZABLE(MessageFromServerEvent)

public:
    KORV_NESTED_ENUM(MessageType, int32_t, ServerMaintenance = 0, SystemMessage = 1)

    MessageType messageType = MessageType::ServerMaintenance;
    int32_t data = 0;
    std::optional<std::string> systemMessage;

    MessageFromServerEvent() : AbstractEvent(EventId::MessageFromServer) {}
};

}  // namespace KorvaneServer::Events
