// Tool::ListTool: an editor-time placeholder component; it has no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace Tool {

class ListTool : public engine::Component {
public:
    void RefreshName() {}
};

}  // namespace Tool
