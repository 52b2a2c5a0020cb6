// MainPanelPages: what a bot sees of a MainPanel screen (scenes/MainPanelScreen): the start and
// tips pages with the controls that get play going, and the result pages.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"

namespace autoplay {

struct MainPanelPages {
    engine::Ref<engine::GameObject> start, startButton, tips, tipsButton, win, lose;

    /// Finds the pages below the canvas; false while the scene shows no such screen.
    bool Find();
    /// The win or the lose page shows.
    bool ResultShowing() const;
    /// The control to press now to get play going (start, then the tips' continue), or null.
    engine::GameObject* NextControl() const;
};

/// The object at a slash-separated path of names from an active root object ("Canvas/Panel/Win"), or null.
engine::GameObject* FindPath(std::string_view path);

/// The object at a slash-separated path of names below `root` ("Number/Count"), or null (also when `root` is).
engine::GameObject* ChildAt(engine::GameObject* root, std::string_view path);

/// The text of the object at a slash-separated path of names below `root`, or null.
engine::Text* TextAt(engine::GameObject* root, std::string_view path);

/// The parent object of `child`, or null.
engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& child);

/// The centre of a UI element on the screen, in pixels; false when it has no rectangle.
bool ScreenCentre(const engine::GameObject& element, engine::Vector2& centre);

}  // namespace autoplay
