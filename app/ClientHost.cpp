/*
 * Carries one client run from its options to its exit status. The constructor installs the output,
 * services and process-wide settings, then builds the world and the application around it; Start
 * loads the first scene or begins a mission, and Run repeats Frame until something ends the run.
 * Frame steps the application and then lets the watchers look at the result, leaving frame numbers
 * and failure flags in members. Those marks decide when the loop stops, and EndStatus turns them
 * into the status. Settings changed here are process-wide, so they are saved first and put back
 * when the host goes.
 */
#include "app/ClientHost.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "app/FailureDialogs.h"
#include "shell/HardwareButtonController.h"
#include "core/DeviceInfo.h"
#include "core/Files.h"
#include "core/HttpSettings.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "app/Autoplay.h"
#include "app/BoardCheck.h"
#include "app/MissionRun.h"
#include "app/RecordedPlay.h"
#include "app/ScriptedInput.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "engine/maths/Random.h"
#include "engine/SceneManager.h"
#include "engine/app/SdlWindow.h"
#include "engine/audio/AudioSinks.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/NativeDialogOverlay.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Texture.h"
#include "protocol/common/Constants.h"
#include "protocol/session/AuthorizationSettings.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/TransportPeer.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"
#include "shell/FaultAlert.h"
#include "shell/ServerRequestBehaviour.h"

namespace fs = std::filesystem;
namespace engine = korv::engine;
using KorvaneServer::ConnectionLogic;
using KorvaneServer::ServerRequest;

namespace korv::app {

namespace {

constexpr const char* kDeviceIdVariable = "KORVANE_DEVICE_ID";

// A device identifier from the environment: letters, digits and "-", at most 64.
std::optional<std::string> DeviceIdFromEnvironment() {
    const char* value = std::getenv(kDeviceIdVariable);
    // Unset and empty both mean that no identifier was given; only a non-empty value can be
    // refused.
    if (!value || !*value) return std::nullopt;
    const std::string id = value;
    const bool plain = id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
                       });
    if (!plain) throw SetupError(std::string(kDeviceIdVariable) + ": not a device identifier (letters, digits and -, at most 64)");
    return id;
}

// The login id a data folder stored on its first run is the one it signs in
// with (a device keeps its id); the variable only makes the first one.
void WarnOfStoredDeviceId(const std::string& fromEnvironment) {
    const std::string stored = korv::Preferences::Current().GetString("device_id_login", "");
    // With nothing stored there is no other id to warn of, and an equal one changes nothing.
    if (stored.empty() || stored == fromEnvironment) return;
    Log::Warning(std::string(kDeviceIdVariable) + ": this data folder signs in as the device " + stored +
                 " (its preference device_id_login), not as " + fromEnvironment +
                 "; another device needs a data folder of its own (KORVANE_DATA)");
}

}  // namespace

std::vector<std::string> BuildSceneList(const std::optional<std::string>& firstScene, const fs::path& resourcesRoot,
                                        std::string& firstPath) {
    // The build list must not be empty, since its front is the default first scene. With a list of
    // Scenes/A and Scenes/B, asking for Scenes/B leaves the list alone and sets firstPath to it;
    // asking for C, which matches neither, gives Scenes/C, Scenes/A, Scenes/B.
    std::vector<std::string> scenes = ApplicationWrapper::inBuildScenes();
    firstPath = scenes.front();
    if (firstScene) {
        auto inBuild = std::find_if(scenes.begin(), scenes.end(), [&](const std::string& path) {
            return engine::SceneNameOfPath(path) == *firstScene || path == *firstScene;
        });
        if (inBuild != scenes.end()) {
            firstPath = *inBuild;
        } else {
            // The name becomes part of a file path under the resources root, so it has to pass the
            // containment check before it is joined.
            if (!korv::Files::IsContainedPath(*firstScene))
                throw SetupError("--first-scene: \"" + *firstScene + "\" is not a scene name");
            firstPath = "Scenes/" + *firstScene;
            scenes.insert(scenes.begin(), firstPath);
        }
    }
    // With an error code, a path that cannot be examined counts as missing and gets the SetupError
    // below instead of a filesystem exception.
    std::error_code ec;
    const fs::path file = resourcesRoot / (firstPath + ".scene.json");
    if (!fs::is_regular_file(file, ec)) throw SetupError("the first scene's file " + file.string() + " is missing");
    return scenes;
}

