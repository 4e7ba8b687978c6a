// The typing text's steps over any text, with either tag form: every step
// moves on, the pieces put the text back together byte for byte, their
// symbols add up to the text's length in UTF-16 units, and a tag piece is a
// whole tag of one of its two lengths from its sign to its close.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "ui/TypingTextUI.h"

namespace {

void CheckPieces(const std::string& text, TypingTextPieces::TagForm form) {
    const TypingTextPieces pieces(text, form);
    std::string joined;
    int position = 0;
    while (position < pieces.SymbolsCount()) {
        const TypingTextPieces::Piece piece = pieces.At(position);
        korv::fuzz::Expect(piece.symbols > 0, "a step that does not move on");
        korv::fuzz::Expect(piece.begin == joined.size() && piece.end > piece.begin && piece.end <= text.size(),
                           "a piece that is not the next part of the text");
        const std::string part = text.substr(piece.begin, piece.end - piece.begin);
        if (part.size() > 1 && part.front() == form.open) {
            korv::fuzz::Expect(part.back() == form.close, "a tag piece that does not end at its close");
            korv::fuzz::Expect(piece.symbols == form.shortLength || piece.symbols == form.longLength,
                               "a tag piece of another length");
        }
        joined += part;
        position += piece.symbols;
    }
    korv::fuzz::Expect(position == pieces.SymbolsCount(), "the symbols do not add up");
    korv::fuzz::Expect(joined == text, "the pieces do not make the text");
    korv::fuzz::Expect(pieces.At(pieces.SymbolsCount()).symbols == 0, "a piece past the end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckPieces(text, TypingTextPieces::kRichText);
    CheckPieces(text, TypingTextPieces::kOldToolkit);
    return 0;
}
