#pragma once
// A text graphic. Its text keeps rich-text tags as written; sizes come from
// the text layout engine, so that preferred sizes, line breaks and best fit
// agree with what is drawn. It draws the characters of its world's glyph
// pictures (GlyphPictures.h) as their pictures.

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace korv::engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    static void RegisterType();

    std::string font = "DejaVu Sans";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;
    bool supportRichText = true;
    float lineSpacing = 1;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetFontSize(int size);

    // The size it is drawn at: the font size, or with best fit the largest size in the bounds that fits its rect.
    int fittedFontSize() const;
    // Laid out in its rect at the fitted size.
    TextMetrics Layout() const;
    // What is drawn: the text at the fitted size, wrapped at the rect's width as set.
    TextSettings DrawSettings() const;
    // Lines shown: all of them, or with truncation those that fit the rect's height (at least one).
    int visibleLineCount() const;

    // Unwrapped width; height at the rect's width (at the font size).
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    TextSettings Settings(int size, float width) const;
    std::string text_;
};

}  // namespace korv::engine
