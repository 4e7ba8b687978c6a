#pragma once
// The outside analytics services as the game's wrappers call them: the first
// product-analytics service, the attribution service, the social network's app
// events and the second product-analytics service, each in the call shapes its
// wrapper uses. This platform has none of their client libraries: each
// provider here is a local one that writes every call as a line of the event
// log (AnalyticsEventLog.h), where a user can read what would have been sent.
// The progress service keeps its lines until it is asked to send them (or the
// application quits), as that service buffers its events.

#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsEventLog.h"

namespace korv::analytics {

class IProductAnalyticsService {
public:
    virtual ~IProductAnalyticsService() = default;
    virtual void SetTrackingSessionEvents(bool on) = 0;
    virtual void EnableLogging(bool on) = 0;
    virtual void Start(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Set once: a property already set keeps its value.
    virtual void SetOnceUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual void AddToUserProperty(const std::string& name, int64_t value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
    virtual void LogRevenue(const std::string& productId, int32_t quantity, float price) = 0;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // Starts with the developer key and no app id.
    virtual void Start(const std::string& developerKey) = 0;
    virtual void StartMeasuring() = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    virtual void TrackEvent(const std::string& name, const korv::Dictionary<std::string, std::string>& values) = 0;
};

class ISocialAppEvents {
public:
    virtual ~ISocialAppEvents() = default;
    // The connection flow starts the library once a process and reports the app's activation.
    virtual void Init() = 0;
    virtual bool IsInitialized() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const AnalyticsProperties& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const AnalyticsProperties& parameters) = 0;
};

class IProgressAnalyticsService {
public:
    virtual ~IProgressAnalyticsService() = default;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsProperties& parameters) = 0;
    virtual void TutorialStep(int32_t step) = 0;
    // The level and the balance of each resource by name.
    virtual void LevelUp(int32_t level, const AnalyticsProperties& resources) = 0;
    virtual void CurrentLevel(int32_t level) = 0;
    virtual void RealPayment(const std::string& transactionId, float price, const std::string& productId,
                             const std::string& currencyCode) = 0;
    virtual void StartProgressionEvent(const std::string& name, const std::string& source, int32_t difficulty) = 0;
    // earned: resource name to amount, none when nothing was earned.
    virtual void FinishProgressionEvent(const std::string& name, bool success,
                                        const AnalyticsProperties* earned) = 0;
    virtual void SetUserCardValue(const std::string& key, const AnalyticsValue& value) = 0;
    virtual void SendEventsImmediately() = 0;
};

class AnalyticsProviders {
public:
    static IProductAnalyticsService& Product();
    static IAttributionService& Attribution();
    static ISocialAppEvents& Social();
    static IProgressAnalyticsService& Progress();
    // The application's quit notice: the progress service writes what it keeps.
    static void OnApplicationQuit();
    // Providers as a new process has them (tests): the social library not
    // started, nothing kept, the event log's size checked again.
    static void ResetForTests();
};

}  // namespace korv::analytics
