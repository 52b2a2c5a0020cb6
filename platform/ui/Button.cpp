#include "platform/ui/Button.h"

#include "platform/ui/PointerService.h"

namespace engine {

void Button::Awake() { PointerService::Ensure(); }

void Button::OnPointerClick(PointerEventData& /*event*/) { Click(); }

}  // namespace engine
