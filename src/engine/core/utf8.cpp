/*
 * Decodes and encodes UTF-8 one character at a time.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace Corvane::Engine::Utf8 {

constexpr char32_t replacementCharacter = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length; none means ASCII, and a single one marks a
    // continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void Append(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Shifting leaves the length bits: C0, E0 or F0 for one, two or three following bytes.
    const char32_t marker = following == 0 ? 0 : 0xFF80u >> following & 0xFF;
    text += static_cast<char>(marker | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace Corvane::Engine::Utf8
