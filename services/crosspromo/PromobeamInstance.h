#pragma once
// The cross-promotion banners' hidden process-wide object ("~PromobeamInstance",
// kept over scene loads): it asks the cross-promotion server for the banner
// list, loads each banner's XML and atlas through the file cache, cuts the
// atlases into frames, counts the impressions (kept in the preferences
// "impressions_" + banner id until reported) and posts the statistics.
// Entry k of each per-banner list belongs to banner k; a banner whose XML or
// atlas does not load (or does not fit) keeps its slot without frames.
// Without a server (korvane --crosspromo URL) nothing is asked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "services/crosspromo/AnimationParams.h"

class PromobeamInstance : public korv::engine::Behaviour {
public:
    // A banner of the list: the text forms of its "xml", "atlas", "atlas_hash", "target" and "id".
    struct Entry {
        std::string xml, atlas, hash, target, id;
    };
    // The list's entries (nullopt for one that is no object with a key), or nullopt when the text is no JSON array.
    static std::optional<std::vector<std::optional<Entry>>> ReadList(const std::string& json);

    static inline korv::engine::Ref<PromobeamInstance> instance;
    // The server every instance asks (none: no list is asked); "http://host:port" without a final "/".
    static void SetServer(std::optional<std::string> server);
    static const std::optional<std::string>& Server();
    // No instance and no server, as in a new process (its object is left to the world).
    static void ResetForTests();

    std::string gameID = "274";
    std::string providerID = "629";
    std::string deviceID;
    std::string jsonURL;
    std::string statURL;
    std::string jsonFile;
    std::vector<std::string> xmlLinks, pngLinks, hash, targetLinks, bannerIDs;
    std::vector<int32_t> impressions;
    int32_t bannerNum = 0;
    int32_t bannerNumCurrent = -1;
    // Per banner: its atlas, its frames (empty: none) and its animation (none: not loaded).
    std::vector<std::shared_ptr<korv::engine::Texture2D>> atlases;
    std::vector<std::vector<std::unique_ptr<korv::engine::Sprite>>> bannersFrames;
    std::vector<std::optional<AnimationParams>> animationParams;

    void Awake() override;
    void OnDestroy() override;

    int32_t BannerCount() const { return static_cast<int32_t>(bannerIDs.size()); }
    // Whether banner k has both its animation and its frames.
    bool HasFrames(int32_t k) const;
    bool AnyFrames() const;
    // Posts one statistics record of banner num ("impressions" or "clicks", and its count).
    korv::engine::Routine SendStatistic(int32_t num, std::string param, int32_t count);

private:
    void OnListArrived(const std::string& text);
    korv::engine::Routine ProcessList(std::vector<std::optional<Entry>> entries);
    bool MayUseCache(const std::string& atlasHash) const;
    void OnXmlArrived(int32_t k, bool cached, const std::optional<std::string>& text);
    void OnAtlasArrived(int32_t k, std::shared_ptr<korv::engine::Texture2D> atlas);
};
