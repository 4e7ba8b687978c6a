/*
 * Each widget types from a coroutine: OnEnable loads a TypingTextRun and starts Type, which waits,
 * asks the run for the next piece and writes the whole accumulated text to the label. The run
 * takes its pieces from TypingTextPieces, which keeps two counts, bytes for copying and symbols
 * for the position. A first Close changes the run's speed factor, which Type picks up at its next
 * delay; a later one stops the coroutine.
 */
#include "ui/TypingTextUI.h"

#include <utility>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

namespace {

// The byte length of the UTF-8 character at text[i]; 1 for a byte that starts none.
size_t CharacterLength(const std::string& text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte announces the length: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A stray
    // continuation byte such as 0xA9 gives 1.
    const size_t length = c < 0x80 ? 1 : c >= 0xF8 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the text is taken byte by byte, which also keeps the loop
    // below inside the string.
    if (i + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return length;
}

}  // namespace

// Indexes the text once, so that At needs no scanning. For an "a", a four-byte character and a
// "b", the characters start at bytes 0, 1, 5 and symbols 0, 1, 3, and characterOfSymbol_ becomes
// 0, 1, -1, 2.
TypingTextPieces::TypingTextPieces(std::string text, TagForm form) : text_(std::move(text)), form_(form) {
    for (size_t i = 0; i < text_.size();) {
        const size_t length = CharacterLength(text_, i);
        const unsigned char first = static_cast<unsigned char>(text_[i]);
        characters_.push_back({i, symbols_, first < 0x80 ? static_cast<char>(first) : '\0'});
        characterOfSymbol_.push_back(static_cast<int>(characters_.size()) - 1);
        ++symbols_;
        // Beyond the first plane a character takes two UTF-16 units.
        if (length == 4) {
            characterOfSymbol_.push_back(-1);
            ++symbols_;
        }
        i += length;
    }
}

int TypingTextPieces::CharacterAt(int position) const {
    return position >= 0 && position < symbols_ ? characterOfSymbol_[static_cast<size_t>(position)] : -1;
}

TypingTextPieces::Piece TypingTextPieces::At(int position) const {
    const int index = CharacterAt(position);
    // Covers a position past the end and one inside a two-symbol character; the zero symbol count
    // makes TypeNextPiece finish.
    if (index < 0) return {text_.size(), text_.size(), 0, false};
    const auto endOf = [this](int character) {
        const size_t next = static_cast<size_t>(character) + 1;
        return next < characters_.size() ? characters_[next].byte : text_.size();
    };
    const Character& character = characters_[static_cast<size_t>(index)];
    if (character.ascii == form_.open) {
        for (const int length : {form_.shortLength, form_.longLength}) {
            // Only the sign at the exact distance is tested, not what lies between. For "[FF0000]"
            // in the older form, offset 2 holds an F, so the short length fails; offset 7 holds
            // the close, so 8 symbols form one piece.
            const int close = CharacterAt(position + length - 1);
            if (close >= 0 && characters_[static_cast<size_t>(close)].ascii == form_.close)
                return {character.byte, endOf(close), length, false};
        }
    }
    const int symbols = (index + 1 < static_cast<int>(characters_.size()) ? characters_[static_cast<size_t>(index) + 1].symbol
                                                                          : symbols_) -
                        character.symbol;
    return {character.byte, endOf(index), symbols, character.ascii == form_.open};
}

// Must come before TypeNextPiece, which reads _localizedText unchecked. An empty text leaves the
// count at 0, so Finished is true at once.
void TypingTextRun::Start(std::string text, TypingTextPieces::TagForm form) {
    _isClicked = false;
    _speedFactor = 1;
    _currentSymbol = 0;
    _localizedText.emplace(std::move(text), form);
    _symbolsCount = _localizedText->SymbolsCount();
    _stringBuilder.clear();
}

float TypingTextRun::NextDelay(float minDelay, float maxDelay) const {
    return engine::Random::Range(minDelay, maxDelay) * _speedFactor;
}

const std::string& TypingTextRun::TypeNextPiece() {
    const TypingTextPieces::Piece piece = _localizedText->At(_currentSymbol);
    if (piece.unclosedTag)
        Log::Debug(std::string("Not closed tag ") + _localizedText->form().open + " found on position " +
                   std::to_string(_currentSymbol));
    _stringBuilder.append(_localizedText->text(), piece.begin, piece.end - piece.begin);
    // At the end the position is past the last symbol, so that the typing finishes.
    _currentSymbol = piece.symbols > 0 ? _currentSymbol + piece.symbols : _symbolsCount;
    return _stringBuilder;
}

// _isClicked stands for both hurried and finished, since MarkFinished sets it too; a Close after
// the last piece therefore hides without a hurrying step first.
bool TypingTextRun::Hurry() {
    if (_isClicked) return false;
    _isClicked = true;
    _speedFactor = 0;
    return true;
}

namespace KorvaneCommon::UI {

void TypingTextUI::RegisterType() {
    engine::ComponentTypes::Register<TypingTextUI>("KorvaneCommon.UI.TypingTextUI")
        .Field("_textKey", &TypingTextUI::_textKey)
        .Field("_text", &TypingTextUI::_text)
        .Field("_minSymbolDelay", &TypingTextUI::_minSymbolDelay)
        .Field("_maxSymbolDelay", &TypingTextUI::_maxSymbolDelay)
        .Message("Close", &TypingTextUI::Close);
}

void TypingTextUI::OnEnable() {
    // The key's text as written: its own colour tags are what the typing steps over.
    _run.Start(LocalizationUtils::GetText(_textKey), TypingTextPieces::kRichText);
    if (engine::Text* label = _text.get()) label->SetText("");
    StartCoroutine(Type());
}

engine::Routine TypingTextUI::Type() {
    while (!_run.Finished()) {
        // Both branches suspend, so even at zero delay one resume types one piece. A hurry does
        // not shorten a wait already begun.
        if (const float wait = _run.NextDelay(_minSymbolDelay, _maxSymbolDelay); wait > 0) co_await engine::WaitForSeconds{wait};
        else co_await engine::WaitForNextFrame{};
        const std::string& typed = _run.TypeNextPiece();
        if (engine::Text* label = _text.get()) label->SetText(typed);
    }
    _run.MarkFinished();
}

void TypingTextUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Close();
}

void TypingTextUI::Close() {
    if (_run.Hurry()) return;
    UIUtils::SetActive(gameObject(), false);
    // Hiding may only start an animation, which leaves the object active and Type running; the
    // label is cleared after the stop so that no further piece refills it.
    StopAllCoroutines();
    if (engine::Text* label = _text.get()) label->SetText("");
}

}  // namespace KorvaneCommon::UI

