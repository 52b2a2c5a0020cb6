#include "app/render/TextCache.h"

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
constexpr long long kKeepUnusedFrames = 120;

}  // namespace

TextCache::TextCache() {
    ttfReady_ = TTF_Init() == 0;
    for (const char* path : kFallbackFonts) {
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) {
            fallbackPath_ = path;
            break;
        }
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : images_) glDeleteTextures(1, &entry.image.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ttfReady_ ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "sixtrials: cannot open the font %s (%s); texts are not drawn\n", path.c_str(),
                     TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* TextCache::FontFor(const std::string& text, int pixelSize) {
    TTF_Font* primary = Font(kPrimaryFont, pixelSize);
    if (fallbackPath_.empty() || !primary) return primary;
    // SDL's converter skips bytes that are not UTF-8; SDL_ttf draws them as U+FFFD, which DejaVu has.
    Uint32* codePoints = SDL_iconv_utf8_ucs4(text.c_str());
    bool primaryLacksOne = false;
    for (const Uint32* c = codePoints; c && *c; ++c)
        if (*c >= 0x80 && !TTF_GlyphIsProvided32(primary, *c)) primaryLacksOne = true;
    SDL_free(codePoints);
    if (!primaryLacksOne) return primary;
    TTF_Font* fallback = Font(fallbackPath_, pixelSize);
    return fallback ? fallback : primary;
}

const TextImage* TextCache::Get(std::string_view text, int pixelSize, int wrapWidthPx, Align align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapWidthPx = std::max(wrapWidthPx, 1);
    key_.assign(text);
    key_ += '\0';
    key_ += std::to_string(pixelSize) + ',' + std::to_string(wrapWidthPx) + ',' +
            std::to_string(static_cast<int>(align));
    if (auto it = images_.find(key_); it != images_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second.image;
    }

    Entry& entry = images_[key_];
    entry.lastUsedFrame = frame_;
    // SDL_ttf draws bytes that are not UTF-8 as U+FFFD.
    std::string terminated(text);
    if (TTF_Font* font = FontFor(terminated, pixelSize)) {
        TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(wrapWidthPx));
        if (surface) {
            entry.image = Upload(surface);
            SDL_FreeSurface(surface);
        }
    }
    return entry.image.texture ? &entry.image : nullptr;
}

TextImage TextCache::Upload(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    TextImage image{0, rgba->w, rgba->h};
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    return image;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) {
            glDeleteTextures(1, &it->second.image.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
