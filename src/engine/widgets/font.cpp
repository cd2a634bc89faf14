/*
 * Reads glyphs from a font file with FreeType and packs them as distance fields on one texture
 * sheet. A Font opens its Face on first use, and the Face caches metrics and glyphs per character,
 * so each is worked out once. Rasterize turns an outline into edges through Contours, reserves a
 * place on the sheet and writes a depth for each pixel. Measures leave in ems, where 1 is the font
 * size, so text of any size can share the same glyphs.
 */
#include "engine/widgets/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

constexpr int pixelsPerEm = 64;
const Vector2Int sheetSize{2048, 1024};
// Empty pixels between glyphs, so that filtered sampling does not pick up a neighbour.
constexpr int glyphGap = 2;
// In ems, like the glyph measures.
constexpr float spriteHeight = 1.1f;

std::filesystem::path PathOf(const std::string& file) { return AssetLibrary::bakedFolder() / "fonts" / file; }

/// A glyph's outline as short straight edges, in pixels. The font library's own distance fields are either lumpy or
/// slow enough to stall a frame.
class Contours {
public:
    // FreeType calls these steps in order, and each starts at the pen that the last one left. A
    // move adds no edge. FreeType closes each contour with a line back to its start.
    explicit Contours(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{.move_to = [](Point to, void* self) { return Trace(self, {to}, 0); },
                                     .line_to = [](Point to, void* self) { return Trace(self, {to}, 1); },
                                     .conic_to =
                                         [](Point via, Point to, void* self) {
                                             return Trace(self, {via, to}, edgesPerCurve);
                                         },
                                     .cubic_to =
                                         [](Point a, Point b, Point to, void* self) {
                                             return Trace(self, {a, b, to}, edgesPerCurve);
                                         }};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    bool isEmpty() const { return _edges.empty(); }

    Rect bounds() const {
        // Starts from a point of the outline, so the origin is not drawn in by mistake. Looking at
        // the starts is enough, since in closed contours each end is also a start.
        Rect bounds{_pen, _pen};
        for (const Edge& edge : _edges) bounds = {glm::min(bounds.min, edge.from), glm::max(bounds.max, edge.from)};
        return bounds;
    }

    /// The distance to the outline, negative outside the glyph.
    float DepthAt(Vector2 point) const {
        float nearest = std::numeric_limits<float>::max();
        int winding = 0;
        for (const auto& [from, to] : _edges) {
            const Vector2 along = to - from;
            const Vector2 offset = point - from;
            // The nearest point on the edge, held between its two ends.
            const float share = Clamp01(glm::dot(offset, along) / SquaredLength(along));
            nearest = std::min(nearest, SquaredLength(offset - along * share));
            // Counts one end of the edge but not the other, so a corner shared by two edges is
            // crossed once. It also rules out level edges, whose along.y of 0 would divide below.
            const bool isCrossed = (from.y <= point.y) != (to.y <= point.y);
            // Counts the crossings to the right of the point, upward as 1 and downward as -1.
            // Inside a hole, the opposite directions of the outer and inner contours cancel to 0,
            // which means outside.
            if (isCrossed && along.x * offset.y / along.y > offset.x) winding += along.y > 0 ? 1 : -1;
        }
        return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

private:
    static constexpr int edgesPerCurve = 6;
    static constexpr float unitsPerPixel = 64;

    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    /// Draws the Bezier curve from the pen through these points with that many edges.
    static int Trace(void* self, std::initializer_list<const FT_Vector*> points, int edgeCount) {
        Contours& contours = *static_cast<Contours*>(self);
        std::vector<Vector2> controls{contours._pen};
        // FreeType gives scaled outlines in 64ths of a pixel.
        for (const FT_Vector* point : points) controls.push_back(Vector2(point->x, point->y) / unitsPerPixel);

        for (int i = 1; i <= edgeCount; ++i) {
            std::vector<Vector2> blend = controls;
            for (std::size_t count = blend.size() - 1; count > 0; --count) {
                for (std::size_t k = 0; k < count; ++k)
                    blend[k] = glm::mix(blend[k], blend[k + 1], 1.0f * i / edgeCount);
            }
            contours._edges.push_back({std::exchange(contours._pen, blend[0]), blend[0]});
        }
        // Needed for a move, which has no edges to carry the pen along.
        contours._pen = controls.back();
        // Zero tells FreeType to go on with the outline.
        return 0;
    }

    std::vector<Edge> _edges;
    Vector2 _pen;
};

}  // namespace

/// The open font file and the sheet that its glyphs are packed on, in rows.
class Font::Face {
public:
    struct Metrics {
        FT_UInt index = 0;
        float advance = 0;
        float top = 0;
    };

    explicit Face(const std::filesystem::path& path) {
        FT_Library library = nullptr;
        const bool isReady = FT_Init_FreeType(&library) == 0;
        // Owned before the check, so that the library is also closed when the constructor throws.
        _library.reset(library);
        if (!isReady || FT_New_Face(library, path.c_str(), 0, &_face) != 0) {
            throw std::runtime_error("Cannot read the font " + path.string());
        }
        FT_Set_Pixel_Sizes(_face, 0, pixelsPerEm);
    }

