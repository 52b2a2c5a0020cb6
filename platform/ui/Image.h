// Image: a UI rectangle filled with a colour.
#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {};

}  // namespace engine
