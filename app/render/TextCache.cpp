/*
 * Keeps one texture per distinct combination of text, size, wrap width and alignment. Get looks
 * the combination up and, on a miss, renders it and has Upload copy the surface into a texture;
 * EndFrame advances the frame counter and deletes textures left unused too long. Creating and
 * deleting them, in the destructor too, needs a current GL context.
 */
#include "app/render/TextCache.h"

#include <algorithm>

namespace app {

namespace {

// An image last used in frame 10 goes when EndFrame moves the counter to 131, since 131 - 10
// exceeds 120.
constexpr long long kKeepUnusedFrames = 120;

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : images_) glDeleteTextures(1, &entry.image.texture);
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

    // The entry stays even when rendering fails, so a failing text is not rendered again on every
    // call. Pointers to entries survive rehashing, but not the erasure in EndFrame.
    Entry& entry = images_[key_];
    entry.lastUsedFrame = frame_;
    if (SDL_Surface* surface = fonts_.Render(text, pixelSize, wrapWidthPx, align)) {
        entry.image = Upload(surface);
        SDL_FreeSurface(surface);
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
    // Row length counts pixels, so the pitch in bytes is divided by 4 bytes per pixel. It is
    // context-wide state, hence the reset after the upload.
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