void TypingTextUI::RegisterType() {
    engine::ComponentTypes::Register<TypingTextUI>("TypingTextUI")
        .Field("textKey", &TypingTextUI::textKey)
        .Field("text", &TypingTextUI::text)
        .Field("clippingPanel", &TypingTextUI::clippingPanel)
        .Field("moveUpVector", &TypingTextUI::moveUpVector)
        .Field("minSymbolDelay", &TypingTextUI::minSymbolDelay)
        .Field("maxSymbolDelay", &TypingTextUI::maxSymbolDelay)
        .Message("Close", &TypingTextUI::Close);
}

void TypingTextUI::OnEnable() {
    run.Start(LocalizationUtils::LocalizeText(textKey), TypingTextPieces::kOldToolkit);
    if (engine::UILabel* label = text.get()) {
        // Stored at the first enable that finds a label. Scrolling moves the label, so later
        // enables return to this position instead of storing the scrolled one.
        if (!hasStartPosition) {
            startPosition = label->transform()->localPosition();
            hasStartPosition = true;
        }
        label->transform()->SetLocalPosition(startPosition);
        label->SetText("");
    }
    StartCoroutine(Type());
}

engine::Routine TypingTextUI::Type() {
    while (!run.Finished()) {
        if (const float wait = run.NextDelay(minSymbolDelay, maxSymbolDelay); wait > 0) co_await engine::WaitForSeconds{wait};
        else co_await engine::WaitForNextFrame{};
        const std::string& typed = run.TypeNextPiece();
        engine::UILabel* label = text.get();
        // The run has already advanced, so typing still reaches its end without a label.
        if (!label) continue;
        label->SetText(typed);
        // Scrolls up while the text reaches below its panel.
        const engine::UIPanel* panel = clippingPanel.get();
        // At most one step per piece: with a height of 130, y at 0, w at 100 and a step of 20, 130
        // exceeds 100 and y becomes 20; then 110 does and y becomes 40; then 90 does not.
        if (panel && static_cast<float>(label->height) - label->transform()->localPosition().y > panel->baseClipRegion.w)
            label->transform()->SetLocalPosition(label->transform()->localPosition() + moveUpVector);
    }
    run.MarkFinished();
}

void TypingTextUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Close();
}

// The label keeps its scrolled position here; the next OnEnable puts it back.
void TypingTextUI::Close() {
    if (run.Hurry()) return;
    UIUtils::SetActive(gameObject(), false);
    StopAllCoroutines();
    if (engine::UILabel* label = text.get()) label->SetText("");
}
