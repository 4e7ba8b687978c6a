/*
 * Replaces the language name and its texts together and raises the event last, so that handlers
 * already read the new pair.
 */
#include "core/LocalizationStore.h"

#include <utility>

namespace korv {

void LocalizationStore::SetCurrent(const std::string& language, Texts texts) {
    language_ = language;
    texts_ = std::move(texts);
    languageChanged_.Invoke();
}

const std::string& LocalizationStore::Language() { return language_; }

const LocalizationStore::Texts& LocalizationStore::CurrentTexts() { return texts_; }

void LocalizationStore::ResetForTests() {
    language_.clear();
    texts_.Clear();
}

}  // namespace korv