// What the host changes of the process-wide settings, put back when it goes.
struct ClientHost::SavedSettings {
    // These initialisers take their copies when the struct is constructed, so it must exist before
    // ApplySettings changes anything.
    bool offlineBuild = Constants::IS_OFFLINE_BUILD;
    bool commonOfflineBuild = KorvaneCommon::Utils::Constants::IS_OFFLINE_BUILD;
    std::string serverAddress = ConnectionLogic::serverConnectionAdress;
    std::string caFile = korv::HttpSettings::CaFile();
    engine::SystemInfoSettings systemInfo = engine::SystemInfo::settings();
    std::array<std::string, 2> bundleUrls = AssetsLoader::assetBundlesURLS();
    std::string buildType = KorvaneServer::AuthorizationSettings::buildType;
    // From here on the old values are not read at construction: ApplySettings fills them with what
    // each setter returns. The two flags record that a provider was replaced, because an empty or
    // null previous provider can itself be the value to put back.
    LocalizationUtils::SystemLanguageProvider language;
    bool languageSet = false;
    IAnalyticsService* analytics = nullptr;
    IBackKeyScreens* backKeyScreens = nullptr;
    std::shared_ptr<korv::IDeviceInfoProvider> deviceInfo;
    bool deviceInfoSet = false;

    void Restore() {
        Constants::IS_OFFLINE_BUILD = offlineBuild;
        KorvaneCommon::Utils::Constants::IS_OFFLINE_BUILD = commonOfflineBuild;
        ConnectionLogic::serverConnectionAdress = serverAddress;
        korv::HttpSettings::SetCaFile(caFile);
        // The peer factory has no saved copy; it is reset to an empty one.
        ServerRequest::SetTransportPeerFactory({});
        engine::SystemInfo::settings() = systemInfo;
        AssetsLoader::SetAssetBundlesURLS(bundleUrls);
        KorvaneServer::AuthorizationSettings::buildType = buildType;
        if (languageSet) LocalizationUtils::SetSystemLanguageProvider(language);
        AnalyticsService::SetCurrent(analytics);
        HardwareButtonController::SetScreens(backKeyScreens);
        if (deviceInfoSet) korv::DeviceInfo::SetProvider(deviceInfo);
    }
};

