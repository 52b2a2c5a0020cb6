/*
 * Mirrors the game's state into data attributes on the page's body. After a drawn frame, each
 * value is compared with the copy kept from its last write, and the page is touched only when the
 * two differ; the result's copy starts at "?", so that even an empty result is written on the
 * first frame. On a test page the pass goes on to the run time and the button list, whose
 * rectangles are turned into view pixels and then into CSS pixels.
 */
#include "app/web/PageHooks.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILayout.h"

namespace app {

namespace {

void SetBodyData(const char* key, const std::string& value) {
    EM_ASM({ document.body.dataset[UTF8ToString($0)] = UTF8ToString($1); }, key, value.c_str());
}

/// The object at a path from a root object ("Canvas/page/next"), as UI::ClickButton finds it.
engine::GameObject* ObjectAtPath(const std::string& path) {
    size_t slash = path.find('/');
    std::string_view rootName = std::string_view(path).substr(0, slash);
    std::string_view rest = slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
    for (auto& object : engine::Engine::Current().objects()) {
        // For "Canvas/page/next" the root must be named "Canvas", and "page/next" is looked up
        // below it; without a slash the root itself is the answer. A root whose object is missing
        // or inactive does not end the search, so a later root of the same name can still match.
        if (object->transform().parent() || object->destroyPending() || object->name != rootName) continue;
        engine::Transform* found = rest.empty() ? &object->transform() : object->transform().Find(rest);
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

}  // namespace

// The flag is read once, so the page has to set it before this object is made; an unset one counts
// as false.
PageHooks::PageHooks() { testPage_ = EM_ASM_INT({ return Module.pageTest ? 1 : 0; }) != 0; }

void PageHooks::AfterFrame(int buildIndex, LevelResult result, double runTimeSec, const AdOverlay& ad,
                           const GameViewport& view, float pixelsPerCss) {
    if (!running_) {
        running_ = true;
        SetBodyData("state", "running");
    }
    if (buildIndex != scene_) {
        scene_ = buildIndex;
        SetBodyData("scene", std::to_string(buildIndex));
    }
    std::string resultText = result == LevelResult::None ? "" : std::string(LevelResultName(result));
    if (resultText != result_) {
        result_ = resultText;
        SetBodyData("result", result_);
    }
    if (!testPage_) return;
    // Cut to tenths, not rounded: 12.37 s gives 123, written as "12.3". Comparing tenths spares
    // the page a write on every frame.
    if (auto tenths = static_cast<long long>(runTimeSec * 10); tenths != runTenths_) {
        runTenths_ = tenths;
        SetBodyData("runTime", std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
    // The canvas may start below the page's own controls.
    float canvasLeft = static_cast<float>(EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; }));
    float canvasTop = static_cast<float>(EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; }));
    std::string buttons = PressableButtonsJson(ad, view, pixelsPerCss, canvasLeft, canvasTop);
    if (buttons != buttons_) {
        buttons_ = std::move(buttons);
        SetBodyData("buttons", buttons_);
    }
}

void PageHooks::ShowMuted(bool muted) {
    // A page that defines no showMuted is left alone.
    EM_ASM({ if (Module.showMuted) Module.showMuted($0 != 0); }, muted ? 1 : 0);
}

void PageHooks::ShowWaitingForTap(bool waiting) { SetBodyData("paused", waiting ? "tap" : ""); }

std::string PressableButtonsJson(const AdOverlay& ad, const GameViewport& view, float pixelsPerCss, float canvasLeft,
                                 float canvasTop) {
    nlohmann::json buttons = nlohmann::json::array();
    auto add = [&](const std::string& text, const std::string& name, const engine::Rect& reference) {
        engine::Rect rect = view.ToViewPixels(reference);
        // The view's pixels run up from its bottom; the page's down from the canvas's top.
        float left = static_cast<float>(view.x) + rect.x;
        // With a view at y 0 and 1920 high, a button 200 high that starts 100 above the bottom has
        // its top at 1920 - 100 - 200 = 1620; at 2 pixels to a CSS pixel that is 810 below the
        // canvas's top.
        float top = static_cast<float>(view.y + view.height) - rect.y - rect.height;
        buttons.push_back({{"text", text},
                           {"name", name},
                           {"x", canvasLeft + left / pixelsPerCss},
                           {"y", canvasTop + top / pixelsPerCss},
                           {"w", rect.width / pixelsPerCss},
                           {"h", rect.height / pixelsPerCss}});
    };
    // The card takes the finger: the game's buttons under it cannot be pressed.
    if (ad.visible()) {
        if (ad.closeShown()) add("Close", "AdClose", AdOverlay::CloseRect());
        return buttons.dump();
    }
    for (const std::string& path : engine::UI::ClickableButtonPaths()) {
        engine::GameObject* object = ObjectAtPath(path);
        engine::UILayout layout;
        // Without an active object or a resolved layout there is no rectangle to report, so the
        // button is left out.
        if (!object || !engine::ResolveLayout(*object, layout)) continue;
        const engine::Text* label = object->GetComponent<engine::Text>();
        if (!label) label = object->GetComponentInChildren<engine::Text>();
        add(label ? label->text : std::string(), object->name, layout.screenRect());
    }
    return buttons.dump();
}

}  // namespace app
