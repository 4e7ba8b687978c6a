#pragma once
// The lobby's side of the ads service: the shop screen it opens after a
// rewarded video, the server's answer about rewarded videos, starting a video
// and whether the lobby may offer to remove ads. The ads subsystem provides
// the real service; until one is installed no video plays and no offer shows.
// The recording service keeps every call, for tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korv::engine {
class Behaviour;
}
namespace KorvaneServer::Operations {
class RewardedVideoResponse;
}

enum class AdsType : int32_t { INTERSTITIAL = 0, REWARD = 1 };

class IClientAds {
public:
    virtual ~IClientAds() = default;
    // The lobby's shop screen (null when the lobby ends).
    virtual void SetShopScreen(korv::engine::Behaviour* shopScreen) = 0;
    virtual void OnReceiveRewardedVideoResponse(const KorvaneServer::Operations::RewardedVideoResponse& reply) = 0;
    // Shows a video of that kind; the callback runs when it has ended.
    virtual void ShowVideo(AdsType type, std::function<void()> callback) = 0;
    virtual bool CanShowRemoveAdsButton() = 0;
};

class AdsHelper {
public:
    // The installed service; a silent one until one is installed.
    static IClientAds& Current();
    // Installs a service the caller keeps alive (null: the silent one); returns the previous one.
    static IClientAds* SetCurrent(IClientAds* service);
};

class RecordingClientAds : public IClientAds {
public:
    void SetShopScreen(korv::engine::Behaviour* screen) override { shopScreens.push_back(screen); }
    void OnReceiveRewardedVideoResponse(const KorvaneServer::Operations::RewardedVideoResponse&) override {
        ++rewardedVideoReplies;
    }
    void ShowVideo(AdsType type, std::function<void()> callback) override {
        videos.push_back(type);
        callbacks.push_back(std::move(callback));
    }
    bool CanShowRemoveAdsButton() override { return canShowRemoveAds; }

    std::vector<korv::engine::Behaviour*> shopScreens;
    int rewardedVideoReplies = 0;
    std::vector<AdsType> videos;
    std::vector<std::function<void()>> callbacks;
    bool canShowRemoveAds = false;
};

class ScopedClientAds {
public:
    explicit ScopedClientAds(IClientAds& service) : previous_(AdsHelper::SetCurrent(&service)) {}
    ~ScopedClientAds() { AdsHelper::SetCurrent(previous_); }
    ScopedClientAds(const ScopedClientAds&) = delete;
    ScopedClientAds& operator=(const ScopedClientAds&) = delete;

private:
    IClientAds* previous_;
};
