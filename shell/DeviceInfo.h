#pragma once
// What the lobby asks about the device: whether the physical screen is small
// (screens then enlarge their UI), the screen's shape, and whether the
// internet can be reached, with a probe routine that classifies the
// connection. All state is static and lives for the process.
//
// (core's korv::DeviceInfo is the provider of the machine's facts; this is the
// client's view of the screen and the network.)

#include <functional>
#include <string>

#include "core/EnumNames.h"
#include "engine/Routine.h"

struct DeviceInfoSettings {
    // The probe page: a plain HTTP GET whose body holds the success document.
    // An empty address fails the probe without a request.
    std::string probeUrl;
    std::string probeExpectedBody = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";
};

class DeviceInfo {
public:
    KORV_NESTED_ENUM(InternetStatus, int32_t, NotChecked = 0, CheckingInProgress = 1, NotConnected = 2,
                     HasWiFiButServerUnavailable = 3, HasCellularButServerUnavailable = 4, InternetByWiFi = 5,
                     InternetByCellular = 6, ExceptionInConnectionTest = 7)

    using StatusCallback = std::function<void(InternetStatus status, const std::string& error)>;

    // Measures the screen on the first call only.
    static bool NeedIncreaseUiSize();
    // Measures the screen again: a physical diagonal below 6 inches is small.
    // On Android from the display's metrics, elsewhere from the engine's screen.
    static bool IsHighDPI();
    // Width over height below 1.72.
    static bool NeedShortCardCollection();
    static bool IsConnectedToInternet();
    static InternetStatus GetCurrentInternetStatus() { return currentInternetStatus; }
    static const std::string& GetConnectionError() { return connectionError; }
    // The probe, a step routine to start on a behaviour; the callback may be empty.
    // Two probes may run at once: the last to finish sets the status.
    static korv::engine::Routine CheckInternetConnection(StatusCallback callback);

    static DeviceInfoSettings& settings();
    static void ResetForTests();

private:
    static inline bool firstRunGetDPI = true;
    static inline bool isHighDPI = false;
    static inline InternetStatus currentInternetStatus = InternetStatus::NotChecked;
    static inline std::string connectionError;
};
