#pragma once
// The client's host: it points the client at its resources, data and server,
// installs every service the scenes need, builds the world with the build's
// scene list, and runs frames headless or in a window until the frame count,
// a quit, a closed window, a stop request or 60 frames after the awaited scene
// has loaded (or the awaited failure dialog has shown). Every scene load is
// written to the output as "scene loaded: NAME", with the log, the logged
// client services and the platform's dialogs ("native dialog shown: ...").
// A scene that does not load gets the platform's alert, whose button quits.
// The mixed sound goes to the --audio-out file (written at the end of the
// run), else in a window to the sound device.
// A run ending on a failure dialog it did not await, or after a scene failed
// to load, is a fault (exit 1).

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ClientFolders.h"
#include "app/ClientOptions.h"
#include "app/HostServices.h"
#include "core/Files.h"
#include "core/FrameTime.h"
#include "core/StopRequest.h"
#include "engine/World.h"
#include "engine/app/Application.h"
#include "hud/ClientBackKeyScreens.h"
#include "protocol/session/ConnectionServices.h"
#include "services/analytics/AnalyticsServicePort.h"
#include "shell/ApplicationWrapper.h"

namespace korv::engine {
class IAudioSink;
class SdlWindow;
class WavFileSink;
}

namespace korv::app {

class Autoplay;
class BoardCheck;
class MissionRun;
class RecordedPlay;
class ScriptedInput;

inline constexpr int EXIT_OK = 0;
// The awaited scene or dialog never came, or the run ended on a fault.
inline constexpr int EXIT_SCENE_NOT_LOADED = 1;
inline constexpr int EXIT_FAULT = 1;
inline constexpr int EXIT_BAD_INPUT = 2;
// Frames run after the awaited scene has loaded (or the awaited dialog has shown).
inline constexpr int FRAMES_AFTER_SCENE = 60;

// The build's scene list with the first scene: the build list, or that scene
// before it when it is another one. Throws SetupError when the first scene's
// file is not under the resources root.
std::vector<std::string> BuildSceneList(const std::optional<std::string>& firstScene,
                                        const std::filesystem::path& resourcesRoot, std::string& firstPath);

class ClientHost {
public:
    // Throws SetupError for missing resources or an unusable setting.
    ClientHost(const ClientOptions& options, const std::filesystem::path& executableFolder, std::ostream& out);
    ~ClientHost();
    ClientHost(const ClientHost&) = delete;
    ClientHost& operator=(const ClientHost&) = delete;

    // Loads the first scene (SetupError when it does not load).
    void Start();
    // One frame: the window's events, the world's step, the render, the window's present.
    void Frame();
    // The run: Start, frames (paced when the options say so), the quit notice,
    // the screenshot; the exit status.
    int Run();

    korv::engine::World& world() { return *world_; }
    const korv::engine::PixelFrame& frame() const { return app_->frame(); }
    int framesRun() const { return framesRun_; }
    // The awaited scene has loaded (or the awaited dialog has shown) and its frames after it have run.
    bool UntilSceneDone() const;
    // The autoplay has failed, or its end has come and its frames after it have run: the
    // battle's end, or with an input script the script's last line.
    bool AutoplayDone() const;
    // The frame the input script had played its last line in, or none.
    std::optional<int> InputFinishedAt() const { return inputFinishedAt_; }
    // The --autoplay driver, or none.
    const Autoplay* autoplay() const { return autoplay_.get(); }
    // Ends the run after its current frame (and any load under way), as a quit
    // would; safe in a signal handler.
    static void RequestStop() { korv::StopRequest::Request(); }

private:
    struct SavedSettings;
    void ApplySettings();
    // Without --bundles an offline run, having no content server, reads the built bundles.
    void UseBuiltBundles();
    void WriteScreenshot();
    // The mixer's sink: the --audio-out file, else a window's sound device, else none.
    void OpenAudioSink();
    // Closes the --audio-out file and its record; false with the error written when it fails.
    bool FinishAudioOut();
    // Writes the frame shown now as PNG ("screenshot: FILE").
    void WritePicture(const std::string& file);
    // The --screenshot-at pictures of the frame just run.
    void WriteScreenshotsAt();
    // --record-input: writes the play's script; a file that cannot be written is a fault of the run.
    void SaveRecordedPlay();
    // Writes "connection dialog shown: NAME" when the connection controller's dialog changes.
    void ReportConnectionDialog();
    // Writes "native dialog shown: TITLE: MESSAGE [BUTTONS]" for each platform dialog that opens.
    void ReportNativeDialogs();
    // Notes when the awaited failure dialog shows.
    void WatchUntilDialog();
    // The damaged-files alert for a scene that does not load: its button quits.
    void OnSceneLoadFailed(const std::string& scene);
    // The exit status of a run that has ended, with its reason written.
    int EndStatus();

    ClientOptions options_;
    HostOutput out_;
    LogToOutput logSink_;
    ILogSink* previousSink_ = nullptr;
    std::unique_ptr<ClientFolders> folders_;
    std::unique_ptr<korv::Files::ScopedFolders> scopedFolders_;
    std::unique_ptr<SavedSettings> saved_;

    LoggedMessageBox messageBox_;
    LoggedProgressDialog progressDialog_;
    LoggedGameServices gameServices_;
    AnalyticsHelperService analytics_;
    LocalTranslationsTexts texts_;
    LoggedUrlOpener urlOpener_;
    korv::client::ClientBackKeyScreens backKeyScreens_;
    KorvaneServer::ScopedMessageBox scopedMessageBox_;
    KorvaneServer::ScopedProgressDialog scopedProgressDialog_;
    KorvaneServer::ScopedGameServices scopedGameServices_;
    KorvaneServer::ScopedLocalTexts scopedTexts_;
    KorvaneServer::ScopedUrlOpener scopedUrlOpener_;

    korv::FixedFrameTimeSource frameTime_;
    korv::ScopedFrameTimeSource scopedFrameTime_;
    std::string firstScenePath_;
    std::unique_ptr<korv::engine::World> world_;
    std::unique_ptr<ShellCoreServices> coreServices_;
    korv::engine::SdlWindow* window_ = nullptr;
    std::unique_ptr<korv::engine::Application> app_;
    std::unique_ptr<korv::engine::IAudioSink> audioSink_;
    korv::engine::WavFileSink* audioFile_ = nullptr;
    bool audioOutFailed_ = false;
    int framesRun_ = 0;
    std::optional<int> untilSceneLoadedAt_;
    std::optional<int> untilDialogShownAt_;
    std::optional<KorvaneServer::ConnectionDialog> shownDialog_;
    int lastNativeDialogReported_ = 0;
    std::optional<std::string> failedScene_;
    std::unique_ptr<MissionRun> missionRun_;
    std::unique_ptr<BoardCheck> boardCheck_;
    std::optional<int> inputFinishedAt_;
    std::unique_ptr<Autoplay> autoplay_;
    std::unique_ptr<ScriptedInput> input_;
    std::unique_ptr<RecordedPlay> recording_;
    bool recordingFailed_ = false;
    bool inputFailed_ = false;
    bool clientDiffers_ = false;
};

}  // namespace korv::app
