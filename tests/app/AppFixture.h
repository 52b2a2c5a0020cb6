// AppFixture: small scenes and game content for driving the runner's session in tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/session/GameContent.h"
#include "app/session/GameSession.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace app_testing {

/// What the engine's input read in one frame, as a component sees it in Update.
struct InputSample {
    long long frame;
    bool down, held, up;
    engine::Vector3 position;
    bool spaceDown, space, spaceUp;
};

/// Records the input of every frame.
class InputRecorder : public engine::Component {
public:
    std::vector<InputSample>* samples = nullptr;
    void Update() override {
        using engine::Input::GetKey;
        using engine::Input::GetKeyDown;
        using engine::Input::GetKeyUp;
        samples->push_back({engine::Time::frameCount(), engine::Input::GetMouseButtonDown(0),
                            engine::Input::GetMouseButton(0), engine::Input::GetMouseButtonUp(0),
                            engine::Input::mousePosition(), GetKeyDown(engine::KeyCode::Space),
                            GetKey(engine::KeyCode::Space), GetKeyUp(engine::KeyCode::Space)});
    }
};

/// A button spanning its parent's width between two heights (fractions); its click logs `logLine`.
inline engine::Button* AddButton(engine::GameObject* parent, const std::string& name, float bottom, float top,
                                 const std::string& logLine) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, bottom};
    rect->anchorMax = {1, top};
    rect->sizeDelta = {0, 0};
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener([logLine] { engine::Debug::Log(logLine); });
    return button;
}

/// Scenes named "A" and "B": a canvas with "Canvas/Page/Go" over its upper half (logs "go <scene>"
/// and hides the page) and "Canvas/Reload" over its lower half (reloads the active scene), and an
/// input recorder.
class FixtureGame {
public:
    std::vector<InputSample> samples;
    app::LevelResult result = app::LevelResult::None;
    std::string startScript = "0 click Canvas/Page/Go\n+0.1 click Canvas/Reload\n";
    int botsMade = 0;
    std::vector<int> botFrames;  // frames each bot has played, by the order bots were made

    app::GameContent Content() {
        app::GameContent content;
        for (const char* name : {"A", "B"})
            content.buildList.push_back({name, [this, name] { Build(name); }});
        content.startScript = [this](int) { return startScript; };
        content.createBot = [this](int) -> std::unique_ptr<autoplay::Bot> {
            ++botsMade;
            botFrames.push_back(0);
            return std::make_unique<CountingBot>(botFrames, botFrames.size() - 1);
        };
        content.result = [this] { return result; };
        content.clickButton = engine::UI::ClickButton;
        return content;
    }

private:
    class CountingBot : public autoplay::Bot {
    public:
        CountingBot(std::vector<int>& frames, size_t index) : frames_(frames), index_(index) {}
        void Frame(engine::ManualInput&) override { ++frames_[index_]; }

    private:
        std::vector<int>& frames_;
        size_t index_;
    };

    void Build(const std::string& scene) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* page = engine::GameObject::Create("Page", &canvas->transform());
        page->AddComponent<engine::RectTransform>()->StretchToParent();
        engine::Ref<engine::GameObject> pageRef = page;
        AddButton(page, "Go", 0.5f, 1, "go " + scene)->onClick.AddListener([pageRef] {
            if (pageRef) pageRef->SetActive(false);
        });
        AddButton(canvas, "Reload", 0, 0.5f, "reload")->onClick.AddListener([] {
            engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
        });
        engine::GameObject::Create("Recorder")->AddComponent<InputRecorder>()->samples = &samples;
    }
};

/// A path for a scratch file, removed when the test ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : path_((std::filesystem::temp_directory_path() /
                 ("sixtrials-" + std::to_string(::getpid()) + "-" + name)).string()) {}
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::string& path() const { return path_; }
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    std::vector<std::string> Lines() const {
        std::ifstream in(path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::string path_;
};

class SessionTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    void TearDown() override { engine::ResetProcess(); }

    std::unique_ptr<app::GameSession> Start(app::SessionOptions options = {}) {
        return std::make_unique<app::GameSession>(std::move(options), game.Content());
    }
    static void Run(app::GameSession& session, int frames) {
        for (int i = 0; i < frames; ++i) session.Frame(kFrame);
    }

    FixtureGame game;
};

}  // namespace app_testing