// The log sink is installed among the initialisers, so whatever is logged in the body already
// reaches the output. Members are initialised in the order the header declares them, which puts
// the output before the sink and the logged services that write to it.
ClientHost::ClientHost(const ClientOptions& options, const fs::path& executableFolder, std::ostream& out)
    : options_(options),
      out_(out),
      logSink_(out_),
      previousSink_(Log::SetSink(&logSink_)),
      saved_(std::make_unique<SavedSettings>()),
      messageBox_(out_),
      progressDialog_(out_),
      gameServices_(out_),
      urlOpener_(out_),
      scopedMessageBox_(messageBox_),
      scopedProgressDialog_(progressDialog_),
      scopedGameServices_(gameServices_),
      scopedTexts_(texts_),
      scopedUrlOpener_(urlOpener_),
      frameTime_(options.dt),
      scopedFrameTime_(frameTime_) {
    try {
        folders_ = std::make_unique<ClientFolders>(options_, executableFolder);
        // Files are read through root(), which may be the folder of links, while the persistent
        // data path stays as it was.
        scopedFolders_ = std::make_unique<korv::Files::ScopedFolders>(folders_->root().string(),
                                                                       korv::Files::PersistentDataPath());
        ApplySettings();
        // Offline, the start-up is the offline build's: no scene of it dials a server.
        std::optional<std::string> firstScene = options_.firstScene;
        // An explicit first scene wins over the offline default.
        if (!firstScene && options_.offline) firstScene = ApplicationWrapper::inBuildOfflineFirstScene();
        std::vector<std::string> scenes = BuildSceneList(firstScene, folders_->root(), firstScenePath_);
        RegisterClientTypes();
        world_ = std::make_unique<engine::World>(ClientProjectSettings(std::move(scenes), options_.dt));
        coreServices_ = std::make_unique<ShellCoreServices>();
        // The request facade's engine side lives for the whole run.
        ServerRequestBehaviour::Instance();
        world_->Service<engine::ScreenState>().SetSize(options_.width, options_.height);
        world_->sceneManager().sceneLoaded.Add([this](engine::Scene* scene, engine::LoadSceneMode) {
            out_.Line("scene loaded: " + scene->name());
            // Only the first load of the awaited scene counts. A load inside a step happens before
            // framesRun_ goes up, so one is added to name the frame under way: a load in the tenth
            // frame sees 9 and stores 10. A load during Start stores 1.
            if (options_.untilScene && scene->name() == *options_.untilScene && !untilSceneLoadedAt_)
                untilSceneLoadedAt_ = framesRun_ + 1;
        });
        world_->sceneManager().sceneLoadFailed.Add(
            [this](const std::string& scene, const std::string&) { OnSceneLoadFailed(scene); });
        std::unique_ptr<engine::SdlWindow> window;
        if (!options_.headless) {
            window = std::make_unique<engine::SdlWindow>(options_.width, options_.height, "Korvane");
            // The application takes ownership of the window below; this plain pointer stays for
            // reading pictures back and for choosing the audio sink, and is null when headless.
            window_ = window.get();
        }
        app_ = std::make_unique<engine::Application>(*world_, std::move(window));
        // Needs both the world, whose mixer it feeds, and window_, which decides whether the sound
        // device is used.
        OpenAudioSink();
        // The script is read before anything runs, so that a bad one is named at once.
        if (options_.input) {
            try {
                input_ = std::make_unique<ScriptedInput>(*options_.input, [this](const std::string& file, std::string& error) {
                    // A picture that fails to write is handed to the script as an error text and
                    // false, so the exception does not pass through the script's own code.
                    try {
                        WritePicture(file);
                        return true;
                    } catch (const std::exception& e) {
                        error = std::string("the picture cannot be written: ") + e.what();
                        return false;
                    }
                });
            } catch (const korv::InvalidDataException& e) {
                throw SetupError(std::string("--input: ") + e.what());
            } catch (const korv::IOException& e) {
                throw SetupError(std::string("--input: ") + e.what());
            }
        }
        if (options_.recordInput) recording_ = std::make_unique<RecordedPlay>(*world_, *options_.recordInput);
        // The platform's dialogs are drawn headless too, so that both draw the same frames.
        engine::NativeDialogOverlay::Enable(*world_);
    } catch (const engine::WindowError& e) {
        // The destructor does not run for an object whose constructor threw, so the settings and
        // the log sink are put back here and in the handler below. The log sink matters most: the
        // logger would otherwise keep a pointer to a member about to be destroyed.
        saved_->Restore();
        Log::SetSink(previousSink_);
        throw SetupError(std::string("no window: ") + e.what());
    } catch (...) {
        saved_->Restore();
        Log::SetSink(previousSink_);
        throw;
    }
}

ClientHost::~ClientHost() {
    // The mixer holds a bare pointer to the sink, so it is detached before the sink is destroyed.
    // The application goes before the world it refers to, and the settings return only after the
    // world is gone, so that its teardown still sees this run's values. The log sink is put back
    // last, while logSink_ still exists.
    if (world_) engine::AudioMixer::Of(*world_).SetSink(nullptr);
    audioFile_ = nullptr;
    audioSink_.reset();
    app_.reset();
    coreServices_.reset();
    world_.reset();
    saved_->Restore();
    Log::SetSink(previousSink_);
}

