// FontBook: the fonts UI text is drawn with (DejaVu Sans, and a CJK font for strings DejaVu has no
// glyphs for, when one is installed), and text rendered with them to an image or measured.
//
// Needs no window: measuring text for a layout check runs headless with the renderer's own metrics.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

namespace app {

class FontBook {
public:
    enum class Align { Left, Center, Right };
    struct Size {
        int width = 0, height = 0;
    };

    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    /// `text` at `pixelSize`, lines wrapped at `wrapWidthPx` and aligned within the widest one:
    /// white glyphs, the caller frees the surface. Null for empty text or when no font opens.
    SDL_Surface* Render(std::string_view text, int pixelSize, int wrapWidthPx, Align align);
    /// The size of the image Render gives (0 x 0 when it gives none).
    Size Measure(std::string_view text, int pixelSize, int wrapWidthPx, Align align);

private:
    TTF_Font* Font(const std::string& path, int pixelSize);
    /// The font to draw `text` with: DejaVu, unless it lacks glyphs the fallback has.
    TTF_Font* FontFor(const std::string& text, int pixelSize);

    bool ttfReady_ = false;
    bool warned_ = false;
    std::string fallbackPath_;  // empty when no CJK font is installed
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // by path and pixel size; null if it failed
};

}  // namespace app
