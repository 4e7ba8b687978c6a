#pragma once
// The controller of "LaunchGameScene": the build-version check, the design
// data, the internet check, then a slide show of logos through a fade object
// whose show and hide each end by calling OnFadeFinished. After the last logo
// the loading group shows; a device with 768 MB of memory or less keeps the
// apology for good; otherwise "ConnectionScene" opens (the offline build goes
// to the lobby, or to the first tutorial mission before the tutorial is passed).

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

class ShowLogoLogic : public korv::engine::Behaviour {
public:
    static constexpr const char* APOLOGISE_KEY = "label_apologise_old_device";
    static constexpr int APOLOGY_MEMORY_MB = 768;

    // Set in the scene.
    korv::engine::Ref<korv::engine::CanvasGroup> _loadingCanvasGroup;
    korv::engine::Ref<korv::engine::GameObject> screen;
    korv::engine::Ref<korv::engine::RawImage> texture;
    std::vector<std::string> texturesToShow;
    korv::engine::Ref<korv::engine::GameObject> loadingScreen;
    korv::engine::Ref<korv::engine::GameObject> loadingScreenAnimation;
    korv::engine::Ref<korv::engine::GameObject> apologise;

    void Start() override;
    // The fade object finished showing or hiding (and once from the start).
    void OnFadeFinished();

    int index() const { return _index; }
    bool isVisible() const { return _isVisible; }

    static void RegisterType();

private:
    void FinishSlideShow();
    // With the local account read (a damaged one told first): the offline build's first tutorial mission.
    static void StartOfflineTutorial();
    static void PlayOfflineTutorial(std::unique_ptr<KorvaneServer::GameData::AccountData> account);

    int _index = 0;
    bool _isVisible = false;
};
