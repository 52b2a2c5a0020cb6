// Text: a UI label (UTF-8 string, size, colour and alignment inside its rectangle).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

/// Where the text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    /// Glyph height in UI units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