    // A control character or a glyph that fails to load keeps zero measures, and is not tried
    // again. The reference stays valid as the map grows, because unordered_map does not move its
    // elements.
    const Metrics& MetricsOf(char32_t code) {
        const auto [entry, isNew] = _metrics.try_emplace(code);
        Metrics& metrics = entry->second;
        if (!isNew) return metrics;
        metrics.index = FT_Get_Char_Index(_face, code);
        // Without scaling, measures come in the font's own units, which ToEms expects.
        if (code >= ' ' && FT_Load_Glyph(_face, metrics.index, FT_LOAD_NO_SCALE) == 0) {
            metrics.advance = ToEms(_face->glyph->metrics.horiAdvance);
            metrics.top = ToEms(_face->glyph->metrics.horiBearingY);
        }
        return metrics;
    }

    float Kerning(char32_t left, char32_t right) {
        FT_Vector kerning{};
        FT_Get_Kerning(_face, MetricsOf(left).index, MetricsOf(right).index, FT_KERNING_UNSCALED, &kerning);
        return ToEms(kerning.x);
    }

    // Empty glyphs are cached too, so a space costs nothing more and a full sheet is reported once
    // per character.
    const Glyph& GlyphOf(char32_t code) {
        const auto [entry, isNew] = _glyphs.try_emplace(code);
        if (isNew && code > ' ') entry->second = Rasterize(code);
        return entry->second;
    }

    PixelTexture& sheet() {
        if (!_sheet) _sheet.emplace(Picture(sheetSize, 1));
        return *_sheet;
    }

private:
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / _face->units_per_EM; }

    Glyph Rasterize(char32_t code) {
        // MetricsOf may load the same glyph unscaled into the face's single slot. It runs as an
        // argument, before this load, so the slot ends up with the scaled outline.
        if (FT_Load_Glyph(_face, MetricsOf(code).index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const Contours contours(_face->glyph->outline);
        if (contours.isEmpty()) return {};
        constexpr float spread = reach * pixelsPerEm;
        // Widened by the spread on each side, so that the field has room to fade out around the
        // glyph.
        const Vector2Int min = glm::floor(contours.bounds().min - spread);
        const Vector2Int size = Vector2Int(glm::ceil(contours.bounds().max + spread)) - min;
        const std::optional<Vector2Int> corner = Reserve(size);
        if (!corner) {
            Log::Warning(fmt::format("No room on the glyph sheet for U+{:04X}", static_cast<std::uint32_t>(code)));
            return {};
        }
        Picture& picture = sheet().Edit();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Measured at the pixel's centre. Half brightness marks the outline, 0 a full
                // spread outside and 255 a full spread inside; half a spread inside gives 0.75,
                // stored as 191.
                const float depth = contours.DepthAt(Vector2(min.x + x, min.y + y) + 0.5f);
                *picture.at(corner->x + x, corner->y + y) = RoundToInt(Clamp01(0.5f + depth / spread / 2) * 255);
            }
        }
        // The first rectangle is the glyph's place around its origin in ems, the second its place
        // on the sheet from 0 to 1.
        return {{Vector2(min) / Vector2(pixelsPerEm), Vector2(min + size) / Vector2(pixelsPerEm)},
                {Vector2(*corner) / Vector2(sheetSize), Vector2(*corner + size) / Vector2(sheetSize)}};
    }

    // Fills rows from left to right and gives no place back. A first glyph of 40 by 50 gets (0, 0)
    // and moves the pen to (42, 0); the next row then starts at 52 unless a taller glyph joins
    // this one.
    std::optional<Vector2Int> Reserve(Vector2Int size) {
        if (_pen.x + size.x > sheetSize.x) _pen = {0, _rowTop + glyphGap};
        if (_pen.y + size.y > sheetSize.y) return std::nullopt;
        _rowTop = std::max(_rowTop, _pen.y + size.y);
        return std::exchange(_pen, {_pen.x + size.x + glyphGap, _pen.y});
    }

    /// Closing the library closes the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::optional<PixelTexture> _sheet;
    Vector2Int _pen;
    int _rowTop = 0;
};

// Defined here because Face is complete only in this file.
Font::Font() = default;
Font::~Font() = default;

void Font::Fields(FieldList& fields) { fields.Add("file", file).Add("sprites", sprites); }

void Font::Validate(const ContentNode& node) const {
    node.Require(std::filesystem::is_regular_file(PathOf(file)), "file", "is not among the baked fonts");
}

float Font::capitalHeight() { return face().MetricsOf('H').top; }

float Font::Advance(char32_t code) { return face().MetricsOf(code).advance; }

float Font::Kerning(char32_t left, char32_t right) { return face().Kerning(left, right); }

const Sprite* Font::FindSprite(const std::string& name) const {
    const auto listed = sprites.find(name);
    // The font's own list comes before the library, so a font can give a name its own picture. The
    // result may be null.
    return listed != sprites.end() ? listed->second : AssetLibrary::Find<Sprite>(name);
}

Rect Font::SpriteBounds(const std::string& name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) return {};
    const Vector2 size = sprite->size();
    // Centres the sprite on the height of a capital. At a capital height of 0.7 it spans -0.2 to
    // 0.9, and a picture twice as wide as high becomes 2.2 wide.
    const float bottom = (capitalHeight() - spriteHeight) / 2;
    return {{0, bottom}, {spriteHeight * size.x / size.y, bottom + spriteHeight}};
}

const Font::Glyph& Font::GlyphOf(char32_t code) { return face().GlyphOf(code); }

const Texture& Font::sheet() { return face().sheet(); }

Font::Face& Font::face() {
    // Opened on demand, once file has been filled in. Changing file afterwards has no effect,
    // while a failed opening throws and is tried again on the next call.
    if (!_face) _face = std::make_unique<Face>(PathOf(file));
    return *_face;
}

}  // namespace Corvane::Engine
