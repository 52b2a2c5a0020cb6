/*
 * Compares the three heights in LateUpdate, after the frame's Updates; a force level with either
 * marker counts as outside.
 */
#include "scenes/tug_of_war/ForceMarkerTint.h"

namespace scenes::tug_of_war {

void ForceMarkerTint::LateUpdate() {
    if (!force || !lower || !upper || !marker) return;
    float y = force->anchoredPosition.y;
    bool between = lower->anchoredPosition.y < y && y < upper->anchoredPosition.y;
    marker->color = between ? inside : outside;
}

}  // namespace scenes::tug_of_war
