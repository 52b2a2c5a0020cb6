// MainPanel: the start, tips and result panel of the red-light and glass-bridge levels (the object tagged "Panel").
//
// The level's own components show the win and lose pages and read startGame; the panel starts play
// and moves the player on by the level flow rules. Its operations are bound to the pages' buttons
// by the scene builder.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class MainPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> _win;    // the win page
    engine::Ref<engine::GameObject> _lose;   // the lose page
    engine::Ref<engine::GameObject> _start;  // the start page with the start control
    /// True once play has begun; the level's components do not play before.
    bool startGame = false;
    engine::Ref<engine::GameObject> _tips;   // two pages of instructions before play; may be absent
    engine::Ref<engine::GameObject> _text1;  // first tips page
    engine::Ref<engine::GameObject> _text2;  // second tips page

    /// The start control: play begins, or the tips overlay shows its first page.
    void StartGame();
    /// The tips overlay's continue control: second page, then play.
    void TipsShow();
    /// Load the level again, then ask for an interstitial.
    void Retry();
    /// Load the next level, then ask for an interstitial.
    void Next();
    /// Ask for a rewarded video: the next level when the reward is earned, this level again otherwise.
    void Skip();

    void Awake() override;

    /// The scene's panel: the MainPanel on the object tagged "Panel", or null.
    static MainPanel* Find();

private:
    void LoadCurLevel();
    void LoadNextLevel();
};
