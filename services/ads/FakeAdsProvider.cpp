/*
 * Logs start-up and load requests, and reports a show to the listener, if one is set, before
 * ShowAdsVideo returns.
 */
#include "services/ads/FakeAdsProvider.h"

#include "core/Log.h"

namespace KorvaneCommon::Ads {

void FakeAdsProvider::Initialize() { Log::Debug("Fake ads initialized"); }

void FakeAdsProvider::RequestVideo(AdsType) { Log::Debug("Fake request reward video"); }

void FakeAdsProvider::ShowAdsVideo(AdsType adsType) {
    if (_listener) _listener->OnVideoShown(AdsShowResult::Finished, adsType);
}

}  // namespace KorvaneCommon::Ads
