#pragma once
// The special faction shop's two variants: the beginners' one, open while the
// player is in the first chapter (until an end day), and the veterans' one,
// open after the main campaign until the fifth chapter. Drives the shop's
// lobby button and its countdown and recognises the info events of each.

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "shell/SceneSingleton.h"

class ShopSaleLeftTime;
class UITimer;

class VexitesShop : public SceneSingleton<VexitesShop> {
public:
    static constexpr const char* SINGLETON_NAME = "VexitesShop";
    static inline const std::string NOOB_EVENT_PREFIX = "info_vexites_n.unlock";
    static inline const std::string VETERAN_EVENT_PREFIX = "info_vexites_v.unlock";

    static void RegisterType();

    korv::engine::Ref<ShopSaleLeftTime> saleLeftTime;
    korv::engine::Ref<::UITimer> lobbyTimer;

    void UpdateAvailability();
    bool IsNoobShopAvailable();
    static bool IsNoobShopAvailableByTime();
    bool IsVeteranShopAvailable();
    void UpdateLobbyButton();
    void OnShow();

    static bool IsVexitesInfoEvent(const std::string& infoEventId);
    static bool IsVexitesNoobInfoEvent(const std::string& infoEventId);
    static bool IsVexitesVeteranInfoEvent(const std::string& infoEventId);
    struct Availability {
        bool noob = false;
        bool veteran = false;
    };
    // Both variants from the current account (the beginners' one before its time limit is looked at).
    static Availability ComputeAvailability();
    // Whether an info event of either variant should be shown now.
    static bool NeedToShowInfoEvent(const std::string& infoEventId);

private:
    bool _isNoobShopAvailable = false;
    bool _isVeteranShopAvailable = false;
};
