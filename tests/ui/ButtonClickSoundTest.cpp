// The pointer service's click sound: one for every click a button takes, none for anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/UI.h"

using namespace engine;
using testing_support::Centred;
using testing_support::UITest;

TEST_F(UITest, EveryClickOfAButtonPlaysTheClickSoundAndNothingElseDoes) {
    constexpr Vector2 kCentre{540, 960};
    GameObject* canvas = MakeCanvas();
    PointerService::Ensure().buttonClickSound = AudioClip::Create("Click", std::vector<float>(100, 0.5f), 1000);
    int clicks = 0, idleClicks = 0;
    std::vector<std::string> heard;
    E().observers().soundStarted.push_back([&](const SoundStart& s) { heard.push_back(s.clip); });
    MakeButton("ok", canvas, {0, 0}, {200, 100}, clicks);
    Button* idle = MakeButton("idle", canvas, {0, -300}, {200, 100}, idleClicks);
    idle->interactable = false;
    MakeElement("plain", canvas, Centred({0, 300}, {200, 100}))->gameObject().AddComponent<Image>();

    Tap(kCentre);
    EXPECT_EQ(heard.size(), 1u) << "a click";
    PressAt(kCentre);
    ReleaseAt(kCentre + Vector2{0, 300});
    Tap(kCentre + Vector2{0, -300});
    Tap(kCentre + Vector2{0, 300});
    EXPECT_EQ(heard.size(), 1u) << "a press slid off, a button that takes no presses, an image";

    PressAt(kCentre + Vector2{0, -300});
    idle->interactable = true;  // the press began before the button took presses: no click, no sound
    ReleaseAt(kCentre + Vector2{0, -300});
    EXPECT_EQ(idleClicks, 0);
    EXPECT_TRUE(UI::ClickButton("Canvas/ok"));  // a scripted click is a click
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Click", "Click"}));
}
