/*
 * Finds the place of a texture's pixels on the graphics processor and uploads them when they are
 * missing or out of date. Locate sends render textures to their framebuffer and the rest through
 * Store, which either packs a picture into a shared page or gives it a texture of its own. Pages
 * are divided into shelves, and entries are keyed by instance id.
 */
#include "engine/render/gpu/texture_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace Corvane::Engine {
namespace {

constexpr int pageSide = 2048;
// With its margins such a tile is at most 1120 pixels on a side, so it always fits an empty page.
constexpr int largestPackedSide = 1100;
constexpr int pageLevels = 4;
/// One pixel of the smallest level, so that no level mixes two sprites.
constexpr int margin = 1 << (pageLevels - 1);

// Adding 127 before dividing by 255 rounds to nearest. Pictures without an alpha channel pass
// through unchanged.
Picture Premultiplied(Picture picture) {
    if (picture.channels != 4) return picture;
    for (std::size_t i = 0; i < picture.bytes.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            picture.bytes[channel] = (picture.bytes[channel] * picture.bytes[i + 3] + 127) / 255;
        }
    }
    return picture;
}

/// With its outermost pixels repeated all round.
Picture Padded(const Picture& picture) {
    // At least two margins are added and the sum is rounded up to a multiple of the margin: 10
    // pixels become 32, which halves evenly to 16, 8 and 4. Corners on a page therefore stay whole
    // at each level too.
    Picture padded((picture.size + 3 * margin - 1) / margin * margin);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Vector2Int from = glm::clamp(Vector2Int(x, y) - margin, Vector2Int(0), picture.size - 1);
            std::copy_n(picture.at(from.x, from.y), 4, padded.at(x, y));
        }
    }
    return padded;
}

// Expects four channels and even sides. Averaging premultiplied colours keeps transparent pixels
// from bleeding into the edges.
Picture Halved(const Picture& picture) {
    Picture half(picture.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const std::uint8_t *low = picture.at(2 * x, 2 * y), *high = picture.at(2 * x, 2 * y + 1);
            for (int c = 0; c < 4; ++c) half.at(x, y)[c] = (low[c] + low[c + 4] + high[c] + high[c + 4] + 2) / 4;
        }
    }
    return half;
}

// Writes to whichever texture is bound, so the caller must have bound the right one.
void Write(const Picture& picture, Vector2Int corner = {}, int level = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.size.x, picture.size.y,
                    picture.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
}

}  // namespace

TextureStore::Location TextureStore::Locate(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return {FramebufferOf(*target).texture()};

    Entry& entry = EntryOf(texture);
    if (const auto* pixels = dynamic_cast<const PixelTexture*>(&texture)) {
        // A new entry has version -1, and later a changed version number triggers another upload.
        if (std::exchange(entry.version, pixels->version()) != pixels->version()) {
            Store(entry, pixels->picture(), pixels == &Graphics::softDot());
        }
    } else if (std::exchange(entry.version, 0) != 0) {
        // The version is already 0 by now, so a sprite that fails to load is not tried again at
        // each draw.
        Log::Guard([&] { Store(entry, dynamic_cast<const Sprite&>(texture).LoadPicture(), true); });
    }
    return entry.location;
}

Framebuffer& TextureStore::FramebufferOf(const RenderTexture& texture) {
    std::unique_ptr<Framebuffer>& slot = EntryOf(texture).framebuffer;
    if (!slot) {
        // A target may be asked for in the middle of drawing to another, so the binding and
        // viewport are put back after the new one is cleared.
        GLint bound = 0;
        glm::ivec4 viewport;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        Framebuffer::Ensure(slot, texture.size());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    }
    return *slot;
}

void TextureStore::ForgetDeadTextures() {
    // An entry's own texture and framebuffer go with it; shared pages stay as they are.
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.source; });
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    // References into an unordered_map survive later insertions, so callers may hold the entry
    // while others are added.
    Entry& entry = _entries[texture.instanceId()];
    entry.source = &texture;
    return entry;
}

void TextureStore::Store(Entry& entry, const Picture& picture, bool isPacked) {
    if (isPacked && std::max(picture.size.x, picture.size.y) <= largestPackedSide) {
        entry.location = Pack(Premultiplied(picture));
        return;
    }
    entry.own = MakeTexture(picture.channels == 1 ? GL_R8 : GL_RGBA8, picture.size);
    entry.location = {*entry.own};
    Write(Premultiplied(picture));
}

TextureStore::Location TextureStore::Pack(const Picture& picture) {
    Picture tile = Padded(picture);
    Shelf& shelf = ShelfFor(tile.size);
    const Vector2Int corner = shelf.next;
    shelf.next.x += tile.size.x;

    Bind(TextureUnit::Scratch, shelf.page);
    for (int level = 0; level < pageLevels; ++level) {
        if (level > 0) tile = Halved(tile);
        Write(tile, corner >> level, level);
    }
    const Vector2 side(pageSide);
    // The area leaves out the margin: a sprite 10 wide in a tile at x = 64 spans 72 / 2048 to 82 /
    // 2048.
    return {shelf.page, {Vector2(corner + margin) / side, Vector2(corner + margin + picture.size) / side}};
}

TextureStore::Shelf& TextureStore::ShelfFor(Vector2Int size) {
    for (Shelf& shelf : _shelves) {
        // A tile must fill at least two thirds of the shelf's height, to limit waste: a shelf of
        // 48 takes tiles from 32 to 48 tall.
        const bool isSnug = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (isSnug && shelf.next.x + size.x <= pageSide) return shelf;
    }
    // _pageTop belongs to the newest page. Shelves on older pages are still searched above and go
    // on filling.
    if (_pages.empty() || _pageTop + size.y > pageSide) {
        _pages.push_back(MakeTexture(GL_RGBA8, Vector2Int(pageSide), GL_LINEAR, pageLevels));
        _pageTop = 0;
    }
    _shelves.push_back({_pages.back(), {0, _pageTop}, size.y});
    _pageTop += size.y;
    return _shelves.back();
}

}  // namespace Corvane::Engine
