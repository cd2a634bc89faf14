#pragma once

#include <string>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text_layout.h"

namespace Corvane::Engine {

/// Shows a text, with the tags that ParseRichText reads. The text is only laid out when it is drawn or measured.
class Label final : public Graphic {
public:
    /// The asset "DefaultFont" when empty.
    Font* font = nullptr;
    RectPoint align;
    bool wrap = true;
    /// A text that does not fit its rectangle shrinks, down to this share of its size.
    float shrinkTo = 0.5f;
    float lineSpacing = 1;
    /// These three are in units of the font size.
    float letterSpacing = 0;
    float outline = 0;
    Vector2 shadow;
    Color outlineColor{0, 0, 0};
    /// Letters that stand out more against this colour than against outlineColor are outlined in it instead, so that
    /// a text of light and dark words can keep the light ones outlined without thickening the dark ones.
    std::optional<Color> alternateOutlineColor;
    /// The outline's colour when empty.
    std::optional<Color> shadowColor;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    float fontSize() const { return _fontSize; }
    void setFontSize(float size);

    /// The text as it stands in the rectangle, after shrinking.
    const TextLayout& layout();
    /// The colour of a letter of that style, and of its outline.
    Color ColorOf(const StyledCharacter& character) const { return character.color.value_or(color.WithAlpha(1)); }
    Color OutlineColorOf(const StyledCharacter& character) const;

    std::optional<float> PreferredSize(int axis) override;
    void Draw(DrawList& list, Brush& brush, const Color& tint) override;

private:
    void OnEnable() override { rect().InvalidateLayout(); }
    void OnDisable() override { rect().InvalidateLayout(); }

    void Invalidate();
    Font& shownFont() const;
    const std::vector<StyledCharacter>& characters();
    TextLayout LayOut(float fontSize, std::optional<float> width);
    template <class Visit>
    void ForEachPlaced(Visit visit);

    std::string _text;
    float _fontSize = 48;
    std::optional<std::vector<StyledCharacter>> _characters;
    TextLayout _layout;
    std::optional<Vector2> _laidOutFor;
    float _shownSize = 0;
};

}  // namespace Corvane::Engine
