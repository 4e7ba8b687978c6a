#pragma once
// The ads facade as the session and the dialogs see it: whether an
// interstitial may be shown now, showing one, whether one is on screen, and
// the counter of restarts since the last one. The ads
// subsystem provides the real service; until one is installed none is shown.

#include <cstdint>

namespace korv {

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual bool CanShowInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    // An interstitial is on screen (dialogs ignore clicks meanwhile).
    virtual bool IsInterstitialActive() = 0;
};

class AdsService {
public:
    static IAdsService& Current();
    // Installs a service (null restores the silent one); returns the previous one.
    static IAdsService* SetCurrent(IAdsService* service);

    // Battles (re)started without an interstitial by a player who never paid.
    static inline int32_t _winsAfterInterstitial = 0;
};

// A service whose interstitial check tests set; it counts the ones shown.
class RecordingAdsService : public IAdsService {
public:
    bool CanShowInterstitial() override { return canShow; }
    void ShowInterstitial() override { ++shown; }
    bool IsInterstitialActive() override { return interstitialActive; }

    bool canShow = false;
    bool interstitialActive = false;
    int shown = 0;
};

class ScopedAdsService {
public:
    explicit ScopedAdsService(IAdsService& service) : previous_(AdsService::SetCurrent(&service)) {}
    ~ScopedAdsService() { AdsService::SetCurrent(previous_); }
    ScopedAdsService(const ScopedAdsService&) = delete;
    ScopedAdsService& operator=(const ScopedAdsService&) = delete;

private:
    IAdsService* previous_;
};

}  // namespace korv
