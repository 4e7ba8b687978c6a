#pragma once
// Client services the session's controllers call that live in higher layers
// (the built-in start-up texts, opening an address in the browser), as
// interfaces the client installs; until then the recording ones stand in.

#include <string>
#include <vector>

#include "core/Dictionary.h"

namespace KorvaneServer {

// The built-in texts shown before the design tables load.
class ILocalTexts {
public:
    virtual ~ILocalTexts() = default;
    // The text of the key in the device's language; the key itself when it has none.
    virtual std::string GetString(const std::string& key) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

// Texts from a table (a missing key gives the key); every address opened is kept.
class RecordingClientServices : public ILocalTexts, public IUrlOpener {
public:
    std::string GetString(const std::string& key) override {
        std::string text;
        return texts.TryGetValue(key, text) ? text : key;
    }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

    korv::Dictionary<std::string, std::string> texts;
    std::vector<std::string> openedUrls;
};

// The installed services (not owned); the recording ones until the client installs its own.
class ClientServices {
public:
    static ILocalTexts& LocalTexts() { return localTexts_ ? *localTexts_ : Fallback(); }
    static IUrlOpener& UrlOpener() { return urlOpener_ ? *urlOpener_ : Fallback(); }
    static void SetLocalTexts(ILocalTexts* texts) { localTexts_ = texts; }
    static void SetUrlOpener(IUrlOpener* opener) { urlOpener_ = opener; }

private:
    static RecordingClientServices& Fallback() {
        static RecordingClientServices fallback;
        return fallback;
    }
    static inline ILocalTexts* localTexts_ = nullptr;
    static inline IUrlOpener* urlOpener_ = nullptr;
};

}  // namespace KorvaneServer
