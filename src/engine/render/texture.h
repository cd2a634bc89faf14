#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/reflected.h"
#include "engine/render/picture.h"

namespace Corvane::Engine {

/// Anything that a quad can show. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
/// No texture needs a graphics context until it is drawn.
class Texture : public Asset {
public:
    static constexpr bool isConfiguration = false;

    /// In pixels.
    virtual Vector2Int size() const = 0;
};

/// A texture whose pixels the code makes and may change, such as a sheet of glyphs.
class PixelTexture : public Texture {
public:
    explicit PixelTexture(Picture picture) : _picture(std::move(picture)) {}

    Vector2Int size() const override { return _picture.size; }
    const Picture& picture() const { return _picture; }
    /// The picture is uploaded again before it is next drawn.
    Picture& Edit() {
        ++_version;
        return _picture;
    }
    int version() const { return _version; }

private:
    Picture _picture;
    int _version = 0;
};

/// The margins of a sliced sprite that do not stretch, in its pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture that the build made from an SVG file. The renderer packs sprites into shared pages by itself, so
/// coordinates are the sprite's own and must stay between 0 and 1.
class Sprite : public Texture {
public:
    Sprite(std::filesystem::path png, Vector2Int size, SpriteBorder border = {})
        : _png(std::move(png)), _size(size), _border(border) {}

    /// The border is the root element's data-border: one number, "horizontal vertical" or "left bottom right top".
    static std::unique_ptr<Asset> Import(const std::filesystem::path& svg, const std::filesystem::path& bakedFolder);

    Vector2Int size() const override { return _size; }
    const SpriteBorder& border() const { return _border; }
    Picture LoadPicture() const { return Picture::LoadPng(_png); }

private:
    std::filesystem::path _png;
    Vector2Int _size;
    SpriteBorder _border;
};

/// What a camera draws into instead of the screen. It has a depth buffer.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vector2Int size = {256, 256}) : _size(size) {}

    Vector2Int size() const override { return _size; }

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

private:
    Vector2Int _size;
};

}  // namespace Corvane::Engine
