/*
 * Turns a baked SVG picture into a sprite and checks the content of render textures. Import takes
 * the size from the PNG that the build made and the border from the SVG's text, then checks that
 * border against the size.
 */
#include "engine/render/texture.h"

#include <sstream>

#include "engine/assets/fields.h"
#include "engine/core/files.h"

namespace Corvane::Engine {
namespace {

SpriteBorder ReadBorder(const std::filesystem::path& svg, Vector2Int size) {
    constexpr std::string_view attribute = "data-border=";
    const std::string text = Files::Read(svg);
    const std::size_t found = text.find(attribute);
    if (found == std::string::npos) return {};

    // The character after the equals sign, single or double quote, also ends the value.
    const std::size_t quote = found + attribute.size();
    std::istringstream stream(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
    std::vector<float> values;
    for (float value = 0; stream >> value && value >= 0;) values.push_back(value);
    const std::size_t count = values.size();
    // A count of zero must not get past this test, because the next step takes remainders by it.
    if (!stream.eof() || (count != 1 && count != 2 && count != 4)) {
        throw ContentError(svg.string() + ": data-border: expected one, two or four sizes");
    }

    // The remainder repeats short lists: "8 4" gives left 8, bottom 4, right 8 and top 4, while
    // "8" gives 8 on all sides.
    const SpriteBorder border{values[0], values[1 % count], values[2 % count], values[3 % count]};
    if (border.left + border.right > size.x || border.bottom + border.top > size.y) {
        throw ContentError(svg.string() + ": data-border: is larger than the picture");
    }
    return border;
}

}  // namespace

std::unique_ptr<Asset> Sprite::Import(const std::filesystem::path& svg, const std::filesystem::path& bakedFolder) {
    const std::filesystem::path png = bakedFolder / svg.filename().replace_extension(".png");
    if (!std::filesystem::exists(png)) throw ContentError(svg.string() + ": has no picture yet; run the build");
    const Vector2Int size = Picture::SizeOfPng(png);
    return std::make_unique<Sprite>(png, size, ReadBorder(svg, size));
}

void RenderTexture::Fields(FieldList& fields) { fields.Add("size", _size); }

void RenderTexture::Validate(const ContentNode& node) const {
    node.Require(_size.x > 0 && _size.y > 0 && _size.x <= 2048 && _size.y <= 2048, "size", "must be from 1 to 2048");
}

}  // namespace Corvane::Engine
