#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/reflected.h"
#include "engine/core/math.h"

namespace Corvane::Engine {

class Sprite;
class Texture;

/// A typeface with the sprites that its texts can show inline. All measures are in units of the font size.
/// Glyphs become distance fields on one sheet when they are first drawn, so they are sharp at any size.
class Font final : public Asset {
public:
    static constexpr bool isConfiguration = false;

    static constexpr float lineHeight = 1.2f;
    /// How far the distance field reaches to either side of a glyph's edge.
    static constexpr float reach = 0.25f;

    struct Glyph {
        /// Around the pen on the baseline; empty for a glyph that shows nothing.
        Rect bounds;
        Rect uv;
    };

    /// In the baked folder's "fonts".
    std::string file = "Play-Bold.ttf";
    /// By the name that tags give them. A name that is not here is taken as a sprite's own.
    std::map<std::string, const Sprite*> sprites;

    Font();
    ~Font() override;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    float capitalHeight();
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    const Sprite* FindSprite(const std::string& name) const;
    /// Around the pen on the baseline; empty for a name that stands for no sprite.
    Rect SpriteBounds(const std::string& name);

    const Glyph& GlyphOf(char32_t code);
    const Texture& sheet();

private:
    class Face;

    Face& face();

    std::unique_ptr<Face> _face;
};

}  // namespace Corvane::Engine
