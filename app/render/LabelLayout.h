// LabelLayout: where a label's rendered image goes in its rectangle, by the text's alignment; the
// renderer places labels with it and the layout check reads the same places.
#pragma once

#include "app/render/FontBook.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace app {

/// The glyph height, in pixels of the view, of a label `referencePixelSize` high in the reference
/// view drawn in a view of `viewScale` pixels per reference pixel (at least one pixel).
int LabelPixelSize(float referencePixelSize, float viewScale);

/// How the lines of a label align among themselves.
FontBook::Align HorizontalAlign(engine::TextAnchor anchor);

/// The rectangle an image of `width` x `height` pixels is drawn in, inside (or around, when it is
/// larger) `box`, as `anchor` places it; whole pixels, so that the glyphs stay sharp.
engine::Rect PlaceLabel(const engine::Rect& box, float width, float height, engine::TextAnchor anchor);

}  // namespace app
