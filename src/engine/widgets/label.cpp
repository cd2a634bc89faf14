/*
 * Turns a tagged text into glyph and sprite quads. The text is parsed once into characters and
 * laid out for the rectangle's current size, in smaller and smaller type until it fits or reaches
 * its limit; both results are kept until the text or font size changes, and the layout also until
 * the rectangle's size does. Draw then walks the placed characters once for each layer: shadow,
 * outline, letters and finally inline sprites.
 */
#include "engine/widgets/label.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/widgets/font.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {
namespace {

// From 48 with shrinkTo at 0.5 the sizes run 48, 45.6, 43.32 and so on, and the fourteenth step is
// clamped to 24. A value nearer to 1 fits more closely but lays out more often.
constexpr float shrinkStep = 0.95f;
// Has to stay below Font::reach, or the outline would run out of the distance field. The message
// in Validate repeats the number.
constexpr float widestOutline = 0.2f;
// Keeps mere rounding from shrinking a text that just fits.
constexpr float fitTolerance = 0.01f;
/// The blank above and below the letters, in units of the font size, which may overhang the rectangle.
constexpr float leading = 0.2f;

Rect Placed(const Rect& bounds, Vector2 pen, float size) { return {pen + bounds.min * size, pen + bounds.max * size}; }

}  // namespace

void Label::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("text", _text).Add("font", font).Add("size", _fontSize).Add("align", align);
    fields.Add("wrap", wrap).Add("shrinkTo", shrinkTo);
    fields.Add("lineSpacing", lineSpacing).Add("letterSpacing", letterSpacing);
    fields.Add("outline", outline)
        .Add("outlineColor", outlineColor)
        .Add("alternateOutlineColor", alternateOutlineColor);
    fields.Add("shadow", shadow).Add("shadowColor", shadowColor);
}

void Label::Validate(const ContentNode& node) const {
    node.Require(_fontSize > 0, "size", "must be positive");
    node.Require(shrinkTo > 0 && shrinkTo <= 1, "shrinkTo", "must be above 0 and at most 1");
    node.Require(outline >= 0 && outline <= widestOutline, "outline", "must be from 0 to 0.2 of the font size");
}

void Label::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::setFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    // The parsed characters must go as well, since ParseRichText is given the font size.
    Invalidate();
}

const TextLayout& Label::layout() {
    const Vector2 room = rect().size();
    if (_laidOutFor == room) return _layout;
    _laidOutFor = room;

    // A rectangle without a size is a point to stand the text on.
    const auto width = wrap && room.x > 0 ? std::optional(room.x) : std::nullopt;
    // An axis on which the rectangle has no size sets no limit.
    const auto exceeds = [](float size, float limit) { return limit > 0 && size > limit + fitTolerance; };
    const float smallest = _fontSize * shrinkTo;
    for (_shownSize = _fontSize;; _shownSize = std::max(_shownSize * shrinkStep, smallest)) {
        _layout = LayOut(_shownSize, width);
        // A break inside a word counts as overflow, so the text shrinks before it settles for one.
        // At size 50 the height may exceed the room by 10, the blank around the letters.
        const bool overflows = _layout.breaksWord || exceeds(_layout.size.x, room.x) ||
                               exceeds(_layout.size.y - leading * _shownSize, room.y);
        // The smallest size is accepted even if the text still overflows, which ends the loop.
        if (!overflows || _shownSize <= smallest) return _layout;
    }
}

// Measures at the full font size and leaves the kept layout alone, so the result does not depend
// on earlier shrinking. The height of a wrapped text depends on the rectangle's width, which
// therefore has to be settled first.
std::optional<float> Label::PreferredSize(int axis) {
    const float width = rect().width();
    return LayOut(_fontSize, axis == 1 && wrap && width > 0 ? std::optional(width) : std::nullopt).size[axis];
}

