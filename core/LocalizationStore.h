#pragma once
// The current language and its dictionary of texts, which the data loader
// fills when a language is chosen and the user interface reads.

#include <string>

#include "core/Dictionary.h"
#include "core/Event.h"

namespace korv {

class LocalizationStore {
public:
    using Texts = Dictionary<std::string, std::string>;

    // Makes a language current with its texts (key -> text).
    static void SetCurrent(const std::string& language, Texts texts);
    // The current language's name; empty before one is set.
    static const std::string& Language();
    static const Texts& CurrentTexts();
    // Raised after SetCurrent made a language current.
    static Event<>& LanguageChanged() { return languageChanged_; }

    static void ResetForTests();

private:
    static inline std::string language_;
    static inline Texts texts_;
    static inline Event<> languageChanged_;
};

}  // namespace korv