void ClientHost::OpenAudioSink() {
    // A file takes precedence over the device, so a windowed run with --audio-out does not play
    // through the sound device. Headless without a file, the mixer gets a null sink.
    if (options_.audioOut) {
        auto file = std::make_unique<engine::WavFileSink>(*options_.audioOut);
        if (file->failed()) throw SetupError("--audio-out: " + *options_.audioOut + " cannot be written");
        // Two pointers to one object: audioSink_ owns it, and audioFile_ keeps the concrete type
        // that Finish needs. They have to be cleared together.
        audioFile_ = file.get();
        audioSink_ = std::move(file);
    } else if (window_) {
        audioSink_ = std::make_unique<engine::SdlDeviceSink>();
    }
    engine::AudioMixer::Of(*world_).SetSink(audioSink_.get());
}

bool ClientHost::FinishAudioOut() {
    if (!audioFile_) return true;
    engine::AudioMixer& mixer = engine::AudioMixer::Of(*world_);
    // Detached before finishing, so the mixer cannot write to a file being closed. Clearing
    // audioFile_ afterwards makes a second call return true at once.
    mixer.SetSink(nullptr);
    const bool written = audioFile_->Finish(mixer.calls);
    audioFile_ = nullptr;
    audioSink_.reset();
    if (!written) {
        out_.Line("error: the audio output " + *options_.audioOut + " could not be written");
        return false;
    }
    out_.Line("audio out: " + *options_.audioOut + " (" + engine::WavFileSink::RecordPath(*options_.audioOut) + ")");
    return true;
}

void ClientHost::ApplySettings() {
    // The account rules' and the session's reports reach the analytics facade.
    saved_->analytics = AnalyticsService::SetCurrent(&analytics_);
    saved_->backKeyScreens = HardwareButtonController::SetScreens(&backKeyScreens_);
    // A mission's local battle is played with the local account (the saved one,
    // else the shipped one), as the offline build plays: an online build's
    // account comes from the server, and without one it would be blank.
    const bool offlineBuild = options_.offline || options_.missionId.has_value();
    Constants::IS_OFFLINE_BUILD = offlineBuild;
    KorvaneCommon::Utils::Constants::IS_OFFLINE_BUILD = offlineBuild;
    if (options_.server) ConnectionLogic::serverConnectionAdress = *options_.server;
    // The certificate file has two users, the HTTP settings and the network peer, and both must be
    // given it. Without --ca the peer gets an empty path and the HTTP setting is left alone.
    if (options_.caFile) {
        std::error_code ec;
        if (!fs::is_regular_file(*options_.caFile, ec)) throw SetupError("--ca: " + *options_.caFile + " is not a file");
        korv::HttpSettings::SetCaFile(*options_.caFile);
    }
    korv::net::PeerSettings peer;
    peer.caFile = options_.caFile.value_or("");
    ServerRequest::SetTransportPeerFactory(KorvaneServer::NetPeerFactory(peer));
    if (std::optional<std::string> id = DeviceIdFromEnvironment()) {
        // The device's identifier wherever it is asked: a data folder without a login id of its own stores this one.
        saved_->deviceInfo = korv::DeviceInfo::SetProvider(nullptr);
        saved_->deviceInfoSet = true;
        korv::DeviceInfo::SetProvider(std::make_shared<korv::DeviceIdProvider>(saved_->deviceInfo, *id));
        WarnOfStoredDeviceId(*id);
    }
    // Zero leaves the machine's own figure in place.
    if (options_.memoryMB) engine::SystemInfo::settings().systemMemorySize = options_.memoryMB;
    // There are two addresses to fill: a single --bundles URL serves as both, and two URLs fill
    // one each. Built bundles are considered only when none was given.
    if (!options_.bundles.empty())
        AssetsLoader::SetAssetBundlesURLS({options_.bundles.front(), options_.bundles.back()});
    else if (offlineBuild)
        UseBuiltBundles();
    if (options_.language) {
        const std::string name = *options_.language;
        // The lambda holds its own copy of the name, so it does not depend on the options staying
        // alive.
        saved_->language = LocalizationUtils::SetSystemLanguageProvider([name] { return name; });
        saved_->languageSet = true;
    }
    try {
        // Reading the build settings may throw; as a SetupError it is reported like other unusable
        // input.
        KorvaneServer::AuthorizationSettings::buildType = BuildSettings::Instance().BuildType;
    } catch (const std::exception& e) {
        throw SetupError(std::string("the build settings: ") + e.what());
    }
}

