/*
 * Stands in for four analytics services by writing each call as a line of text to
 * AnalyticsEventLog. Callers reach the services through AnalyticsProviders, which hands out
 * references to four objects that live as long as the program. The product, attribution and social
 * services write their lines at once, while the progress service collects its own and appends them
 * together. Its lines can therefore appear in the log after lines of the others that were called
 * later. A quit notice is needed to write what the progress service still holds.
 */
#include "services/analytics/AnalyticsProviders.h"

#include <utility>

namespace korv::analytics {

namespace {

using Json = nlohmann::ordered_json;

// Adds the line end itself, so callers pass only the service, the call and its arguments. The
// ordered JSON type keeps fields in the order they are written in the code, which gives the
// arguments a stable layout.
void Write(const char* service, const char* call, Json args) {
    AnalyticsEventLog::Append(AnalyticsEventLog::Line(service, call, args) + "\n");
}

// Tells the log whether a key was given without writing the key itself. Both Start methods that
// take one go through here.
const char* KeyState(const std::string& key) { return key.empty() ? "none" : "set"; }

Json NamedValue(const std::string& name, const AnalyticsValue& value) {
    return Json{{"name", name}, {"value", ToJson(value)}};
}

class LogProductAnalytics : public IProductAnalyticsService {
public:
    void SetTrackingSessionEvents(bool on) override { Setting("sessionTracking", sessionTracking_, on); }
    void EnableLogging(bool on) override { Setting("diagnosticLog", diagnosticLog_, on); }
    void Start(const std::string& apiKey) override {
        // From now on Setting writes lines of its own. Nothing guards against a second Start,
        // which would write another start line with the settings of that moment.
        started_ = true;
        Put("start", {{"key", KeyState(apiKey)}, {"sessionTracking", sessionTracking_}, {"diagnosticLog", diagnosticLog_}});
    }
    void SetUserId(const std::string& userId) override { Put("userId", {{"userId", userId}}); }
    void SetOnceUserProperty(const std::string& name, const AnalyticsValue& value) override {
        Put("userPropertyOnce", NamedValue(name, value));
    }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value) override {
        Put("userProperty", NamedValue(name, value));
    }
    void AddToUserProperty(const std::string& name, int64_t value) override {
        Put("addToUserProperty", NamedValue(name, value));
    }
    // This form leaves "properties" out altogether, while the overload below writes the field
    // whatever it is given.
    void LogEvent(const std::string& name) override { Put("event", {{"name", name}}); }
    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override {
        Put("event", {{"name", name}, {"properties", ToJson(properties)}});
    }
    void LogRevenue(const std::string& productId, int32_t quantity, float price) override {
        Put("revenue", {{"productId", productId}, {"quantity", quantity}, {"price", FloatValue(price)}});
    }

private:
    static void Put(const char* call, Json args) { Write("product", call, std::move(args)); }
    // Before the start a setting goes into the start line; afterwards it has its own.
    void Setting(const char* call, bool& field, bool on) {
        // The field is stored in both cases. Tracking switched on before Start shows up only as
        // true in the start line; switched on afterwards it gives a "sessionTracking" line, even
        // if it was on already.
        field = on;
        if (started_) Put(call, {{"on", on}});
    }
    bool started_ = false;
    bool sessionTracking_ = false;
    bool diagnosticLog_ = false;
};

// Keeps no state, so its calls are written in any order, before or after Start, and ResetForTests
// has nothing to restore in it.
class LogAttribution : public IAttributionService {
public:
    void SetCustomerUserId(const std::string& userId) override { Put("customerUserId", {{"userId", userId}}); }
    void Start(const std::string& developerKey) override {
        Put("start", {{"key", KeyState(developerKey)}, {"appId", nullptr}});
    }
    // An explicit empty object is passed because a default-made Json is null, and the arguments
    // would then not be an object.
    void StartMeasuring() override { Put("startMeasuring", Json::object()); }
    void SetCurrencyCode(const std::string& code) override { Put("currencyCode", {{"code", code}}); }
    void TrackEvent(const std::string& name, const korv::Dictionary<std::string, std::string>& values) override {
        // Starts as an empty object for the same reason: an event without values gets {} and not
        // null.
        Json object = Json::object();
        for (const auto& [key, value] : values) object[key] = value;
        Put("event", {{"name", name}, {"values", std::move(object)}});
    }

private:
    static void Put(const char* call, Json args) { Write("attribution", call, std::move(args)); }
};

class LogSocialAppEvents : public ISocialAppEvents {
public:
    void Init() override {
        // A repeated Init writes no second start line. The other methods do not look at the flag,
        // so their lines are written even before Init; callers who care ask IsInitialized.
        if (initialized_) return;
        initialized_ = true;
        Put("start", Json::object());
    }
    bool IsInitialized() override { return initialized_; }
    void ActivateApp() override { Put("activateApp", Json::object()); }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const AnalyticsProperties& parameters) override {
        Json args{{"name", name}};
        // The test is for presence and not for size: a given 0.0 is written, while a missing value
        // leaves the field out.
        if (valueToSum) args["valueToSum"] = *valueToSum;
        args["parameters"] = ToJson(parameters);
        Put("appEvent", std::move(args));
    }
    void LogPurchase(float amount, const std::string& currency, const AnalyticsProperties& parameters) override {
        Put("purchase", {{"amount", FloatValue(amount)}, {"currency", currency}, {"parameters", ToJson(parameters)}});
    }
    // Public so that ResetForTests can clear it directly.
    bool initialized_ = false;

private:
    static void Put(const char* call, Json args) { Write("social", call, std::move(args)); }
};

