// SugarController: the honeycomb level's carving: while the screen is held the needle runs along the
// picked shape's outline and pushes out the candy pieces it touches; a press held too long cracks the candy.
//
// The object it sits on is the needle: its position is the needle's tip on the outline.
//
// Carving waits for play to start (the begin page's start control): a press on the begin page
// carves nothing, so the candy cannot crack before the clock runs. However the level ends (carved,
// cracked, out of time) the candy stops shaking ("ShakeSpeed" 0).
#pragma once

#include <optional>
#include <vector>

#include "framework/SugarHoneycombsSingleton_Mono.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/spline/SplinePath.h"

namespace SugarHoneycombs::Scripts {

class Sugar;
class SugarUI;

class SugarController : public Singleton_Mono<SugarController> {
public:
    /// Seconds of continuous pressing allowed past the warning before the candy cracks.
    static constexpr float kWarningSec = 2;
    /// "ShakeSpeed" while the warning is on, after every release, and once the level has ended.
    static constexpr float kShakeWarning = 6, kShakeCalm = 1, kShakeStill = 0;
    /// Pieces within these distances of the needle are carved out (layer "SugarOut") or cracked
    /// apart (layer "Sugar"), world units.
    static constexpr float kCarveRadius = 0.005f, kCrackRadius = 0.01f;
    /// A piece pushed out moves away from the world's origin: its x and z are multiplied by this.
    static constexpr float kPushOut = 1.15f;
    /// The carved shape rises to this world height over this many seconds.
    static constexpr float kRiseHeight = 0.15f, kRiseSec = 1.5f;

    engine::Ref<SugarUI> sugarUI;
    std::vector<engine::Ref<Sugar>> allSugar;

private:
    std::optional<engine::SplinePath> mPath;  // the picked shape's outline; absent until picked

public:
    /// Needle speed along the outline, world units per second.
    float speed = 0;
    /// Seconds of continuous pressing before the warning.
    float staticTime = 2;

private:
    float mStaticCountTime = staticTime;  // remaining allowance, seconds; below 0 during the warning
    float mProgressValue = 0;             // the needle's distance along the outline

public:
    /// Presses are accepted; cleared for good on success or failure.
    bool mCanControl = true;

private:
    bool mPlaying = false;  // the begin page's start control has been pressed

public:
    /// Plays the crack of every piece pushed out.
    engine::Ref<engine::AudioSource> audioSource;

private:
    engine::Ref<engine::GameObject> mSugarCenter;  // the picked shape's rising piece
    engine::Ref<engine::Animator> mAnimator;       // the first on this object or below it

public:
    void Start() override;
    void Update() override;

    /// Puts the needle at `distance` along the outline (limited to the outline), and remembers it.
    void SetPosAndRot(float distance);
    /// The begin page's start control: presses carve from now on.
    void StartPlay() { mPlaying = true; }
    /// The level has ended, however: no press has any effect any more and the candy is still.
    void EndControl();
    /// Pushes out, with a crack, every outline piece that the needle touches.
    void SplitOut();
    /// Pushes apart the disc's pieces around the needle: the candy cracks there.
    void DestroySugar();

    /// What the screen shows of the carving: the needle's distance along the outline, the
    /// outline's length (0 before a shape is picked), and the press allowance left (seconds,
    /// below 0 during the warning).
    float ProgressValue() const { return mProgressValue; }
    float OutlineLength() const { return mPath ? mPath->length() : 0; }
    float StaticCountTime() const { return mStaticCountTime; }

private:
    void SetShakeSpeed(float value);
    /// The outline is carved: the shape rises, then the complete page shows.
    void RiseOut();
};

}  // namespace SugarHoneycombs::Scripts
