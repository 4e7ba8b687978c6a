#include "account/JsonUtils.h"

namespace KorvaneServer {

std::string JsonUtils::JsonEscape(const std::string& text) {
    // One pass gives the same text as the replacements in their order: no
    // replacement puts in a character that a later one replaces, except the
    // backslashes that the first one doubles and the later ones add.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            default: out += c; break;
        }
    }
    return out;
}

std::string JsonUtils::JsonEscapeAndQuote(const std::string& text) { return "\"" + JsonEscape(text) + "\""; }

}  // namespace KorvaneServer
