#include "tools/data/DataCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/TextUtils.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/TranslationFile.h"
#include "tools/data/DataFileKind.h"

namespace fs = std::filesystem;

namespace korv::dataexport {

using KorvaneServer::GameData::LanguagesDB;

namespace {

// A temporary resources root whose "Export" is the data folder, and an empty
// persistent folder beside it; the file services and the preferences point at
// them while it lives. The loader starts from empty tables; what the check
// loaded stays loaded after it.
class CheckFolders {
public:
    explicit CheckFolders(const std::string& dataDir)
        : root_(MakeRoot(dataDir)), folders_(root_.string(), (root_ / "persistent").string()) {
        previousPreferences_ = Preferences::SetCurrent(&preferences_);
        GameDataManager::Unload();
    }
    ~CheckFolders() {
        Preferences::SetCurrent(previousPreferences_);
        std::error_code ec;
        fs::remove_all(root_, ec);  // removes the link, not the folder it names
    }
    CheckFolders(const CheckFolders&) = delete;
    CheckFolders& operator=(const CheckFolders&) = delete;

private:
    static fs::path MakeRoot(const std::string& dataDir) {
        std::error_code ec;
        if (!fs::is_directory(dataDir, ec)) throw IOException("Data folder not found: " + dataDir);
        std::string pattern = (fs::temp_directory_path() / "korvane-check-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw IOException("Could not create a temporary folder for the check");
        fs::path root = pattern;
        fs::create_directory_symlink(fs::absolute(dataDir), root / "Export");
        fs::create_directory(root / "persistent");
        return root;
    }

    fs::path root_;
    Files::ScopedFolders folders_;
    MemoryPreferences preferences_;
    Preferences* previousPreferences_ = nullptr;
};

// The errors of one step: what it threw, and what it logged as errors.
template <class Step>
std::vector<std::string> ErrorsOf(Step&& step) {
    CapturingLogSink log;
    std::vector<std::string> errors;
    try {
        step();
    } catch (const std::exception& e) {
        errors.push_back(Log::ToString(e));
    }
    for (const std::string& line : log.Messages(LogLevel::Error)) errors.push_back(line);
    return errors;
}

// The entry's number and file name, padded so that what follows lines up.
std::string EntryLine(const DataTableEntry& entry) {
    size_t width = 0;
    for (const DataTableEntry& e : DataTables()) width = std::max(width, std::strlen(e.fileName));
    char line[128];
    std::snprintf(line, sizeof line, "%2d  %-*s", entry.number, static_cast<int>(width), entry.fileName);
    return line;
}

}  // namespace

std::string LeftoverError(const std::string& fileName, size_t count) {
    return fileName + ": " + std::to_string(count) + " bytes after the last record";
}

bool CheckFailed(std::ostream& out, const std::string& error) {
    out << "error: " << error << "\n";
    out << "FAILED\n";
    return false;
}

bool CheckDataFolder(const std::string& dataDir, std::ostream& out) {
    CheckFolders folders(dataDir);

    // The load as the client runs it.
    std::vector<std::string> clientErrors = ErrorsOf([] { GameDataManager::CheckDataIsLoaded(); });
    // The last load error is also in the logged lines, unless something cleared the log's view of it.
    const std::string& lastError = GameDataManager::LastLoadError();
    if (!lastError.empty() && std::none_of(clientErrors.begin(), clientErrors.end(), [&](const std::string& line) {
            return line.find(lastError) != std::string::npos;
        }))
        clientErrors.push_back(lastError);
    const bool loaded = clientErrors.empty();

    // What the client only rejects when it uses a row: each loaded table's own checks.
    std::vector<std::vector<std::string>> entryErrors(GameDataManager::Tables().size());
    if (loaded)
        for (size_t i = 0; i < GameDataManager::Tables().size(); ++i) {
            const DataTableEntry& entry = GameDataManager::Tables()[i];
            entryErrors[i] = ErrorsOf([&entry] { entry.database()->Validate(); });
        }

    // Otherwise every step once more on its own, to tell which file each error belongs to.
    std::vector<std::string> otherErrors;
    if (!loaded) {
        TableLoadErrors each = LoadEachTable();
        entryErrors = std::move(each.byEntry);
        otherErrors = std::move(each.other);
    }

    // Bytes after a file's last record: the client does not read them, the check refuses them.
    for (size_t i = 0; i < GameDataManager::Tables().size(); ++i) {
        const DataTableEntry& entry = GameDataManager::Tables()[i];
        if (const size_t* left = GameDataManager::GetLeftoverBytes().Find(entry.fileName))
            entryErrors[i].push_back(LeftoverError(entry.fileName, *left));
    }

    bool ok = loaded;
    const auto& digests = GameDataManager::GetDataHashes();
    for (size_t i = 0; i < GameDataManager::Tables().size(); ++i) {
        const DataTableEntry& entry = GameDataManager::Tables()[i];
        out << EntryLine(entry);
        if (!entryErrors[i].empty()) {
            for (const std::string& error : entryErrors[i]) out << "  error: " << error;
            out << "\n";
            ok = false;
            continue;
        }
        out << "  version " << (entry.version ? std::to_string(*entry.version) : std::string("-"));
        out << "  rows " << (entry.rowCount ? std::to_string(entry.rowCount()) : std::string("-"));
        const Bytes* digest = digests.Find(entry.fileName);
        out << "  md5 " << (digest ? HexText(*digest) : std::string("-")) << "\n";
    }

    out << "Languages:\n";
    for (const auto* language : LanguagesDB::Iterator()) {
        out << "    " << language->name;
        // The client would show the texts of a garbled file as their keys.
        const std::optional<Bytes> bytes = ReadFileIfExists((fs::path(dataDir) / language->name).string());
        const std::optional<std::string> fault =
            bytes ? KorvaneServer::GameData::TranslationFile::Fault(*bytes) : std::nullopt;
        if (fault) {
            out << "  error: " << language->name << ": not a translation file: " << *fault << "\n";
            ok = false;
        } else if (const Bytes* digest = digests.Find(language->name)) {
            out << "  md5 " << HexText(*digest) << "\n";
        } else {
            out << "  error: no translation file\n";
            ok = false;
        }
    }
    for (const std::string& error : otherErrors) out << "error: " << error << "\n";
    if (!loaded)
        for (const std::string& error : clientErrors) out << "client load error: " << error << "\n";
    out << (ok ? "OK\n" : "FAILED\n");
    return ok;
}

TableLoadErrors LoadEachTable() {
    GameDataManager::Unload();
    TableLoadErrors errors;
    errors.byEntry.resize(GameDataManager::Tables().size());
    for (size_t i = 0; i < GameDataManager::Tables().size(); ++i) {
        const DataTableEntry& entry = GameDataManager::Tables()[i];
        errors.byEntry[i] = ErrorsOf([&entry] { GameDataManager::LoadData(*entry.database()); });
        if (entry.number == 1) errors.other = ErrorsOf([] { GameDataManager::LoadTranslations(); });
    }
    for (auto step : DataPostLoadSteps())
        for (std::string& error : ErrorsOf(step)) errors.other.push_back(std::move(error));
    return errors;
}

std::vector<std::string> LoadDataFolder(const std::string& dataDir) {
    CheckFolders folders(dataDir);
    std::vector<std::string> errors = ErrorsOf([] { GameDataManager::CheckDataIsLoaded(); });
    const std::string& lastError = GameDataManager::LastLoadError();
    if (errors.empty() && !lastError.empty()) errors.push_back(lastError);
    return errors;
}

std::string DataFolderProblem(const std::string& dataDir) {
    std::vector<std::string> errors;
    try {
        errors = LoadDataFolder(dataDir);
    } catch (const std::exception& e) {
        errors.push_back(Log::ToString(e));
    }
    return errors.empty() ? std::string() : "data folder " + dataDir + ": " + errors.front();
}

namespace {

const DataFileKind& KindWithCheck(const std::string& kindName) {
    const DataFileKind* kind = FindKind(kindName);
    if (!kind || !kind->check)
        throw ArgumentException("Kind \"" + kindName + "\" has no check of one file: give " +
                                QuotedKindNames([](const DataFileKind& k) { return k.check != nullptr; }) +
                                ", or check a data folder with `check DIR`");
    return *kind;
}

}  // namespace

bool CheckDataFile(const std::string& path, const std::string& kindName, const ToolOptions& options,
                   std::ostream& out) {
    const DataFileKind& kind = KindWithCheck(kindName);
    const std::string problem = CheckOptionsProblem(kind, options);
    if (!problem.empty()) throw CommandLineError(problem);
    const Bytes bytes = ReadAllBytes(path);
    return kind.check(bytes, fs::path(path).filename().string(), options, out);
}

}  // namespace korv::dataexport
