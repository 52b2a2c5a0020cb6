// TextCache: UI strings rendered to textures with SDL_ttf (DejaVu Sans, and a CJK font for
// strings DejaVu has no glyphs for, when one is installed), kept while they are being drawn.
#pragma once

#include "app/render/Gl.h"

#include <SDL_ttf.h>

#include <map>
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
    enum class Align { Left, Center, Right };

    TextCache();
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
    TTF_Font* Font(const std::string& path, int pixelSize);
    /// The font to draw `text` with: DejaVu, unless it lacks glyphs the fallback has.
    TTF_Font* FontFor(const std::string& text, int pixelSize);
    static TextImage Upload(SDL_Surface* surface);

    bool ttfReady_ = false;
    bool warned_ = false;
    std::string fallbackPath_;  // empty when no CJK font is installed
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // by path and pixel size; null if it failed
    std::unordered_map<std::string, Entry> images_;
    std::string key_;  // reused for lookups
    long long frame_ = 0;
};

}  // namespace app
