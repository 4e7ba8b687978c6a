// The translation file: any bytes parse (a key trimmed to nothing is a key
// too), and the check of a file agrees with what parsing gives: a file it
// accepts is UTF-8 and holds at least one text.

#include <string_view>

#include "core/TextUtils.h"
#include "data/tables/TranslationFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    using namespace KorvaneServer::GameData;
    const auto texts = TranslationFile::Parse({data, size});
    if (!TranslationFile::Fault({data, size})) {
        korv::fuzz::Expect(texts.Count() > 0, "an accepted translation file without texts");
        korv::fuzz::Expect(!korv::FirstInvalidUtf8(std::string_view(reinterpret_cast<const char*>(data), size)),
                           "an accepted translation file that is not UTF-8");
    }
    return 0;
}
