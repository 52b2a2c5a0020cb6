/*
 * Turns UTF-8 text into SDL surfaces, choosing one font for the whole string and opening each path
 * and size pair once. Render picks the font through FontFor, which takes its fonts from the cache
 * in Font; Measure renders too and keeps only the size, so measured and drawn layouts agree. The
 * cache owns the fonts until destruction, while a rendered surface belongs to the caller.
 */
#include "app/render/FontBook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

namespace {

constexpr const char* kPrimaryFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Chinese UI text needs a CJK font; scripts/deps.sh installs the first.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

}  // namespace

FontBook::FontBook() {
    ttfReady_ = TTF_Init() == 0;
    for (const char* path : kFallbackFonts) {
        std::error_code ignored;
        // Only existence is checked here; a file that does not open as a font shows up later in
        // FontFor, which then stays with the primary font.
        if (std::filesystem::exists(path, ignored)) {
            fallbackPath_ = path;
            break;
        }
    }
}

FontBook::~FontBook() {
    // Fonts must be closed before TTF_Quit, which shuts down the library they depend on.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontBook::Font(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ttfReady_ ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "sixtrials: cannot open the font %s (%s); texts are not drawn\n", path.c_str(),
                     TTF_GetError());
    }
    // A failure is stored as null too, so a missing font is not looked for on disk again with each
    // text.
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* FontBook::FontFor(const std::string& text, int pixelSize) {
    TTF_Font* primary = Font(kPrimaryFont, pixelSize);
    if (fallbackPath_.empty() || !primary) return primary;
    // SDL's converter skips bytes that are not UTF-8; SDL_ttf draws them as U+FFFD, which DejaVu has.
    Uint32* codePoints = SDL_iconv_utf8_ucs4(text.c_str());
    bool primaryLacksOne = false;
    // ASCII is taken as present without a lookup. One missing glyph moves the whole string to the
    // fallback: in "Level 关" the Latin letters change font as well. A failed conversion gives
    // null, and the primary font stays.
    for (const Uint32* c = codePoints; c && *c; ++c)
        if (*c >= 0x80 && !TTF_GlyphIsProvided32(primary, *c)) primaryLacksOne = true;
    SDL_free(codePoints);
    if (!primaryLacksOne) return primary;
    TTF_Font* fallback = Font(fallbackPath_, pixelSize);
    return fallback ? fallback : primary;
}

SDL_Surface* FontBook::Render(std::string_view text, int pixelSize, int wrapWidthPx, Align align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // SDL_ttf takes a width of 0 as wrapping at newlines only, and a negative one would become a
    // huge unsigned value below.
    wrapWidthPx = std::max(wrapWidthPx, 1);
    // SDL_ttf draws bytes that are not UTF-8 as U+FFFD.
    std::string terminated(text);
    TTF_Font* font = FontFor(terminated, pixelSize);
    if (!font) return nullptr;
    // The alignment is state of the cached font, which other texts share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                           : TTF_WRAPPED_ALIGN_RIGHT);
    return TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(wrapWidthPx));
}

FontBook::Size FontBook::Measure(std::string_view text, int pixelSize, int wrapWidthPx, Align align) {
    SDL_Surface* surface = Render(text, pixelSize, wrapWidthPx, align);
    if (!surface) return {};
    Size size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

}  // namespace app
