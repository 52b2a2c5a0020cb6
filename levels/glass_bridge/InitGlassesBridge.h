// InitGlassesBridge: lays out the glass bridge when the level starts: which pane of each row holds,
// and a shattered clone (hidden) under every pane.
//
// Its object ("GlassBridge") has the rows as children, in jumping order; each row has its panes as
// children. The safe panes go to Main::TrueGroups() in row order, and both of Main's glass lists are
// emptied first, since they outlive the previous scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

class InitGlassesBridge : public engine::Component {
public:
    engine::Prefab _brokeGlass;  // shattered-glass pieces, each with a physics body; cloned under every pane

    void Start() override;

private:
    void GlassAddBroke();
};
