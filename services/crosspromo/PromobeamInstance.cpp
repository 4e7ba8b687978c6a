/*
 * Loads the cross-promotion list and keeps everything known about each banner in parallel vectors
 * that share one index. Awake requests the list, OnListArrived parses it, and ProcessList adds the
 * entries one by one and requests each XML. OnXmlArrived then requests the atlas, and
 * OnAtlasArrived cuts it into the frames that Promobeam shows. SendStatistic posts impressions and
 * clicks. The last processed list is kept in the preferences to decide which files may come from
 * the cache.
 */
#include "services/crosspromo/PromobeamInstance.h"

#include <utility>

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/net/UrlFileCache.h"
#include "engine/net/WebRequest.h"
#include "shell/UtilitesPlatform.h"

namespace engine = korv::engine;
using engine::UrlFileCache;

namespace {

std::optional<std::string>& ServerSetting() {
    static std::optional<std::string> server;
    return server;
}

// A value in its text form: a text as it is, anything else as JSON.
std::string TextOf(const nlohmann::json& object, const char* key) {
    // An id of 17 given as a number becomes "17"; a missing key and a JSON null both become
    // "null", so callers never get an error from here.
    const auto found = object.find(key);
    if (found == object.end()) return "null";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Exactly one of reading and saving is requested: a file allowed from the cache is not saved
// again, and one that is not allowed is fetched anew and saved for later runs.
UrlFileCache::Options Kept(bool cached) {
    UrlFileCache::Options options;
    options.keepOnDisk = true;
    options.unlimitedLife = true;
    options.useCache = cached;
    options.saveData = !cached;
    return options;
}

const char* IMPRESSIONS_KEY = "impressions_";
const char* LIST_KEY = "jsonFile";

}  // namespace

// Has to be called before the instance awakes for the list to be requested, as Awake reads the
// setting once; SendStatistic reads it on each call.
void PromobeamInstance::SetServer(std::optional<std::string> server) { ServerSetting() = std::move(server); }

const std::optional<std::string>& PromobeamInstance::Server() { return ServerSetting(); }

void PromobeamInstance::ResetForTests() {
    instance = nullptr;
    ServerSetting().reset();
    UrlFileCache::ResetForTests();
}

std::optional<std::vector<std::optional<PromobeamInstance::Entry>>> PromobeamInstance::ReadList(const std::string& json) {
    // With exceptions turned off, broken JSON gives a discarded value instead of throwing, and the
    // caller gets nullopt.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<std::optional<Entry>> entries;
    for (const nlohmann::json& item : list) {
        // An unusable item keeps its place as nullopt instead of spoiling the list: [{}, {"id":
        // 7}] gives nullopt, then an entry with id "7" and "null" for the other texts.
        if (!item.is_object() || item.empty()) {
            entries.push_back(std::nullopt);
            continue;
        }
        entries.push_back(Entry{TextOf(item, "xml"), TextOf(item, "atlas"), TextOf(item, "atlas_hash"),
                                TextOf(item, "target"), TextOf(item, "id")});
    }
    return entries;
}

void PromobeamInstance::Awake() {
    // A second component stops here, so the list is requested and the banners are added by one
    // instance only.
    if (instance && instance.get() != this) return;
    instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
    deviceID = UtilitesPlatform::GetDeviceUniqueIdentifier();
    const std::optional<std::string>& server = Server();
    if (!server) {
        Log::Debug("Promobeam: no cross-promotion server set (--crosspromo URL); no banner list is asked");
        return;
    }
    jsonURL = *server + "/external/api/crosspromo/get?game_id=" + gameID + "&provider_id=" + providerID +
              "&device_id=" + deviceID;
    UrlFileCache::Options options;
    options.keepOnDisk = true;
    options.unlimitedLife = true;
    options.cacheAsBackup = true;
    engine::Ref<PromobeamInstance> self(this);
    UrlFileCache::LoadText(jsonURL, options, {}, [self](UrlFileCache::TextResult result) {
        if (!self) return;
        if (!result.text) {
            Log::Warning("Promobeam: the banner list did not load: " + result.error);
            return;
        }
        self->OnListArrived(*result.text);
    });
}

void PromobeamInstance::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PromobeamInstance::OnListArrived(const std::string& text) {
    if (text.empty()) return;
    // Stored before parsing because MayUseCache compares it with the previous list and ProcessList
    // saves it at the end.
    jsonFile = text;
    std::optional<std::vector<std::optional<Entry>>> entries = ReadList(text);
    if (!entries) {
        Log::Warning("Promobeam: the banner list is no JSON array");
        return;
    }
    StartCoroutine(ProcessList(std::move(*entries)));
}

// Decides whether a banner's files may be read from the cache. An unchanged list allows it for
// all; otherwise the atlas hash must appear in the stored list. If that held "a1" and "b2" and the
// new one has "b2" and "c3", only the "b2" banner uses the cache. The answer covers the XML as
// well as the atlas.
bool PromobeamInstance::MayUseCache(const std::string& atlasHash) const {
    const std::string stored = korv::Preferences::Current().GetString(LIST_KEY);
    if (stored == jsonFile) return true;
    if (stored.empty()) return false;
    std::optional<std::vector<std::optional<Entry>>> old = ReadList(stored);
    if (!old) return false;
    for (const std::optional<Entry>& entry : *old)
        if (entry && entry->hash == atlasHash) return true;
    return false;
}

// Takes the entries by value, since the routine is suspended between banners and must own the list
// it walks.
engine::Routine PromobeamInstance::ProcessList(std::vector<std::optional<Entry>> entries) {
    for (const std::optional<Entry>& entry : entries) {
        if (!entry) continue;
        // The new banner's index is the count before the pushes. Every vector below must grow
        // together, or the shared index would point at different banners.
        const int32_t k = BannerCount();
        xmlLinks.push_back(entry->xml);
        pngLinks.push_back(entry->atlas);
        hash.push_back(entry->hash);
        targetLinks.push_back(entry->target);
        bannerIDs.push_back(entry->id);
        atlases.emplace_back();
        bannersFrames.emplace_back();
        animationParams.emplace_back();
        const int32_t stored = korv::Preferences::Current().GetInt(IMPRESSIONS_KEY + entry->id, 0);
        impressions.push_back(stored);
        // A positive stored count was never successfully reported, so it is sent now without
        // waiting for Show's threshold of five.
        if (stored > 0) StartCoroutine(SendStatistic(k, "impressions", stored));
        const bool cached = MayUseCache(entry->hash);
        engine::Ref<PromobeamInstance> self(this);
        UrlFileCache::LoadText(entry->xml, Kept(cached),
                               {{"item", std::to_string(k)}, {"cached", cached ? "true" : "false"}, {"xmlLink", entry->xml}},
                               [self, k, cached](UrlFileCache::TextResult result) {
                                   if (self) self->OnXmlArrived(k, cached, result.text);
                               });
        // Spreads the requests out, one banner a second; the downloads themselves are not awaited.
        co_await engine::WaitForSeconds{1.0f};
    }
    // Saved only after the last entry. Saved earlier, it would equal jsonFile, and MayUseCache
    // would allow old cached files for banners whose hash has changed.
    korv::Preferences::Current().SetString(LIST_KEY, jsonFile);
    korv::Preferences::Current().Save();
}

void PromobeamInstance::OnXmlArrived(int32_t k, bool cached, const std::optional<std::string>& text) {
    if (k < 0 || k >= BannerCount()) return;
    if (!text) {
        Log::Warning("Promobeam: the XML of banner " + bannerIDs[k] + " did not load");
        return;
    }
    std::string error;
    std::optional<AnimationParams> params = AnimationParams::Read(*text, &error);
    if (!params) {
        Log::Warning("Promobeam: the XML of banner " + bannerIDs[k] + " is unusable: " + error);
        return;
    }
    // The parameters must be in place before the atlas is requested, because OnAtlasArrived needs
    // them to cut the frames.
    animationParams[k] = *params;
    engine::Ref<PromobeamInstance> self(this);
    // The cache decision made for the XML is passed along rather than asked again: by now the new
    // list may be saved, and MayUseCache would then answer true for every banner.
    UrlFileCache::LoadImage(pngLinks[k], Kept(cached), {{"item", std::to_string(k)}},
                            [self, k](UrlFileCache::ImageResult result) {
                                if (!self) return;
                                if (!result.image) Log::Warning("Promobeam: an atlas did not load: " + result.error);
                                self->OnAtlasArrived(k, std::move(result.image));
                            });
}

void PromobeamInstance::OnAtlasArrived(int32_t k, std::shared_ptr<engine::Texture2D> atlas) {
    if (!atlas || k < 0 || k >= BannerCount() || !animationParams[k]) return;
    const AnimationParams& p = *animationParams[k];
    // Passing Fits limits the loops below to 64 by 64 frames and keeps each rectangle inside the
    // atlas.
    if (!p.Fits(atlas->width(), atlas->height())) {
        Log::Warning("Promobeam: the frames of banner " + bannerIDs[k] + " do not fit its " +
                     std::to_string(atlas->width()) + "x" + std::to_string(atlas->height()) + " atlas");
        return;
    }
    std::vector<std::unique_ptr<engine::Sprite>> frames;
    for (int32_t r = 1; r <= p.framesY; ++r) {
        for (int32_t c = 0; c < p.framesX; ++c) {
            const float x = p.width * static_cast<float>(c);
            // Rows are taken from the top while y is measured from the bottom: in an atlas 256
            // high with frames 64 high, row 1 starts at 192 and row 4 at 0.
            const float y = static_cast<float>(atlas->height()) - p.height * static_cast<float>(r);
            frames.push_back(engine::Sprite::Create(atlas.get(), engine::Rect(x, y, p.width, p.height), {0.5f, 0.5f}));
        }
    }
    // The sprites were created from a plain pointer to the texture, so its owner is kept here
    // beside them.
    atlases[k] = std::move(atlas);
    bannersFrames[k] = std::move(frames);
}

bool PromobeamInstance::HasFrames(int32_t k) const {
    // The range test comes first because callers may pass an index with no banner behind it, such
    // as 0 while the list is still empty.
    return k >= 0 && k < BannerCount() && animationParams[k] && !bannersFrames[k].empty();
}

bool PromobeamInstance::AnyFrames() const {
    for (int32_t k = 0; k < BannerCount(); ++k)
        if (HasFrames(k)) return true;
    return false;
}

// Posts a banner's counts and clears its impressions once the post succeeds; without a server or
// after an error they stay for a later attempt. The param text is held by value so that it
// outlives the caller while the routine is suspended.
engine::Routine PromobeamInstance::SendStatistic(int32_t num, std::string param, int32_t count) {
    if (num < 0 || num >= BannerCount()) co_return;
    const std::optional<std::string>& server = Server();
    if (!server) co_return;
    statURL = *server + "/external/api/crosspromo/stats?";
    std::vector<std::pair<std::string, std::string>> fields = {{"banner_id", bannerIDs[num]}, {"game_id", gameID}};
    if (param == "clicks") {
        fields.emplace_back("clicks", std::to_string(count));
        // A click carries the impressions gathered so far: after three shows, one click sends
        // clicks 1 and impressions 3, which is why the reset below applies to clicks too.
        fields.emplace_back("impressions", std::to_string(impressions[num]));
    } else {
        fields.emplace_back("impressions", std::to_string(count));
    }
    fields.emplace_back("device_id", deviceID);
    Log::Debug(statURL + engine::EncodeFormFields(fields));
    std::unique_ptr<engine::WebRequest> post = engine::WebRequest::Post(statURL, fields);
    post->Send();
    co_await *post;
    if (!post->error().empty()) {
        Log::Debug(post->error());
        co_return;
    }
    impressions[num] = 0;
    korv::Preferences::Current().SetInt(IMPRESSIONS_KEY + bannerIDs[num], 0);
    Log::Debug("Done");
}
