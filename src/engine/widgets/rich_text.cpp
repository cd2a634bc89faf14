/*
 * Turns marked-up UTF-8 into a flat list of styled characters, and upper-cases text while its
 * markup stays as written. Both functions walk the text from front to back, at each step letting
 * the Parser take a tag and otherwise taking one character. The Parser keeps open colors and open
 * sizes on separate stacks, so the two may overlap without nesting, and an added character copies
 * the innermost of both.
 */
#include "engine/widgets/rich_text.h"

#include <charconv>

#include "engine/core/utf8.h"

namespace Corvane::Engine {
namespace {

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    /// Applies the tag that the text starts with and takes it off; false when it starts with none.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // A refused tag leaves the text untouched, so the caller goes on to read its '<' as a
        // plain character.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void Add(char32_t code, std::string_view sprite = {}) {
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        characters.push_back({code, std::string(sprite), color, _scales.empty() ? 1 : _scales.back()});
    }

    std::vector<StyledCharacter> characters;

private:
    bool Apply(std::string_view tag) {
        // A closing tag counts as a tag even when nothing is open, so a stray one vanishes from
        // the text.
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_scales);

        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }

        if (name == "color") return Open(_colors, Color::FromHex(value));
        if (name == "size") return Open(_scales, ReadScale(value));
        if (name != "sprite name" || value.empty()) return false;
        // A sprite is a character with code 0 and takes the color and size that are open at this
        // point.
        Add(0, value);
        return true;
    }

    std::optional<float> ReadScale(std::string_view value) const {
        const bool isPercentage = value.ends_with('%');
        if (isPercentage) value.remove_suffix(1);
        float number = 0;
        const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
        // With a font size of 40, "120%" gives 1.2 and "60" gives 60 / 40 = 1.5. A value without a
        // number leaves number at 0, which the next check refuses.
        const float scale = number / (isPercentage ? 100 : _fontSize);
        if (end != value.end() || !std::isfinite(scale) || scale <= 0) return std::nullopt;
        return scale;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _fontSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

/// The capital of a letter that takes two bytes, which takes two as well.
char32_t Capital(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    // U+00E0 à becomes U+00C0 À. The division sign ÷ lies among these letters and would turn into
    // ×.
    if ((within(U'à', U'þ') && code != U'÷') || within(U'а', U'я')) return code - 0x20;
    if (within(U'ѐ', U'џ')) return code - 0x50;
    if (code == U'ÿ') return U'Ÿ';
    // In these ranges each small letter follows its capital.
    if (within(U'Ā', U'į') || within(U'Ĳ', U'ķ') || within(U'Ŋ', U'ŷ')) return code - code % 2;
    // Here the capitals have odd codes: ĺ is 314 and gives 313, while 313 stays.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return code - (code + 1) % 2;
    // Letters outside the ranges, such as ı, come back unchanged, which tells ToUpperCase to copy
    // their bytes.
    return code;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
    Parser parser(fontSize);
    while (!text.empty()) {
        if (!parser.TakeTag(text)) parser.Add(Utf8::TakeCharacter(text));
    }
    // A member of a local is not moved by itself; without the move the whole list would be copied.
    return std::move(parser.characters);
}

std::string ToUpperCase(std::string_view text) {
    std::string result;
    // The Parser serves to recognise tags here. The characters it gathers for sprites are dropped,
    // and a font size of 1 lets ordinary sizes through.
    Parser parser(1);
    while (!text.empty()) {
        const char* start = text.data();
        // A tag gives code 0, which has no capital, so the last branch copies everything from
        // start to the new front of the text.
        const char32_t code = parser.TakeTag(text) ? 0 : Utf8::TakeCharacter(text);
        if (code >= 'a' && code <= 'z') {
            result += static_cast<char>(code - 'a' + 'A');
        } else if (code == U'ß') {
            result += "SS";
        } else if (const char32_t capital = Capital(code); capital != code) {
            Utf8::Append(result, capital);
        } else {
            result.append(start, text.data());
        }
    }
    return result;
}

}  // namespace Corvane::Engine
