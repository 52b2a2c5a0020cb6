// The UI's per-frame cost: the front end's draw list and a press's hit test over a busy canvas.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

/// A canvas of `pages` full-screen pages, each with a grid of `buttonsPerPage` labelled buttons.
void BuildCanvas(int pages, int buttonsPerPage) {
    // Empties the engine first, so objects built by an earlier benchmark or argument do not add to
    // this canvas.
    ResetProcess();
    Engine::Current().SetLogEcho(false);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < pages; ++p) {
        GameObject* page = GameObject::Create("page" + std::to_string(p), &canvas->transform());
        // Pages are stretched over the same area and none is hidden, so raising the page count
        // stacks buttons on top of each other instead of spreading them out.
        page->AddComponent<RectTransform>()->StretchToParent();
        for (int b = 0; b < buttonsPerPage; ++b) {
            GameObject* button = GameObject::Create("button" + std::to_string(b), &page->transform());
            auto* rt = button->AddComponent<RectTransform>();
            // Four columns 220 apart and rows 140 apart: button 0 lands at (-330, -600), button 19
            // (column 3, row 4) at (330, -40). With a size of 200 by 120, neighbours keep a gap of
            // 20.
            rt->anchoredPosition = {float(b % 4) * 220 - 330, float(b / 4) * 140 - 600};
            rt->sizeDelta = {200, 120};
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            GameObject* label = GameObject::Create("label", &button->transform());
            label->AddComponent<RectTransform>()->StretchToParent();
            label->AddComponent<Text>()->text = "下一关";
        }
    }
}

void BM_CollectDrawList(benchmark::State& state) {
    BuildCanvas(static_cast<int>(state.range(0)), 20);
    // Declared outside the loop, so the list's storage can carry over between passes and its final
    // size can be reported.
    std::vector<UI::DrawItem> items;
    for (auto _ : state) {
        UI::CollectDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
    ResetProcess();
}
// The argument is the page count: 20 buttons, then 200.
BENCHMARK(BM_CollectDrawList)->Arg(1)->Arg(10);

void BM_PointerTargetAt(benchmark::State& state) {
    BuildCanvas(static_cast<int>(state.range(0)), 20);
    // The point stays fixed, so each pass repeats the same search.
    for (auto _ : state) benchmark::DoNotOptimize(UI::PointerTargetAt({540, 960}));
    ResetProcess();
}
BENCHMARK(BM_PointerTargetAt)->Arg(1)->Arg(10);

}  // namespace
