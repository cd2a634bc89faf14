#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Corvane::Engine {

/// One character or inline sprite of a text, with the style that the tags before it give it.
struct StyledCharacter {
    char32_t code = 0;
    /// Not empty for an inline sprite.
    std::string sprite;
    std::optional<Color> color;
    /// Relative to the label's font size.
    float scale = 1;
};

/// Reads UTF-8 with the tags <color=#RRGGBB>, <size=120%>, <size=40> and <sprite name=Coin>. Values may be quoted,
/// a tag that is not closed lasts to the end, and anything else in angle brackets is plain text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);

/// Upper-cases the Latin and Cyrillic letters of a UTF-8 text and leaves its tags alone.
std::string ToUpperCase(std::string_view text);

}  // namespace Corvane::Engine