void ClientHost::UseBuiltBundles() {
    const fs::path folder = folders_->bundles();
    std::error_code ec;
    // A missing folder is no error: the run goes on with the addresses it had, and the output says
    // so.
    if (!fs::is_directory(folder, ec)) {
        out_.Line("offline: no bundles folder " + folder.string() +
                  "; the content server's addresses stay (give --bundles URL)");
        return;
    }
    const std::string url = "file://" + folder.string();
    AssetsLoader::SetAssetBundlesURLS({url, url});
}

void ClientHost::Start() {
    // Both generators are seeded before any scene or mission starts, so that their first draws
    // already follow the seed. The engine's takes 32 bits, so a wider seed would reach it modulo
    // 2^32: 4294967301 as 5.
    if (options_.seed) {
        GameUtilsCore::Seed(*options_.seed);
        engine::Random::InitState(static_cast<uint32_t>(*options_.seed));
    }
    if (options_.autoplay) autoplay_ = std::make_unique<Autoplay>(out_);
    if (options_.checkClient) boardCheck_ = std::make_unique<BoardCheck>(out_);
    if (options_.missionId) {
        missionRun_ = std::make_unique<MissionRun>(*options_.missionId, out_);
        missionRun_->Begin();
        // The mission run takes the place of the first scene, which is not loaded here.
        return;
    }
    if (!world_->sceneManager().LoadSceneNow(engine::SceneNameOfPath(firstScenePath_), engine::LoadSceneMode::Single))
        throw SetupError("the first scene " + firstScenePath_ + " does not load");
}

// The order matters: the script queues its input before the step that consumes it, and the counter
// goes up before the watchers run. They therefore see the number of the frame just finished, the
// first being 1.
void ClientHost::Frame() {
    if (input_ && !inputFailed_) input_->BeforeFrame(world_->Service<engine::InputState>().queue);
    app_->Step(options_.dt);
    ++framesRun_;
    if (input_ && !inputFailed_) {
        input_->AfterFrame();
        if (input_->Failed()) {
            // Latched, so the script is not called again and its fault is written once here; Run
            // sees the flag and ends the loop.
            inputFailed_ = true;
            out_.Line(input_->Fault().value_or("input: failed"));
        } else if (!inputFinishedAt_ && input_->Finished()) {
            // Set once, as the frames to run after the script are counted from here.
            inputFinishedAt_ = framesRun_;
        }
    }
    ReportConnectionDialog();
    ReportNativeDialogs();
    WatchUntilDialog();
    // Once a difference is found the check is not asked again, and the flag ends the run.
    if (boardCheck_ && !clientDiffers_ && !boardCheck_->AfterFrame()) clientDiffers_ = true;
    if (autoplay_) autoplay_->AfterFrame(framesRun_);
    WriteScreenshotsAt();
}

bool ClientHost::AutoplayDone() const {
    if (!autoplay_) return false;
    // With a script the run goes on past each battle's end, to the script's end.
    const std::optional<int> ended = input_ ? inputFinishedAt_ : autoplay_->EndedAt();
    // A failure ends the run at once. Otherwise an end at frame 200 gives true from frame 260 on,
    // and with no end noted yet the answer is false.
    return autoplay_->Failed() || (ended && framesRun_ - *ended >= FRAMES_AFTER_SCENE);
}

