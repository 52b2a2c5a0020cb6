// AbButton: the base of the duel's 3D buttons (odd, even, ok), pressed like the marbles: a press
// is taken only while the class-wide press lock is open; it closes the lock and, one frame later,
// runs the button's own reaction.
//
// The lock (mHasPressed) and mPressSet are shared by every button and outlive a scene load; the
// referee clears both when its scene is created, so a reloaded duel starts unlocked and its first
// button to start registers the lock handlers again.
#pragma once

#include "framework/CallBack.h"
#include "framework/GameEvent.h"
#include "levels/marbles/HandMgr.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace GuessTheNumber {

class AbButton : public engine::Component {
    // Class-wide; cleared by the referee when its scene is created and by engine::ResetProcess.
    static bool mHasPressed;  // the press lock: while set, every duel button ignores presses
    static bool mPressSet;    // a button has registered the lock handlers in this scene

protected:
    CallBack<> BeforePress;  // run first when a press is taken; no button sets it
    CallBack<> AfterPress;   // the button's reaction, one frame after the press

public:
    /// The hands, given by ButtonMgr.
    engine::Ref<HandMgr> mHandMgr;

    /// The start hook: the first button to start in a scene registers LockPress and UnlockPress.
    void Start() override;
    /// The press hook.
    void OnPointerDown(engine::PointerEventData& event) override;

    void LockPress() { mHasPressed = true; }
    void UnlockPress() { mHasPressed = false; }
    /// Starts the press reaction without looking at the lock; the duel never calls it.
    void PressDown();
    void SetHandMgr(HandMgr* hand) { mHandMgr = hand; }

    /// Clears the press lock and mPressSet; the referee calls it when its scene is created.
    static void ClearClassFlags();
    static bool PressLocked() { return mHasPressed; }

protected:
    engine::Routine PressAnim();
    /// The player's hand presses this button, then the call `guess` is sent (the odd and even buttons).
    engine::Routine PressBtnAnim(GameEvent guess);

private:
    static void HookProcessReset();
};

}  // namespace GuessTheNumber
