#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu/gl_objects.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {

/// The graphics processor's side of textures. Each is uploaded when it is first drawn, sprites into shared pages.
class TextureStore {
public:
    /// Where a texture's pixels are.
    struct Location {
        GLuint texture = 0;
        Rect area{{0, 0}, {1, 1}};
    };

    Location Locate(const Texture& texture);
    Framebuffer& FramebufferOf(const RenderTexture& texture);
    void ForgetDeadTextures();

private:
    struct Entry {
        Ref<const Texture> source;
        Location location;
        int version = -1;
        std::optional<GlTexture> own;
        std::unique_ptr<Framebuffer> framebuffer;
    };

    /// A row of a page, filled from the left.
    struct Shelf {
        GLuint page = 0;
        Vector2Int next;
        int height = 0;
    };

    Entry& EntryOf(const Texture& texture);
    void Store(Entry& entry, const Picture& picture, bool isPacked);
    Location Pack(const Picture& picture);
    Shelf& ShelfFor(Vector2Int size);

    std::unordered_map<int, Entry> _entries;
    std::vector<GlTexture> _pages;
    std::vector<Shelf> _shelves;
    int _pageTop = 0;
};

}  // namespace Corvane::Engine