void ClientHost::WriteScreenshotsAt() {
    for (const auto& [frame, file] : options_.screenshotsAt)
        if (frame == framesRun_) WritePicture(file);
}

void ClientHost::SaveRecordedPlay() {
    if (!recording_) return;
    try {
        recording_->Save();
        out_.Line("recorded input: " + recording_->path());
    } catch (const std::exception& e) {
        // The failure becomes a flag instead of an exception, so that the preferences, the last
        // picture and the sound are still written; EndStatus reads the flag.
        out_.Line(std::string("error: --record-input: ") + e.what());
        recordingFailed_ = true;
    }
}

void ClientHost::ReportConnectionDialog() {
    ConnectionLogic* logic = ConnectionLogic::Instance();
    const std::optional<KorvaneServer::ConnectionDialog> dialog = logic ? logic->CurrentDialog() : std::nullopt;
    if (dialog == shownDialog_) return;
    // A dialog going away is stored too, though nothing is written for it, so the same dialog is
    // reported again when it comes back. No connection controller counts as no dialog.
    shownDialog_ = dialog;
    if (dialog) out_.Line(std::string("connection dialog shown: ") + KorvaneServer::ConnectionDialogName(*dialog));
}

void ClientHost::ReportNativeDialogs() {
    for (const engine::NativeDialog& dialog : engine::NativeDialogs::openDialogs()) {
        // The highest id reported so far marks what is already written. This relies on later
        // dialogs having higher ids, starting above 0, and on the list holding them in that order.
        if (dialog.id <= lastNativeDialogReported_) continue;
        lastNativeDialogReported_ = dialog.id;
        std::string buttons;
        // The separator goes between names only: OK and Quit give "OK|Quit".
        for (const std::string& button : dialog.buttons) buttons += (buttons.empty() ? "" : "|") + button;
        out_.Line("native dialog shown: " + dialog.title + ": " + dialog.message + " [" + buttons + "]");
    }
}

void ClientHost::WatchUntilDialog() {
    if (!options_.untilDialog || untilDialogShownAt_) return;
    // This runs after the counter has gone up, so no one is added, unlike the mark for a loaded
    // scene. The awaited name is known to be set here, so an absent dialog cannot match it.
    if (ShownFailureDialog() == options_.untilDialog) untilDialogShownAt_ = framesRun_;
}

void ClientHost::OnSceneLoadFailed(const std::string& scene) {
    // One alert: what fails once fails again.
    if (failedScene_) return;
    failedScene_ = scene;
    ShowFilesDamagedAlert();
}

bool ClientHost::UntilSceneDone() const {
    // A mark that is not set gives false. A scene loaded in frame 10 is done at 70, after frames
    // 11 to 70 have run. Scene and dialog are alternatives, so with both awaited the first to
    // complete ends the run.
    const bool scene = untilSceneLoadedAt_ && framesRun_ - *untilSceneLoadedAt_ >= FRAMES_AFTER_SCENE;
    const bool dialog = untilDialogShownAt_ && framesRun_ - *untilDialogShownAt_ >= FRAMES_AFTER_SCENE;
    return scene || dialog;
}

