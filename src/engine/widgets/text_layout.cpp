#include "engine/widgets/text_layout.h"

#include "engine/widgets/font.h"

namespace Corvane::Engine {
namespace {

/// A text that is as wide as its rectangle must not wrap over a rounding error.
constexpr float widthTolerance = 0.01f;

bool IsBlank(const StyledCharacter& character) { return character.code == ' ' || character.code == '\n'; }

/// Fills one line and returns it with the index at which the next one starts.
std::pair<TextLayout::Line, std::size_t> TakeLine(std::span<const StyledCharacter> text, std::size_t first, Font& font,
                                                  const TextLayout::Options& options, TextLayout& layout) {
    TextLayout::Line line{first, first};
    TextLayout::Line wholeWords = line;
    std::size_t wordStart = first;
    float pen = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const StyledCharacter& character = text[i];
        if (character.code == '\n') return {line, i + 1};

        const float size = options.fontSize * character.scale;
        const float advance =
            character.sprite.empty() ? font.Advance(character.code) : font.SpriteBounds(character.sprite).max.x;
        if (i > first) pen += (font.Kerning(text[i - 1].code, character.code) + options.letterSpacing) * size;
        layout.offsets[i] = pen;
        pen += advance * size;

        if (IsBlank(character)) {
            wholeWords = line;
            wordStart = i + 1;
        } else if (options.wrapWidth && pen > *options.wrapWidth + widthTolerance && line.last > first) {
            if (wholeWords.last > first) return {wholeWords, wordStart};
            layout.breaksWord = true;
            return {line, i};
        } else {
            line.last = i + 1;
            line.width = pen;
        }
    }
    return {line, text.size()};
}

}  // namespace

TextLayout TextLayout::Of(std::span<const StyledCharacter> text, Font& font, const Options& options) {
    TextLayout layout;
    layout.offsets.resize(text.size());
    for (std::size_t first = 0; first < text.size();) {
        auto [line, next] = TakeLine(text, first, font, options, layout);
        float scale = text[first].scale;
        for (std::size_t i = first; i < line.last; ++i) scale = std::max(scale, text[i].scale);

        const float size = options.fontSize * scale;
        const float height = size * Font::lineHeight * options.lineSpacing;
        // Capitals stand in the middle of their line, which is what centres a word on a button.
        line.baseline = -layout.size.y - (height + size * font.capitalHeight()) / 2;
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + height};
        layout.lines.push_back(line);
        first = next;
    }
    return layout;
}

}  // namespace Corvane::Engine
