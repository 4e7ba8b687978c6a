#include "tools/battle/BattleRunner.h"

#include <csignal>
#include <filesystem>
#include <sstream>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/FrameTime.h"
#include "core/LoadedScene.h"
#include "core/Stream.h"
#include "core/GameUtilsCore.h"
#include "core/Preferences.h"
#include "core/UtilitesFiles.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/GameUtils.h"
#include "rules/engine/ServerGameLogic.h"
#include "tools/battle/BattleClient.h"
#include "tools/data/DataCheck.h"

namespace korv::battle {

namespace fs = std::filesystem;

namespace {

// The device clock of every run: 2022-09-27 00:00 UTC, fixed.
constexpr int64_t FIXED_CLOCK_TICKS = 637998624000000000LL;

struct InputError {
    std::string where;
    std::string reason;
};

volatile std::sig_atomic_t g_stopRequested = 0;

// The run's persistent folder: --state's, else a temporary one that is removed at
// the end, made only for a run that saves its battle or resumes one. A run that
// saves nothing needs no folder on the disk: its persistent folder is then one
// that holds nothing and into which nothing can be written (a path under
// /dev/null, which is no folder: every read finds nothing, every write fails).
class StateFolder {
public:
    StateFolder(const std::optional<std::string>& given, bool writes) {
        if (given) {
            path_ = *given;
            std::error_code ec;
            if (fs::exists(path_, ec) && !fs::is_directory(path_, ec))
                throw InputError{"--state", path_ + " is a file, not a folder"};
            fs::create_directories(path_, ec);
            if (ec) throw InputError{"--state", "cannot make the folder " + path_ + ": " + ec.message()};
            onDisk_ = true;
            return;
        }
        if (!writes) {
            path_ = "/dev/null/korvane-battle-state";
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "korvane-battle-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw InputError{pattern, "cannot make a temporary state folder"};
        path_ = pattern;
        owned_ = true;
        onDisk_ = true;
    }
    ~StateFolder() {
        std::error_code ignored;
        if (owned_) fs::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    // False for the folder of a run that saves nothing, which holds nothing.
    bool OnDisk() const { return onDisk_; }

private:
    std::string path_;
    bool owned_ = false;
    bool onDisk_ = false;
};

// Whether the battle writes into its state folder: a save (and a resume reads one).
bool WritesState(const RunnerOptions& options) {
    return options.saveAtRound.has_value() || options.resume || static_cast<bool>(options.onSaved);
}

std::string ReadText(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw InputError{path, "is a folder, not a command file"};
    std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(path);
    if (!bytes) throw InputError{path, "no such file"};
    return std::string(bytes->begin(), bytes->end());
}

std::unique_ptr<KorvaneServer::GameData::AccountData> ReadAccountFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw InputError{path, "is a folder, not an account record"};
    std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(path);
    if (!bytes) throw InputError{path, "no such file"};
    try {
        korv::MemoryStream stream(std::move(*bytes));
        return std::make_unique<KorvaneServer::GameData::AccountData>(stream);
    } catch (const std::exception& e) {
        throw InputError{path, std::string("not an account record: ") + e.what()};
    }
}

// The generator's state kept beside a saved battle, checked against the battle's bytes.
uint64_t SavedGeneratorState(const std::string& stateDir, const std::string& savedFile) {
    const std::string saved = (fs::path(stateDir) / savedFile).string();
    const std::string rng = saved + RNG_SUFFIX;
    std::optional<korv::Bytes> battle = korv::ReadFileIfExists(saved);
    if (!battle) throw InputError{"--resume", "no saved battle " + saved};
    std::optional<korv::Bytes> text = korv::ReadFileIfExists(rng);
    if (!text) throw InputError{"--resume", "no generator state " + rng};
    std::istringstream in(std::string(text->begin(), text->end()));
    std::string format, md5;
    uint64_t generator = 0;
    if (!(in >> format >> md5 >> generator) || format != "1") throw InputError{rng, "not a generator state of format 1"};
    if (md5 != GameUtilsCore::CalculateMD5HashString(*battle))
        throw InputError{rng, "written for another saved battle than " + saved};
    return generator;
}

// The data folder the tables were last loaded from by a battle of this process,
// and that load. The tables are read-only to a battle, so the next battle of that
// folder plays on them while they are still that load's; a battle of another
// folder loads its own, and so does one after a load of the tables that no battle
// made (another folder's, as a benchmark of this process may leave them).
struct BattleTables {
    std::string folder;
    uint64_t load = 0;
};
std::optional<BattleTables>& BattleTablesLoad() {
    static std::optional<BattleTables> tables;
    return tables;
}

// Points the resources at the data folder's parent: its files are read as "/Export/...".
void UseDataFolder(const std::string& dataDir) {
    fs::path dir = fs::path(dataDir).lexically_normal();
    if (dir.filename().empty()) dir = dir.parent_path();
    if (!fs::is_directory(dir)) throw InputError{dataDir, "no such folder"};
    if (dir.filename() != "Export") throw InputError{dataDir, "the data folder must be named Export"};
    const fs::path absolute = fs::absolute(dir);
    korv::Files::SetResourcesRoot(absolute.parent_path().string());
    const std::string folder = absolute.string();
    const std::optional<BattleTables>& loaded = BattleTablesLoad();
    if (!loaded || loaded->folder != folder || loaded->load != GameDataManager::LoadsBegun()) GameDataManager::Unload();
    BattleTablesLoad().reset();
    std::vector<CapturingLogSink::Line> logged;
    {
        // Held back: a failed load is told once, by the file it failed on.
        CapturingLogSink log;
        GameDataManager::CheckDataIsLoaded();
        logged = log.Lines();
    }
    const std::string failure = GameDataManager::LastLoadError();
    if (failure.empty()) {
        BattleTablesLoad() = BattleTables{folder, GameDataManager::LoadsBegun()};
        for (const CapturingLogSink::Line& line : logged) {
            if (line.level == LogLevel::Error) Log::Error(line.message);
            else if (line.level == LogLevel::Warning) Log::Warning(line.message);
            else Log::Debug(line.message);
        }
        return;
    }
    CapturingLogSink quiet;
    const dataexport::TableLoadErrors each = dataexport::LoadEachTable();
    GameDataManager::Unload();
    for (size_t i = 0; i < each.byEntry.size(); ++i)
        if (!each.byEntry[i].empty())
            throw InputError{(dir / GameDataManager::Tables()[i].fileName).string(), each.byEntry[i].front()};
    throw InputError{dataDir, each.other.empty() ? failure : each.other.front()};
}

}  // namespace

void RequestStop() { g_stopRequested = 1; }

bool StopRequested() { return g_stopRequested != 0; }

namespace {

// The end of a run a signal stopped (also one whose read the signal broke off).
int Stopped(std::ostream& err) {
    err << "stopped by a signal\n";
    KorvaneServer::ServerRequest::ResetForTests();
    return EXIT_STOPPED;
}

}  // namespace

int RunBattle(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    try {
        Constants::IS_OFFLINE_BUILD = true;
        korv::ManualClock clock(FIXED_CLOCK_TICKS);
        korv::ScopedClock scopedClock(clock);
        korv::FixedFrameTimeSource frames(BattleClient::FRAME_SECONDS);
        korv::ScopedFrameTimeSource scopedFrames(frames);

        // Everything the run writes goes into the state folder, the preferences too
        // (kept in memory by a run without a folder on the disk).
        StateFolder state(options.stateDir, WritesState(options));
        korv::Files::SetPersistentDataPath(state.Path());
        std::unique_ptr<korv::Preferences> preferences =
            state.OnDisk() ? std::make_unique<korv::FilePreferences>(
                                 (fs::path(state.Path()) / "prefs" / "preferences.json").string())
                           : std::make_unique<korv::MemoryPreferences>();
        korv::ScopedPreferences scopedPreferences(*preferences);

        UseDataFolder(options.dataDir);
        const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::TryGet(options.missionId);
        if (!mission) throw InputError{"--mission", "unknown mission " + std::to_string(options.missionId)};
        std::vector<Command> commands;
        if (options.commandsFile) {
            try {
                commands = ParseCommands(ReadText(*options.commandsFile));
            } catch (const CommandFileError& e) {
                throw InputError{*options.commandsFile + ":" + std::to_string(e.line), e.reason};
            }
        }
        std::unique_ptr<KorvaneServer::GameData::AccountData> account;
        if (options.accountFile) account = ReadAccountFile(*options.accountFile);

        FixedLoadedScene scene(mission->sceneName);
        ScopedLoadedScene scopedScene(scene);
        const std::string savedFile = KorvaneServer::ServerRequest::SavedGameFileName(mission->sceneName);
        std::optional<uint64_t> resumeState;
        if (options.resume) {
            resumeState = SavedGeneratorState(state.Path(), savedFile);
        } else if (state.OnDisk()) {
            UtilitesFiles::DeletePersistentFile(savedFile);
            UtilitesFiles::DeletePersistentFile(savedFile + RNG_SUFFIX);
        }

        const BattleFiles files = BattleFilesOf(options.dataDir, state.Path(), mission->sceneName);
        BattleFileBytes checked = CheckBattleFiles(files, options.resume);

        GameUtils::Seed(options.seed);
        KorvaneServer::ServerRequest::ResetForTests();
        // The battle plays from the files just checked.
        KorvaneServer::LocalBattleFiles::Scoped handed(std::move(checked.level), std::move(checked.script));
        KorvaneServer::Logger::ResetForTests();
        if (!options.traced) KorvaneServer::Logger::Off();
        KorvaneServer::ServerRequest::missionData = std::make_shared<KorvaneServer::GameData::MissionData>(*mission);
        if (account) KorvaneServer::ServerRequest::SetAccount(std::move(account));

        BattleClient client(options, std::move(commands), out, resumeState);
        client.NameFiles(files);
        const int code = client.Run();
        KorvaneServer::ServerRequest::ResetForTests();
        return code;
    } catch (const BattleClient::Stopped&) {
        out.flush();
        return Stopped(err);
    } catch (const InputError& e) {
        out.flush();
        if (StopRequested()) return Stopped(err);
        err << "error: " << e.where << ": " << e.reason << "\n";
        KorvaneServer::ServerRequest::ResetForTests();
        return EXIT_BAD_INPUT;
    } catch (const BattleClient::CommandRefused& e) {
        out.flush();
        if (StopRequested()) return Stopped(err);
        err << "error: " << e.where << ": " << e.reason << "\n";
        KorvaneServer::ServerRequest::ResetForTests();
        return EXIT_BAD_INPUT;
    } catch (const BattleClient::Fault& e) {
        out.flush();
        err << "error: " << e.reason << "\n";
        KorvaneServer::ServerRequest::ResetForTests();
        return EXIT_DIFFERENCE;
    } catch (const std::exception& e) {
        out.flush();
        if (StopRequested()) return Stopped(err);
        err << "error: " << (options.commandsFile ? *options.commandsFile : std::string("--mission")) << ": "
            << e.what() << "\n";
        KorvaneServer::ServerRequest::ResetForTests();
        return EXIT_BAD_INPUT;
    }
}

}  // namespace korv::battle