// Lines wait in memory until a send (or the quit notice) appends them at once.
class LogProgressAnalytics : public IProgressAnalyticsService {
public:
    void CustomEvent(const std::string& name) override { Keep("event", {{"name", name}}); }
    void CustomEvent(const std::string& name, const AnalyticsProperties& parameters) override {
        Keep("event", {{"name", name}, {"parameters", ToJson(parameters)}});
    }
    void TutorialStep(int32_t step) override { Keep("tutorialStep", {{"step", step}}); }
    void LevelUp(int32_t level, const AnalyticsProperties& resources) override {
        Keep("levelUp", {{"level", level}, {"resources", ToJson(resources)}});
    }
    void CurrentLevel(int32_t level) override { Keep("currentLevel", {{"level", level}}); }
    void RealPayment(const std::string& transactionId, float price, const std::string& productId,
                     const std::string& currencyCode) override {
        Keep("payment", {{"transactionId", transactionId}, {"price", FloatValue(price)}, {"productId", productId},
                         {"currency", currencyCode}});
    }
    void StartProgressionEvent(const std::string& name, const std::string& source, int32_t difficulty) override {
        Keep("progressionStart", {{"name", name}, {"source", source}, {"difficulty", difficulty}});
    }
    void FinishProgressionEvent(const std::string& name, bool success, const AnalyticsProperties* earned) override {
        Json args{{"name", name}, {"success", success}};
        // A null pointer means that no earnings were given, and the field is left out. The data is
        // turned into JSON during the call, so the pointer is not kept.
        if (earned) args["earned"] = ToJson(*earned);
        Keep("progressionFinish", std::move(args));
    }
    void SetUserCardValue(const std::string& key, const AnalyticsValue& value) override {
        Keep("userCard", {{"key", key}, {"value", ToJson(value)}});
    }
    void SendEventsImmediately() override {
        // The send is itself recorded as the last line of the batch. Two events followed by a send
        // reach the log in one append of three lines, and a send with nothing waiting still writes
        // its own.
        Keep("send", Json::object());
        Flush();
    }
    // The exchange empties the buffer as it hands the text over, so a later flush cannot write the
    // same lines twice.
    void Flush() { AnalyticsEventLog::Append(std::exchange(kept_, {})); }
    void Drop() { kept_.clear(); }

private:
    void Keep(const char* call, const Json& args) {
        // The line is built at the time of the call and only its writing waits, so the batch keeps
        // the order of the calls.
        kept_ += AnalyticsEventLog::Line("progress", call, args);
        kept_ += '\n';
    }
    std::string kept_;
};

LogProductAnalytics g_product;
LogAttribution g_attribution;
LogSocialAppEvents g_social;
LogProgressAnalytics g_progress;

}  // namespace

IProductAnalyticsService& AnalyticsProviders::Product() { return g_product; }
IAttributionService& AnalyticsProviders::Attribution() { return g_attribution; }
ISocialAppEvents& AnalyticsProviders::Social() { return g_social; }
IProgressAnalyticsService& AnalyticsProviders::Progress() { return g_progress; }

// Only the progress service holds lines back, so it alone needs the notice. No "send" line is
// added, which sets a flush at quit apart from a requested send.
void AnalyticsProviders::OnApplicationQuit() { g_progress.Flush(); }

void AnalyticsProviders::ResetForTests() {
    // Assigning a fresh value resets the settings and the started flag inside the same object, so
    // references handed out earlier stay valid.
    g_product = LogProductAnalytics{};
    g_social.initialized_ = false;
    // Waiting lines are dropped and not flushed, so that those of one test cannot turn up in the
    // log of the next.
    g_progress.Drop();
    AnalyticsEventLog::ResetForTests();
}

}  // namespace korv::analytics
