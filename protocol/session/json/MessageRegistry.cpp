/*
 * Holds the one list from which the serializer learns its message classes. It is built on the
 * first call and then shared by reference.
 */
#include "protocol/session/json/MessageRegistry.h"

#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/ProtocolMessages.h"

namespace KorvaneCommon::Protocol {

const std::vector<MessageClass>& MessageRegistry::CommonLibraryClasses() {
    using Attr = SerializableTypeAttribute;
    // The int64_t{0} is the UID an object starts with until ReadJson() replaces it; the event's
    // constructor takes no argument, so none is given.
    static const std::vector<MessageClass> classes = {
        MessageClass::Of<Login::LoginRequest>({Attr("LoginRequest")}, int64_t{0}),
        MessageClass::Of<Requests::LogEventRequest>({Attr("LogEventRequest")}, int64_t{0}),
        MessageClass::Of<Login::LoginResponse>({Attr("LoginResponse")}, int64_t{0}),
        MessageClass::Of<Responses::ErrorResponse>({Attr("ErrorResponse")}, int64_t{0}),
        MessageClass::Of<Responses::SuccessResponse>({Attr("SuccessResponse")}, int64_t{0}),
        MessageClass::Of<Game::Maintenace::MaintenanceEvent>({Attr("MaintenanceEvent")}),
    };
    return classes;
}

}  // namespace KorvaneCommon::Protocol
