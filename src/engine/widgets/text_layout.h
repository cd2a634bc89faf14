#pragma once

#include <span>
#include <vector>

#include "engine/widgets/rich_text.h"

namespace Corvane::Engine {

class Font;

/// A text broken into lines. Its space starts at the top left, so y runs negative.
struct TextLayout {
    struct Options {
        float fontSize = 0;
        /// Lines are broken to stay within it, between words where possible.
        std::optional<float> wrapWidth;
        float lineSpacing = 1;
        float letterSpacing = 0;
    };

    struct Line {
        /// The characters from first up to, but without, last.
        std::size_t first = 0;
        std::size_t last = 0;
        float width = 0;
        float baseline = 0;
    };

    static TextLayout Of(std::span<const StyledCharacter> text, Font& font, const Options& options);

    /// For each character, where it starts in its line.
    std::vector<float> offsets;
    std::vector<Line> lines;
    Vector2 size;
    bool breaksWord = false;
};

}  // namespace Corvane::Engine
