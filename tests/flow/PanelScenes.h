// PanelScenes: a headless fixture of three small level scenes, each with a MainPanel tagged "Panel" and a clock.
//
// Scene 0 has a tips overlay, scenes 1 and 2 have none. Every panel has a start page with a Start
// button, a win page with Next and Skip buttons and a lose page with Retry and Skip buttons; the
// clock frame "Clock" holds the Timer on "Clock/Time".
#pragma once

#include <string>
#include <vector>

#include "flow/MainPanel.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace flow_fixture {

inline engine::GameObject* Page(const char* name, engine::Transform& parent, bool shown) {
    engine::GameObject* page = engine::GameObject::Create(name, &parent);
    page->SetActive(shown);
    return page;
}

template <typename Action>
void AddButton(const char* name, engine::GameObject* page, Action action) {
    engine::GameObject::Create(name, &page->transform())->AddComponent<engine::Button>()->onClick.AddListener(action);
}

inline void BuildPanelScene(bool withTips) {
    engine::GameObject* root = engine::GameObject::Create("Panel");
    root->tag = "Panel";
    MainPanel* panel = root->AddComponent<MainPanel>();

    engine::GameObject* start = Page("start", root->transform(), true);
    AddButton("Start", start, [panel] { panel->StartGame(); });
    panel->_start = start;

    if (withTips) {
        engine::GameObject* tips = Page("tips", root->transform(), false);
        panel->_tips = tips;
        panel->_text1 = Page("text1", tips->transform(), false);
        panel->_text2 = Page("text2", tips->transform(), false);
        AddButton("Continue", tips, [panel] { panel->TipsShow(); });
    }

    engine::GameObject* win = Page("win", root->transform(), false);
    AddButton("Next", win, [panel] { panel->Next(); });
    AddButton("Skip", win, [panel] { panel->Skip(); });
    panel->_win = win;

    engine::GameObject* lose = Page("lose", root->transform(), false);
    AddButton("Retry", lose, [panel] { panel->Retry(); });
    AddButton("Skip", lose, [panel] { panel->Skip(); });
    panel->_lose = lose;

    engine::GameObject* clock = engine::GameObject::Create("Clock");
    engine::GameObject* time = engine::GameObject::Create("Time", &clock->transform());
    time->AddComponent<Timer>()->timer = time->AddComponent<engine::Text>();
}

inline std::vector<engine::SceneEntry> PanelBuildList() {
    return {
        {"tips", [] { BuildPanelScene(true); }},
        {"plain", [] { BuildPanelScene(false); }},
        {"last", [] { BuildPanelScene(false); }},
    };
}

class PanelSceneTest : public testing_support::HeadlessTest {
protected:
    void Load(int buildIndex) {
        LoadBuildList(PanelBuildList(), buildIndex);
        Step();
    }

    static MainPanel& Panel() { return *engine::GameObject::FindWithTag("Panel")->GetComponent<MainPanel>(); }
    static engine::GameObject& PanelObject(const std::string& path) {
        return Panel().transform().Find(path)->gameObject();
    }
    static bool Shown(const std::string& path) { return PanelObject(path).activeInHierarchy(); }
    /// Clicks a panel button by its path below the panel; a button on a hidden page does nothing.
    static void Click(const std::string& path) { PanelObject(path).GetComponent<engine::Button>()->Click(); }

    static Timer& Clock() { return *engine::GameObject::Find("Time")->GetComponent<Timer>(); }
    static std::string ClockText() { return engine::GameObject::Find("Time")->GetComponent<engine::Text>()->text; }

    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }
};

}  // namespace flow_fixture
