/*
 * Turns a text's fields into settings for the shared TextLayoutEngine and reads sizes back from
 * it. Measuring, best fit, preferred sizes and drawing all take their settings from Settings, so
 * they break lines by the same rules. The fitted size is not stored: each call searches for it
 * again.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/GlyphPictures.h"

namespace korv::engine {

void Text::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("supportRichText", &Text::supportRichText)
        .Field("lineSpacing", &Text::lineSpacing);
}

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    if (size == fontSize) return;
    fontSize = size;
    // fontSize is public, and writing it directly does not mark the layout dirty.
    SetLayoutDirty();
}

TextSettings Text::Settings(int size, float width) const {
    TextSettings s;
    s.text = text_;
    s.font = font;
    s.fontSize = size;
    s.style = fontStyle;
    s.richText = supportRichText;
    // The engine wraps only at widths above 0, so 0 means no wrapping.
    s.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0;
    s.lineSpacing = lineSpacing;
    if (gameObject()) s.glyphPictures = GlyphPicturesOf(gameObject()->world());
    // Only the horizontal part of the anchor is used: value 4 gives column 1, the centre.
    int column = static_cast<int>(alignment) % 3;
    s.alignment = column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
    return s;
}

int Text::fittedFontSize() const {
    if (!resizeTextForBestFit) return fontSize;
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    auto fits = [&](int size) {
        TextMetrics m = TextLayoutEngine::Instance().Measure(Settings(size, r.width));
        // The small tolerance keeps rounding from rejecting an exact fit.
        return m.height <= r.height + 0.001f && m.width <= r.width + 0.001f;
    };
    // Swapped bounds are accepted, and sizes below 1 are raised to 1.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)), hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // When even the smallest size is too large it is used anyway, and the text exceeds its rect.
    if (!fits(lo)) return lo;
    // The largest size that fits: sizes that fit form a prefix of the range.
    while (lo < hi) {
        // Rounded up so that the loop ends: with 10 and 11 left it tries 11, whereas rounding down
        // would try 10 and leave lo unchanged forever.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

TextSettings Text::DrawSettings() const {
    const RectTransform* r = rectTransform();
    return Settings(fittedFontSize(), r ? r->rect().width : 0);
}

TextMetrics Text::Layout() const {
    float width = rectTransform() ? rectTransform()->rect().width : 0;
    return TextLayoutEngine::Instance().Measure(Settings(fittedFontSize(), width));
}

int Text::visibleLineCount() const {
    TextMetrics m = Layout();
    if (verticalOverflow == VerticalWrapMode::Overflow || !rectTransform()) return m.lineCount();
    float height = rectTransform()->rect().height, used = 0;
    int lines = 0;
    for (float h : m.lineHeights) {
        // In a height of 30, lines of 12 give 2, as a third would need 36.
        if (lines > 0 && used + h > height + 0.001f) break;
        used += h;
        ++lines;
    }
    return lines;
}

// Uses the set size, not the fitted one, so the result does not depend on the current rect.
float Text::preferredWidth() const { return TextLayoutEngine::Instance().Measure(Settings(fontSize, 0)).width; }

float Text::preferredHeight() const {
    float width = rectTransform() ? rectTransform()->rect().width : 0;
    return TextLayoutEngine::Instance().Measure(Settings(fontSize, width)).height;
}

}  // namespace korv::engine
