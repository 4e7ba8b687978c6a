// "service_state.json" as the game service reads it: damage is refused with
// InvalidDataException, and a state that reads writes a text that reads back
// to the same state.

#include <string_view>

#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/service/ServiceState.h"

using KorvaneServer::Service::ServiceState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    ServiceState state;
    try {
        state = ServiceState::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), "service_state.json");
    } catch (const korv::InvalidDataException&) {
        return 0;  // refused, named
    }
    korv::fuzz::Expect(ServiceState::FromJson(state.ToJson(), "again") == state,
                       "the state read writes a text that reads back to another state");
    return 0;
}
