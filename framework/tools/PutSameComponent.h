// Tool::PutSameComponent: an editor-time placeholder component; it has no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace Tool {

class PutSameComponent : public engine::Component {};

}  // namespace Tool
