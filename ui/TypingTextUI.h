#pragma once
// Texts that type themselves symbol by symbol at a random pace: a first
// Close() hurries the rest (one piece a frame), the next hides the text; the
// back key held down closes it frame by frame. Colour tags are typed whole.
// TypingTextPieces cuts a text into what each step appends; the two widgets
// (the canvas one and the older toolkit's twin) differ in their tag signs.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class Text;
class UILabel;
class UIPanel;
}  // namespace korv::engine

// Positions count UTF-16 units, as the text's symbols; a piece never splits a character.
class TypingTextPieces {
public:
    // A tag opens with `open` and closes with `close` either `shortLength` or
    // `longLength` symbols from its start (the close included).
    struct TagForm {
        char open, close;
        int shortLength, longLength;
    };
    // "</color>" (8) and "<color=#RRGGBBAA>" (17).
    static constexpr TagForm kRichText{'<', '>', 8, 17};
    // "[-]" (3) and "[RRGGBB]" (8).
    static constexpr TagForm kOldToolkit{'[', ']', 3, 8};

    struct Piece {
        // Bytes of the text, and the symbols they count.
        size_t begin = 0, end = 0;
        int symbols = 0;
        // A tag sign that no close follows at either length (typed alone).
        bool unclosedTag = false;
    };

    TypingTextPieces(std::string text, TagForm form);
    const std::string& text() const { return text_; }
    TagForm form() const { return form_; }
    int SymbolsCount() const { return symbols_; }
    // The piece that starts at the symbol position (at a piece boundary), or an empty one at the end.
    Piece At(int position) const;

private:
    struct Character {
        size_t byte;
        int symbol;
        char ascii;  // 0 for anything but ASCII
    };
    // The character that starts at the symbol position, or -1.
    int CharacterAt(int position) const;

    std::string text_;
    TagForm form_;
    std::vector<Character> characters_;
    // Per symbol position: its character, or -1 inside a character of two symbols.
    std::vector<int> characterOfSymbol_;
    int symbols_ = 0;
};

// One typing of a text: the text typed so far, the next symbol, the pace.
class TypingTextRun {
public:
    // Starts again from the first symbol at the normal pace.
    void Start(std::string text, TypingTextPieces::TagForm form);
    bool Finished() const { return _currentSymbol >= _symbolsCount; }
    // The wait before the next piece: uniform between the delays at the normal
    // pace, none once hurried (a wait of none still lasts until the next frame).
    float NextDelay(float minDelay, float maxDelay) const;
    // Appends the next piece (logging a tag sign that no close follows) and gives the text so far.
    const std::string& TypeNextPiece();
    // The first call hurries the rest and answers true; once hurried or finished, false.
    bool Hurry();
    // Typing ended: the next Hurry answers false.
    void MarkFinished() { _isClicked = true; }
    bool IsClicked() const { return _isClicked; }
    int CurrentSymbol() const { return _currentSymbol; }

private:
    std::optional<TypingTextPieces> _localizedText;
    int _symbolsCount = 0;
    int _currentSymbol = 0;
    std::string _stringBuilder;
    float _speedFactor = 1;
    bool _isClicked = false;
};

namespace KorvaneCommon::UI {

class TypingTextUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::string _textKey;
    korv::engine::Ref<korv::engine::Text> _text;
    float _minSymbolDelay = 0.01f;
    float _maxSymbolDelay = 0.05f;

    bool IsClicked() const { return _run.IsClicked(); }
    int CurrentSymbol() const { return _run.CurrentSymbol(); }

    void OnEnable() override;
    void Update() override;
    // Hurries the text; once hurried or finished, hides it.
    void Close();

private:
    korv::engine::Routine Type();
    TypingTextRun _run;
};

}  // namespace KorvaneCommon::UI

// The older toolkit's twin: its tags are in square brackets, it starts each
// time from where its label first stood, and it scrolls the label up by
// moveUpVector while the text outgrows its clipping panel.
class TypingTextUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::string textKey;
    korv::engine::Ref<korv::engine::UILabel> text;
    korv::engine::Ref<korv::engine::UIPanel> clippingPanel;
    korv::engine::Vector3 moveUpVector{0, 20, 0};
    float minSymbolDelay = 0.01f;
    float maxSymbolDelay = 0.05f;

    bool IsClicked() const { return run.IsClicked(); }

    void OnEnable() override;
    void Update() override;
    void Close();

private:
    korv::engine::Routine Type();

    TypingTextRun run;
    bool hasStartPosition = false;
    korv::engine::Vector3 startPosition;
};
