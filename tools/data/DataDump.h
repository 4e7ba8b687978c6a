#pragma once
// `korvane-data dump`: a data file as JSON, in the shape of its source.

#include <string>

#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// The file's kind is `kind` when given (a file name, table class or table name
// of the registry, or the name of a kind outside it such as "translation" or
// "account"), else it comes from the file's name: a registry file name, the
// fixed name of a kind outside the registry ("fake_account_data"), or a name a
// kind outside the registry recognises (a language of the "LanguagesDB" beside it).
// A kind that cannot be told, or a file that does not read, throws with a message saying which.
// A file that does not read throws naming its path.
Json DumpDataFile(const std::string& path, const std::string& kind = "");
// The dump as JSON text, indented by 2; a text of the file that is not UTF-8
// throws naming the path.
std::string DumpDataFileText(const std::string& path, const std::string& kind = "");

}  // namespace korv::dataexport