int ClientHost::Run() {
    Start();
    const bool paced = options_.Paced();
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options_.dt));
    engine::ApplicationState& state = world_->Service<engine::ApplicationState>();
    auto due = std::chrono::steady_clock::now();
    // Without a frame limit only the break ends the loop; a limit of 0 runs no frame. The stop
    // conditions are read after a frame, so a stop request lets the current one finish.
    while (!options_.frames || framesRun_ < *options_.frames) {
        Frame();
        if (UntilSceneDone() || AutoplayDone() || clientDiffers_ || inputFailed_ || state.quitRequested || korv::StopRequest::Requested()) break;
        if (paced) {
            // The target moves by whole steps, so small delays in sleeping do not add up. With a
            // 20 ms step and a last target of 100, the next is 120: a frame done at 110 waits 10
            // ms, while one done at 130 makes 130 the new base and 150 the next target.
            due += step;
            // A frame that ran late starts the next at once, without catching up.
            const auto now = std::chrono::steady_clock::now();
            if (due > now) std::this_thread::sleep_until(due);
            else due = now;
        }
    }
    world_->ApplicationQuit();
    // The quit notice disconnected the session; its network thread ends with the
    // run, before the process's statics go (and its TLS state with the thread).
    KorvaneServer::ServerRequest::StopNetworkThread();
    if (missionRun_) missionRun_->WritePlayLog();
    SaveRecordedPlay();
    // Preferences survive the process, as the platform saves them when it quits.
    korv::Preferences::Current().Save();
    WriteScreenshot();
    // Comes before the status is worked out, because EndStatus reads this flag along with the one
    // SaveRecordedPlay sets.
    audioOutFailed_ = !FinishAudioOut();
    return EndStatus();
}

int ClientHost::EndStatus() {
    const std::string frames = std::to_string(framesRun_) + " frames";
    // The checks run from here down and the first that applies decides both the message and the
    // status, so their order is part of the result.
    if (options_.untilScene && !untilSceneLoadedAt_) {
        out_.Line("error: the scene " + *options_.untilScene + " never loaded in " + frames);
        return EXIT_SCENE_NOT_LOADED;
    }
    if (options_.untilDialog && !untilDialogShownAt_) {
        out_.Line("error: the dialog " + *options_.untilDialog + " never showed in " + frames);
        return EXIT_FAULT;
    }
    // The sound, input and recording failures wrote their line when the flag was set, so nothing
    // is added here.
    if (clientDiffers_ || audioOutFailed_ || inputFailed_ || recordingFailed_) return EXIT_FAULT;
    if (input_) {
        // The flag above covers only a failure seen during a frame; the script is asked once more
        // for a fault that did not end the run.
        if (const std::optional<std::string> fault = input_->Fault()) {
            out_.Line(*fault);
            return EXIT_FAULT;
        }
    }
    for (const auto& [frame, file] : options_.screenshotsAt)
        if (frame > framesRun_) {
            out_.Line("error: --screenshot-at " + std::to_string(frame) + ":" + file + ": the run ended after " + frames);
            return EXIT_FAULT;
        }
    if (autoplay_) {
        if (autoplay_->Failed()) return EXIT_FAULT;
        // With a script, the script's end closes the run, so a battle still going on is accepted,
        // as in AutoplayDone.
        if (!input_ && !autoplay_->EndedAt()) {
            out_.Line("error: autoplay: the battle did not end in " + frames);
            return EXIT_FAULT;
        }
    }
    // What the run was asked to wait for is no fault.
    if (untilDialogShownAt_) return EXIT_OK;
    // Reached only when no awaited dialog has shown. The failed scene is named first, since the
    // alert it raised may also be the dialog found below.
    if (failedScene_) {
        out_.Line("error: the scene " + *failedScene_ + " could not be loaded");
        return EXIT_FAULT;
    }
    if (const std::optional<std::string> dialog = ShownFailureDialog()) {
        out_.Line("error: the run ended on the failure dialog " + *dialog);
        return EXIT_FAULT;
    }
    return EXIT_OK;
}

void ClientHost::WriteScreenshot() {
    if (options_.screenshot) WritePicture(*options_.screenshot);
}

void ClientHost::WritePicture(const std::string& file) {
    // In a window, what the window shows, read back from it.
    if (window_) korv::WriteAllBytes(file, engine::EncodePng(window_->ReadBack()));
    else app_->SaveScreenshot(file);
    // Written after the file, so an exception while writing leaves no line claiming a picture.
    out_.Line("screenshot: " + file);
}

}  // namespace korv::app
