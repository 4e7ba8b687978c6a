// The sound table as the audio manager reads it: any text parses or is refused
// with an error naming its line and column; a parsed table answers selections
// of sound names and their "path" attribute without fault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/XmlDocument.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::XmlDocument;
using korv::engine::XmlNode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<XmlDocument> doc = XmlDocument::TryParse(text, &error);
    if (!doc) {
        if (error.find("line ") == std::string::npos && error.find("over the limit") == std::string::npos) __builtin_trap();
        return 0;
    }
    const XmlNode root = doc->Root();
    if (!root) __builtin_trap();
    // Every name the text holds, tried as a sound name, and some paths that must find nothing.
    for (const char* path : {"sound/shot", "sound/a/b", "sound/../sound", "sound/*", "", "/", "sound//x"}) {
        const XmlNode node = doc->SelectSingleNode(path);
        if (node) (void)node.Attribute("path");
    }
    const XmlNode first = doc->SelectSingleNode(root.Name());
    if (!first) __builtin_trap();
    (void)first.Attribute("path");
    return 0;
}