template <class Visit>
void Label::ForEachPlaced(Visit visit) {
    // Must come before _shownSize is read below, as layout() sets it.
    const TextLayout& placed = layout();
    const Rect bounds = rect().bounds();
    // In a rectangle from 0 to 100, a text 40 high with a vertical align of 0.5 gets its top at 70
    // and covers 30 to 70. One too high for the rectangle overhangs by the same rule.
    const float top = Lerp(bounds.min.y + placed.size.y, bounds.max.y, align.value.y);
    for (const TextLayout::Line& line : placed.lines) {
        const float left = Lerp(bounds.min.x, bounds.max.x - line.width, align.value.x);
        for (std::size_t i = line.first; i < line.last; ++i) {
            const StyledCharacter& character = characters()[i];
            visit(character, Vector2(left + placed.offsets[i], top + line.baseline), _shownSize * character.scale);
        }
    }
}

void Label::Draw(DrawList& list, Brush& brush, const Color& tint) {
    if (_text.empty()) return;
    Font& typeface = shownFont();
    // The label's alpha enters here, for tagged colours and sprites too. ColorOf leaves it out of
    // the label's own colour, so it is not applied twice.
    const Color fade = tint * Color().WithAlpha(color.a);

    const auto drawGlyphs = [&](float swell, Vector2 offset, const auto& shadeOf) {
        brush.texture = &typeface.sheet();
        // A value of 0.5 is the glyph's own edge, and lower ones lie outside it. A swell of 0.1
        // gives 0.5 - 0.1 / 0.5 = 0.3.
        brush.distance = DistanceStyle{.edge = 0.5f - swell / (2 * Font::reach)};
        list.SetBrush(brush);
        ForEachPlaced([&](const StyledCharacter& character, Vector2 pen, float size) {
            const Font::Glyph& glyph = typeface.GlyphOf(character.code);
            if (glyph.bounds.size().x == 0) return;
            list.AddQuad(Placed(glyph.bounds, pen + offset * size, size), glyph.uv, shadeOf(character) * fade);
        });
    };
    // Outlines go under all the letters, or each would bite into its neighbour. They fade first, since they
    // would show through half-faded letters.
    const Color underneath = Color().WithAlpha(fade.a * fade.a);
    // At a fade of 0.5, underneath holds 0.25 and drawGlyphs applies the fade once more, so these
    // layers end at 0.125 of their alpha while the letters have 0.5.
    if (shadow != Vector2(0)) {
        // The shadow swells by the outline's width, so it matches the outlined letter.
        drawGlyphs(outline, shadow, [&](const StyledCharacter& character) {
            return shadowColor.value_or(OutlineColorOf(character)) * underneath;
        });
    }
    if (outline > 0) {
        drawGlyphs(outline, {},
                   [&](const StyledCharacter& character) { return OutlineColorOf(character) * underneath; });
    }
    drawGlyphs(0, {}, [this](const StyledCharacter& character) { return ColorOf(character); });

    // Sprites are ordinary pictures, so the distance style of the letters must not reach them.
    brush.distance.reset();
    ForEachPlaced([&](const StyledCharacter& character, Vector2 pen, float size) {
        brush.texture = character.sprite.empty() ? nullptr : typeface.FindSprite(character.sprite);
        if (!brush.texture) return;
        list.SetBrush(brush);
        list.AddQuad(Placed(typeface.SpriteBounds(character.sprite), pen, size), {{0, 0}, {1, 1}}, fade);
    });
}

Color Label::OutlineColorOf(const StyledCharacter& character) const {
    if (!alternateOutlineColor) return outlineColor;
    const Color letter = ColorOf(character);
    // On a tie outlineColor stays.
    return ContrastRatio(letter, *alternateOutlineColor) > ContrastRatio(letter, outlineColor) ? *alternateOutlineColor
                                                                                               : outlineColor;
}

void Label::Invalidate() {
    _characters.reset();
    _laidOutFor.reset();
    rect().InvalidateLayout();
}

Font& Label::shownFont() const { return font ? *font : Widgets::defaultFont(); }

const std::vector<StyledCharacter>& Label::characters() {
    if (!_characters) _characters = ParseRichText(_text, _fontSize);
    return *_characters;
}

TextLayout Label::LayOut(float fontSize, std::optional<float> width) {
    return TextLayout::Of(characters(), shownFont(), {fontSize, width, lineSpacing, letterSpacing});
}

}  // namespace Corvane::Engine
