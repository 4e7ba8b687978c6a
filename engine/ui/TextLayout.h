#pragma once
// Text measurement through Pango: one font map on a private fontconfig
// setup holding only the project's font (DejaVu Sans, from its package
// folder), no hinting and grey antialiasing, so that measuring here and
// drawing later agree. Rich-text tags (<b>, <i>, <color=#RRGGBB[AA]> or a
// colour name, <size=N>, and the older labels' "[s]" to "[/s]" striking a text
// through) become text attributes and are not measured; a tag
// that is not well formed stays as text. Results are kept in one cache keyed
// by text, font, size, style, width and the other settings.
//
// A text is laid out up to MaxTextLength() bytes (a setting; what lies beyond
// is neither measured nor drawn), in time linear in its length.
//
// A text with glyph pictures (GlyphPictures.h) draws each character the table
// holds as its picture: on the baseline, as high as the font is at that
// character (the size of its size tag, if any), as wide as the picture's
// aspect gives (at most four times that height); the line breaks and measures
// the picture as one character.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace korv::engine {

struct Color;
class GlyphPictureTable;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlignment { Left, Center, Right };

struct TextSettings {
    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    bool richText = true;
    // Wraps at this width in pixels (words, then characters of a word longer than the width); <= 0 never wraps.
    float wrapWidth = 0;
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::Left;
    // Pictures in place of characters; none draws every character with the font.
    std::shared_ptr<const GlyphPictureTable> glyphPictures = nullptr;
};

struct TextMetrics {
    float width = 0, height = 0;
    // Height of each line in pixels, top first.
    std::vector<float> lineHeights;
    int lineCount() const { return static_cast<int>(lineHeights.size()); }
};

class TextLayoutEngine {
public:
    static TextLayoutEngine& Instance();
    TextMetrics Measure(const TextSettings& settings);
    // Draws the text with its top left at cairo's current point, in the colour
    // unless a rich-text colour says otherwise (the layout as measured).
    void Draw(const TextSettings& settings, cairo_t* cr, const Color& colour);
    // For measuring the cache itself.
    void SetCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
    // The most bytes of a text laid out (cut at a character's start); at least 1.
    static constexpr size_t kDefaultMaxTextLength = 65536;
    size_t MaxTextLength() const { return maxTextLength_; }
    void SetMaxTextLength(size_t bytes);
    void ClearCache();
    size_t CacheSize() const;
    // The folder holding the project's font files.
    static std::string FontFolder();

    // The text without its rich-text tags.
    static std::string StripTags(const std::string& text);

    ~TextLayoutEngine();

private:
    TextLayoutEngine();
    TextMetrics MeasureNow(const TextSettings& settings);
    // A new layout of the text (the caller unrefs it).
    PangoLayout* MakeLayout(const TextSettings& settings);
    struct Impl;
    Impl* impl_;
    bool cacheEnabled_ = true;
    size_t maxTextLength_ = kDefaultMaxTextLength;
};

}  // namespace korv::engine
