// Text: a UI label (UTF-8 string, size and colour).
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    int fontSize = 40;
    Color color = Color::white();
};

}  // namespace engine
