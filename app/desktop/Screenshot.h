// Screenshot: saves what the window shows as a PNG file.
#pragma once

#include <string>

namespace app {

/// Reads the current framebuffer (`width` x `height` pixels) and writes it to `path`.
/// Throws std::runtime_error when the file cannot be written.
void SaveScreenshot(const std::string& path, int width, int height);

}  // namespace app
