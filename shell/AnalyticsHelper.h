#pragma once
// The client's analytics reports made by the device services: the intro
// video's start, end and errors, and the answer to the rate prompt. The
// analytics subsystem provides the real service; until one is installed the
// reports go nowhere.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/NativeDialogs.h"

class IClientAnalytics {
public:
    virtual ~IClientAnalytics() = default;
    // play: the intro started (percent 0) or ended (percent watched, 0 to 1); error: a playback error.
    virtual void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) = 0;
    // Event "RateUs" with "result" = the result's name.
    virtual void OnRateUs(korv::engine::MNDialogResult result) = 0;
};

class AnalyticsHelper {
public:
    static void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) {
        if (current_) current_->OnIntroAction(play, percent, error);
    }
    static void OnRateUs(korv::engine::MNDialogResult result) {
        if (current_) current_->OnRateUs(result);
    }
    // Installs a service the caller keeps alive (null: reports go nowhere); returns the previous one.
    static IClientAnalytics* SetCurrent(IClientAnalytics* service) {
        IClientAnalytics* previous = current_;
        current_ = service;
        return previous;
    }

private:
    static inline IClientAnalytics* current_ = nullptr;
};

// Keeps every report, in order, for tests to read.
class RecordingClientAnalytics : public IClientAnalytics {
public:
    struct IntroAction {
        bool play = false;
        float percent = 0;
        std::optional<std::string> error;
        bool operator==(const IntroAction&) const = default;
    };
    void OnIntroAction(bool play, float percent, const std::optional<std::string>& error) override {
        introActions.push_back({play, percent, error});
    }
    void OnRateUs(korv::engine::MNDialogResult result) override { rateResults.push_back(result); }

    std::vector<IntroAction> introActions;
    std::vector<korv::engine::MNDialogResult> rateResults;
};

// Installs a service for the lifetime of a scope.
class ScopedClientAnalytics {
public:
    explicit ScopedClientAnalytics(IClientAnalytics& service) : previous_(AnalyticsHelper::SetCurrent(&service)) {}
    ~ScopedClientAnalytics() { AnalyticsHelper::SetCurrent(previous_); }
    ScopedClientAnalytics(const ScopedClientAnalytics&) = delete;
    ScopedClientAnalytics& operator=(const ScopedClientAnalytics&) = delete;

private:
    IClientAnalytics* previous_;
};
