#pragma once
// The analytics reports of the lobby's mate screens. The analytics subsystem
// provides the real service; until one is installed, reports go nowhere. A
// recording service keeps them for tests.

#include <cstdint>
#include <vector>

class IMateAnalytics {
public:
    virtual ~IMateAnalytics() = default;
    // A mate's rest ended at once for cash: the mate's PlayerUnits value and the five-slot price array.
    virtual void OnInstantMateRest(int32_t mate, const std::vector<int32_t>& price) = 0;
};

class MateAnalytics {
public:
    static IMateAnalytics& Current();
    // Installs a service the caller keeps alive (null: the silent one); returns the previous one.
    static IMateAnalytics* SetCurrent(IMateAnalytics* service);
};

class RecordingMateAnalytics : public IMateAnalytics {
public:
    struct InstantRest {
        int32_t mate = 0;
        std::vector<int32_t> price;
        bool operator==(const InstantRest&) const = default;
    };
    void OnInstantMateRest(int32_t mate, const std::vector<int32_t>& price) override { instantRests.push_back({mate, price}); }
    std::vector<InstantRest> instantRests;
};

// Installs a service for the lifetime of a scope.
class ScopedMateAnalytics {
public:
    explicit ScopedMateAnalytics(IMateAnalytics& service) : previous_(MateAnalytics::SetCurrent(&service)) {}
    ~ScopedMateAnalytics() { MateAnalytics::SetCurrent(previous_); }
    ScopedMateAnalytics(const ScopedMateAnalytics&) = delete;
    ScopedMateAnalytics& operator=(const ScopedMateAnalytics&) = delete;

private:
    IMateAnalytics* previous_;
};
