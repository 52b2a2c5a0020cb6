// PageShow: shows, hides and reads an optional UI page; an absent page is never shown and ignores both.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

inline void SetShown(const engine::Ref<engine::GameObject>& page, bool shown) {
    if (page) page->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::Transform>& page, bool shown) {
    if (page) page->gameObject().SetActive(shown);
}

/// Shown on the screen: the page and every parent active.
inline bool Showing(const engine::Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); }

inline bool Showing(const engine::Ref<engine::Transform>& page) {
    return page && page->gameObject().activeInHierarchy();
}

/// Set shown itself, whatever its parents show.
inline bool ShownSelf(const engine::Ref<engine::GameObject>& page) { return page && page->activeSelf(); }
