/*
 * Copies the back buffer into memory, then encodes it as an 8-bit RGB PNG through libpng. Each
 * failure leaves SaveScreenshot as a runtime_error naming the path, and libpng's own errors get
 * there by a long jump. It needs a current OpenGL context and must run before the buffers are
 * swapped, since a swap leaves the back buffer undefined.
 */
#include "app/desktop/Screenshot.h"

#include <epoxy/gl.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/session/StopSignal.h"
#include "platform/core/MessageText.h"

namespace app {

namespace {

// libpng requires that an error handler not return, so this jumps to the setjmp in SaveScreenshot.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

void SaveScreenshot(const std::string& path, int width, int height) {
    const std::string shownPath = engine::ShownInMessage(path);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // Rows are packed without padding. With OpenGL's default alignment of 4, a row 101 pixels wide
    // would take 304 bytes instead of 303 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file;
    {
        EndAtOnceOnStop wait("opening the screenshot " + shownPath);  // a FIFO nobody reads opens never
        file.reset(std::fopen(path.c_str(), "wb"));
    }
    if (!file) throw std::runtime_error(shownPath + ": cannot write the screenshot: " + std::strerror(errno));

    // The encoder's own complaints stay unsaid: the failure is told once, in the game's words.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, as it is also null when the write struct could not be
    // made.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error(shownPath + ": cannot start the PNG encoder");
    }
    // Cleared so that an older error is not reported as the reason for a PNG failure.
    errno = 0;
    // Returns 0 when first called and non-zero after a jump from the libpng calls below. Keep
    // objects with destructors out of that stretch, because the jump would skip them.
    if (setjmp(png_jmpbuf(png))) {
        const int failure = errno;  // the write's own reason, when a write failed
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(shownPath + ": cannot write the screenshot: " +
                                 (failure != 0 ? std::strerror(failure) : "the PNG encoder failed"));
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // OpenGL rows run from the bottom up.
    for (int row = height - 1; row >= 0; --row)
        png_write_row(png, pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a full disk can show up this late. If the
    // flush fails, the pointer still owns the file and closes it; otherwise release hands it to
    // fclose, so it is closed once.
    if (std::fflush(file.get()) != 0 || std::fclose(file.release()) != 0)
        throw std::runtime_error(shownPath + ": cannot write the screenshot: " + std::strerror(errno));
}

}  // namespace app
