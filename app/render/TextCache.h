// TextCache: UI strings rendered to textures with the fonts of a FontBook, kept while they are being drawn.
#pragma once

#include "app/render/Gl.h"

#include "app/render/FontBook.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace app {

struct TextImage {
    GLuint texture = 0;  // white glyphs in the alpha channel; tint when drawing
    int width = 0, height = 0;
};

class TextCache {
public:
    using Align = FontBook::Align;

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The image of `text` at `pixelSize`, lines wrapped at `wrapWidthPx` and aligned within the
    /// widest one; null for empty text or when no font can be opened.
    const TextImage* Get(std::string_view text, int pixelSize, int wrapWidthPx, Align align);
    /// Called once per frame: frees the images no frame has asked for lately.
    void EndFrame();

private:
    struct Entry {
        TextImage image;
        long long lastUsedFrame = 0;
    };
    static TextImage Upload(SDL_Surface* surface);

    FontBook fonts_;
    std::unordered_map<std::string, Entry> images_;
    std::string key_;  // reused for lookups
    long long frame_ = 0;
};

}  // namespace app
