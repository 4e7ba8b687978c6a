#pragma once
// The device's key-value preferences: typed int, float and text values under
// string keys. A value read with another type than it was stored with gives the
// default. Save() makes the values survive the process.
//
// Preferences::Current() is the store the game uses: by default a file store at
// <persistent data folder>/prefs/preferences.json. It lives in a subfolder
// because a new build version deletes every file directly in the persistent folder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "core/Dictionary.h"

namespace korv {

// What a store was made from: nothing stored before (no file: a first start),
// a file it read, or a file that could not be read (set aside when it could be).
enum class StoredPreferences { None, Read, Damaged };

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    virtual StoredPreferences Stored() const { return StoredPreferences::None; }

    // The store in use: the one installed, else the default file store.
    static Preferences& Current();
    // Installs a store the caller keeps alive (null: back to the default one).
    // Returns the store installed before, or null when it was the default one.
    static Preferences* SetCurrent(Preferences* preferences);
    // Drops the default store, so that the next Current() opens it again in the
    // persistent folder of that moment.
    static void ResetForTests();

    // The default store's file, relative to the persistent data folder.
    static inline const std::string DEFAULT_FILE_NAME = "prefs/preferences.json";
};

// Values in memory only; Save() keeps nothing. The base of the file store, and
// the store that tests install.
class MemoryPreferences : public Preferences {
public:
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    void SetInt(const std::string& key, int32_t value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

protected:
    using Value = std::variant<int32_t, float, std::string>;
    Dictionary<std::string, Value> values_;
};

// Values kept in a JSON file: loaded when the store is made, written whole and
// atomically by Save(), both in time linear in the entries. A file that cannot
// be read as preferences (not JSON, not an object, nested deeper than JSON text
// may be, larger than 64 MiB) is logged as "<file>: <what>", moved aside to
// <file>.corrupt and the store starts empty; an entry of a kind that is not int,
// float or text is logged and skipped. A failed Save() is told to the player
// (core/PlayerNotices.h); the file keeps what the last good save wrote. The file
// is named relative to the persistent data folder when it lies in it.
class FilePreferences : public MemoryPreferences {
public:
    static constexpr size_t MAX_FILE_BYTES = size_t{64} << 20;

    explicit FilePreferences(std::string path);
    void Save() override;
    StoredPreferences Stored() const override { return stored_; }
    const std::string& Path() const { return path_; }

private:
    void Load();
    // The file as messages name it.
    std::string Name() const;

    std::string path_;
    StoredPreferences stored_ = StoredPreferences::None;
};

// Installs a store for the lifetime of a scope.
class ScopedPreferences {
public:
    explicit ScopedPreferences(Preferences& preferences) : previous_(Preferences::SetCurrent(&preferences)) {}
    ~ScopedPreferences() { Preferences::SetCurrent(previous_); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

private:
    Preferences* previous_;
};

}  // namespace korv
