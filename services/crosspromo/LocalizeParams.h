#pragma once
// The cross-promotion banner's button texts by system language, set in the
// scene data: four lists index-aligned by language.

#include <string>
#include <vector>

#include "engine/Component.h"

class LocalizeParams : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<std::string> Languages;
    std::vector<std::string> YesButton;
    std::vector<std::string> NoButton;
    std::vector<std::string> OpenPageText;

    // "yes", "no" and "open_page": that list's text at the index of the system
    // language's name in Languages (index 0 when the language is not listed;
    // empty when the list has no such entry); any other id comes back as it is.
    std::string Localize(const std::string& id) const;
    // The same for a language name.
    std::string Localize(const std::string& id, const std::string& languageName) const;
};
