#pragma once
// The part of the client's everyday helpers (Utilites) that needs nothing of
// the game: persistent files, shipped binary resources and stream copying.
// Utilites (data/tables/Utilites.h) holds all of this too; core calls it by
// this part's name. Folders come from korv::Files. Persistent file names that
// would leave the persistent folder ("..", absolute paths) throw ArgumentException.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"

class UtilitesFiles {
public:
    // The account file in the persistent data folder.
    static inline const std::string ACCOUNT_FILE_NAME = "account";

    // The shipped resource under the path (one leading "/" or "\" dropped) read
    // whole into a memory stream; null for an empty path, a missing resource or a
    // path that would leave the resources folder.
    static std::unique_ptr<korv::MemoryStream> LoadBinary(const std::string& filePath);
    // The mission script of a level: LoadBinary("/Export/" + sceneName + "_events").
    static std::unique_ptr<korv::MemoryStream> GetMissionQuestData(const std::string& sceneName);

    // What a file of the data folder may hold at most: 64 MiB, as a data file the server sends.
    static constexpr size_t MAX_PERSISTENT_FILE_BYTES = size_t{64} << 20;
    // The persistent file's bytes, or nullopt when it does not exist. Throws
    // InvalidDataException "<fileName>: N bytes, more than ..." for a larger one,
    // IOException "<fileName>: <why>" for one that cannot be read.
    static std::optional<korv::Bytes> ReadPersistentFile(const std::string& fileName);
    // Moves a damaged persistent file aside to "<fileName>.corrupt" (an older one
    // there is replaced): its name now. IOException when it cannot be moved.
    static std::string MovePersistentFileAside(const std::string& fileName);
    // A read stream on the persistent file, or null when it does not exist;
    // IOException when it exists but cannot be opened.
    static std::unique_ptr<korv::Stream> OpenPersistentFileInput(const std::string& fileName);
    // A write stream on the persistent file. The new content replaces the old one
    // whole when the stream is closed; a stream dropped without Close() leaves the
    // old file as it was. Creates the data folder when it is missing.
    static std::unique_ptr<korv::Stream> OpenPersistentFileOutput(const std::string& fileName);
    // The names of the entries directly inside the persistent data folder (an
    // empty set when it does not exist), or nullopt when it cannot be listed.
    static std::optional<korv::HashSet<std::string>> ListPersistentFiles();
    // Deletes the persistent file; nothing when it does not exist.
    static void DeletePersistentFile(const std::string& fileName);
    // Deletes every file directly inside the persistent data folder but those
    // named in `kept`; subfolders stay; nothing when the folder does not exist.
    static void DeleteAllPersistentFiles(const korv::HashSet<std::string>& kept = {});

    // Copies everything readable from input into output through one shared
    // 32768-byte buffer, holding its lock for the whole copy.
    static void CopyStream(korv::Stream& input, korv::Stream& output);
};
