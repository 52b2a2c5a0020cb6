/*
 * Writes the figures' movements as key poses and collects them in one pose library. HumanClips
 * builds that library on its first call: it adds each clip by name and passes it to a function
 * that describes a few moments of the movement through KeyFrame. KeyFrame sets the whole skeleton
 * at each moment, so a joint missing from a pose goes back to rest and does not carry on from the
 * pose before. Key times lie between 0 and 1, and the movements that repeat have no key at 1, as
 * their pose at 0 comes next.
 */
#include "scenes/HumanClips.h"

#include <string>

namespace scenes {

namespace {

using engine::PoseClip;
using engine::Vector3;
using J = HumanJoint;

/// How one of the runs differs from the others.
struct RunStyle {
    // Used in full for the leading thigh, but only 0.55 of it for the one behind: 32 gives -32 in
    // front and 17.6 at the back.
    float thighDeg;   // swing of a thigh either side of straight
    // Reached in full while the leg passes. At the ends of the stride the rear shin has 0.6 of it,
    // so 75 starts from 45.
    float kneeDeg;    // bend of the knee of the leg coming forward
    // The forward arm gets all of it, the backward one 0.7.
    float armDeg;     // swing of an upper arm
    float elbowDeg;   // bend of the elbows
    // The head turns back by half of this, so the face stays nearer level than the chest.
    float leanDeg;    // torso forward
    float spreadDeg;  // arms out to the sides
    // Also sets the dip when a foot lands, 0.3 of the rise: 0.05 up goes with 0.015 down.
    float bounce;     // rise of the body between steps, in figure units
};

// The row number is the number in the clip's name, and row 0 also serves the plain "Run".
// HumanClips loops over these with a fixed count of 6, so a row taken out without lowering that
// count would make it read past the end.
constexpr RunStyle kRuns[] = {
    {32, 75, 35, 80, 8, 6, 0.05f},     // a jog
    {50, 105, 62, 90, 18, 4, 0.09f},   // a sprint
    {55, 80, 25, 40, 26, 8, 0.06f},    // long strides, leaning far in
    {36, 75, 60, 25, 4, 45, 0.07f},    // arms flailing wide
    {18, 50, 22, 105, 12, 3, 0.03f},   // short quick steps, arms tight
    {68, 112, 45, 85, 0, 6, 0.11f},    // knees high
};

/// A stride: the left leg forward at 0, the right at 0.5, passing between.
void KeyRun(PoseClip& clip, const RunStyle& s) {
    // The second half is the first with left and right exchanged, which gives keys at 0, 0.25, 0.5
    // and 0.75.
    for (int half = 0; half < 2; ++half) {
        const float t = 0.5f * static_cast<float>(half);
        const bool leftLeads = half == 0;
        const J leadThigh = leftLeads ? J::ThighLeft : J::ThighRight, backThigh = leftLeads ? J::ThighRight : J::ThighLeft;
        const J leadShin = leftLeads ? J::ShinLeft : J::ShinRight, backShin = leftLeads ? J::ShinRight : J::ShinLeft;
        const J leadFoot = leftLeads ? J::FootLeft : J::FootRight;
        // The arm opposite the leading leg swings forward.
        const J fwdArm = leftLeads ? J::UpperArmRight : J::UpperArmLeft, backArm = leftLeads ? J::UpperArmLeft : J::UpperArmRight;
        // Outward is z+ for the right arm and z- for the left, so the sign follows whichever arm
        // is in front, and the other arm takes the opposite one.
        const float fwdSpread = leftLeads ? s.spreadDeg : -s.spreadDeg;
        // Brings the shoulder of the forward arm to the front. The head gets the opposite turn
        // below, so it keeps looking ahead.
        const float twist = leftLeads ? -8.0f : 8.0f;
        KeyFrame(clip, t,
                 {{leadThigh, {-s.thighDeg, 0, 0}},
                  {leadShin, {12, 0, 0}},
                  {leadFoot, {-15, 0, 0}},
                  {backThigh, {0.55f * s.thighDeg, 0, 0}},
                  {backShin, {0.6f * s.kneeDeg, 0, 0}},
                  {fwdArm, {-s.armDeg, 0, fwdSpread}},
                  {backArm, {0.7f * s.armDeg, 0, -fwdSpread}},
                  {J::ForearmLeft, {-s.elbowDeg, 0, 0}},
                  {J::ForearmRight, {-s.elbowDeg, 0, 0}},
                  {J::Torso, {s.leanDeg, twist, 0}},
                  {J::Head, {-0.5f * s.leanDeg, -twist, 0}}},
                 {0, -0.3f * s.bounce, 0});
        // Passing: the back leg tucks as it comes through, both feet off the ground.
        KeyFrame(clip, t + 0.25f,
                 {{leadThigh, {0.2f * s.thighDeg, 0, 0}},
                  {leadShin, {25, 0, 0}},
                  {backThigh, {-0.5f * s.thighDeg, 0, 0}},
                  {backShin, {s.kneeDeg, 0, 0}},
                  {fwdArm, {0, 0, 0.5f * fwdSpread}},
                  {backArm, {0, 0, -0.5f * fwdSpread}},
                  {J::ForearmLeft, {-s.elbowDeg, 0, 0}},
                  {J::ForearmRight, {-s.elbowDeg, 0, 0}},
                  {J::Torso, {s.leanDeg + 2, 0, 0}},
                  {J::Head, {-0.5f * s.leanDeg, 0, 0}}},
                 {0, s.bounce, 0});
    }
}

// Breathing in two poses: between 0 and 0.5 the arms drift from 6 to 8 degrees out, the elbows
// bend from 8 to 12 and the body sinks by 0.01. The torso and head are at rest at 0 only because
// that pose leaves them out.
void KeyIdle(PoseClip& clip) {
    KeyFrame(clip, 0, {{J::UpperArmLeft, {0, 0, -6}}, {J::UpperArmRight, {0, 0, 6}}, {J::ForearmLeft, {-8, 0, 0}},
                       {J::ForearmRight, {-8, 0, 0}}});
    KeyFrame(clip, 0.5f, {{J::Torso, {-2, 0, 0}}, {J::Head, {3, 4, 0}}, {J::UpperArmLeft, {0, 0, -8}},
                          {J::UpperArmRight, {0, 0, 8}}, {J::ForearmLeft, {-12, 0, 0}}, {J::ForearmRight, {-12, 0, 0}}},
             {0, -0.01f, 0});
}

/// Braking out of a run: the lead leg planted, the body leaning back, arms thrown forward.
void KeyStop(PoseClip& clip) {
    // Begins in something close to a run's pose, left leg in front and torso still forward, so
    // that the change from running is small.
    KeyFrame(clip, 0, {{J::ThighLeft, {-35, 0, 0}}, {J::ThighRight, {20, 0, 0}}, {J::ShinRight, {50, 0, 0}},
                       {J::Torso, {14, 0, 0}}, {J::UpperArmLeft, {20, 0, 0}}, {J::UpperArmRight, {-30, 0, 0}},
                       {J::ForearmLeft, {-70, 0, 0}}, {J::ForearmRight, {-70, 0, 0}}},
             {0, -0.02f, 0});
    // The pelvis carries both the torso and the thighs, so its -6 adds to each: the chest leans
    // back 16 degrees in all and the planted thigh reaches 38 forward.
    KeyFrame(clip, 0.4f, {{J::ThighLeft, {-32, 0, 0}}, {J::FootLeft, {-20, 0, 0}}, {J::ThighRight, {15, 0, 0}},
                          {J::ShinRight, {45, 0, 0}}, {J::Pelvis, {-6, 0, 0}}, {J::Torso, {-10, 0, 0}},
                          {J::UpperArmLeft, {-45, 0, -15}}, {J::UpperArmRight, {-45, 0, 15}},
                          {J::ForearmLeft, {-40, 0, 0}}, {J::ForearmRight, {-40, 0, 0}}},
             {0, -0.1f, 0});
    // Ends standing, with the arms 8 degrees out as in the idle pose and the root back at zero.
    KeyFrame(clip, 1, {{J::UpperArmLeft, {0, 0, -8}}, {J::UpperArmRight, {0, 0, 8}}, {J::Head, {-4, 0, 0}}});
}

/// The seven deaths: forward, backward, to the left, to the right, to the knees, a spin, a crumple.
void KeyDeath(PoseClip& clip, int variant) {
    // Each variant starts from the plain rest pose, and its last key, between 0.5 and 0.8, is the
    // body on the ground. No later key brings it up again, so a key added after that one would
    // move the corpse.
    KeyFrame(clip, 0, {});
    switch (variant) {
        case 0:  // shot in the back: thrown forward onto the face, arms ahead
            // The chest and head whip back first, as the push comes from behind, before the body
            // pitches forward.
            KeyFrame(clip, 0.12f, {{J::Torso, {-18, 0, 0}}, {J::Head, {-25, 0, 0}}, {J::UpperArmLeft, {30, 0, -25}},
                                   {J::UpperArmRight, {30, 0, 25}}});
            // The thighs turn against the pelvis: 40 and -40 leave the left one upright, so the
            // trunk goes over while the legs are still beneath it.
            KeyFrame(clip, 0.35f, {{J::Pelvis, {40, 0, 0}}, {J::ThighLeft, {-40, 0, 0}}, {J::ThighRight, {-30, 0, 0}},
                                   {J::ShinLeft, {60, 0, 0}}, {J::ShinRight, {50, 0, 0}},
                                   {J::UpperArmLeft, {-90, 0, -10}}, {J::UpperArmRight, {-90, 0, 10}}},
                     {0, -0.3f, 0.2f});
            // The hips stand 0.98 high, so a drop of 0.84 leaves them 0.14 above the ground, about
            // half the thickness of the body lying flat. The other deaths that end flat on the
            // back use the same drop.
            KeyFrame(clip, 0.55f, {{J::Pelvis, {90, 0, 0}}, {J::ShinLeft, {15, 0, 0}}, {J::ShinRight, {30, 0, 0}},
                                   {J::Head, {-30, 70, 0}}, {J::UpperArmLeft, {-165, 0, -15}},
                                   {J::UpperArmRight, {-150, 0, 30}}, {J::ForearmRight, {-40, 0, 0}}},
                     {0, -0.84f, 0.3f});
            break;
        case 1:  // thrown back onto the back, arms flung out
            KeyFrame(clip, 0.12f, {{J::Torso, {-22, 0, 0}}, {J::Head, {-25, 0, 0}}, {J::UpperArmLeft, {0, 0, -60}},
                                   {J::UpperArmRight, {0, 0, 60}}});
            // The pelvis at -50 and the left thigh at -35 add up to -85, so that thigh points
            // nearly straight ahead, as in sitting down backwards.
            KeyFrame(clip, 0.4f, {{J::Pelvis, {-50, 0, 0}}, {J::ThighLeft, {-35, 0, 0}}, {J::ThighRight, {-20, 0, 0}},
                                  {J::ShinLeft, {45, 0, 0}}, {J::ShinRight, {30, 0, 0}},
                                  {J::UpperArmLeft, {0, 0, -90}}, {J::UpperArmRight, {0, 0, 90}}},
                     {0, -0.4f, -0.2f});
            KeyFrame(clip, 0.6f, {{J::Pelvis, {-90, 0, 0}}, {J::ThighLeft, {-10, 0, -8}}, {J::ThighRight, {-25, 0, 8}},
                                  {J::ShinRight, {40, 0, 0}}, {J::Head, {0, -40, 0}},
                                  {J::UpperArmLeft, {0, 0, -85}}, {J::UpperArmRight, {0, 0, 120}},
                                  {J::ForearmRight, {-30, 0, 0}}},
                     {0, -0.84f, -0.3f});
            break;
        case 2:
        case 3: {  // spun round by the shot onto a side, the upper arm over the head
            // Multiplies the sideways angles and the sideways shift, so one set of numbers serves
            // both falls. The legs are not mirrored: the left knee is the more bent one either
            // way.
            const float side = variant == 2 ? 1.0f : -1.0f;  // 1 falls to the left
            const J upper = variant == 2 ? J::UpperArmRight : J::UpperArmLeft;
            const J lower = variant == 2 ? J::UpperArmLeft : J::UpperArmRight;
            KeyFrame(clip, 0.15f, {{J::Torso, {0, -25 * side, 18 * side}}, {J::Head, {0, 0, 20 * side}},
                                   {upper, {0, 0, 70 * side}}, {lower, {0, 0, -30 * side}}});
            // Lying on a side, the body is wider than it is deep, so the hips stay higher than in
            // the flat falls: 0.98 - 0.79 = 0.19, half the width of the hips.
            KeyFrame(clip, 0.5f, {{J::Pelvis, {0, 0, 90 * side}}, {J::ThighLeft, {-30, 0, 0}},
                                  {J::ShinLeft, {50, 0, 0}}, {J::ThighRight, {-10, 0, 0}},
                                  {upper, {0, 0, 165 * side}}, {lower, {-40, 0, -10 * side}},
                                  {J::Head, {0, 0, -20 * side}}},
                     {-0.35f * side, -0.79f, 0});
            break;
        }
        case 4:  // down to the knees, head bowed, then forward
            // With the thighs straight, a knee is 0.98 - 0.03 - 0.44 = 0.51 high. Lowering the
            // root by 0.42 brings it to 0.09, while the shins fold back by 90 degrees to lie along
            // the ground.
            KeyFrame(clip, 0.22f, {{J::ShinLeft, {90, 0, 0}}, {J::ShinRight, {90, 0, 0}}, {J::FootLeft, {30, 0, 0}},
                                   {J::FootRight, {30, 0, 0}}, {J::Torso, {15, 0, 0}}, {J::Head, {25, 0, 0}},
                                   {J::UpperArmLeft, {-10, 0, -10}}, {J::UpperArmRight, {-10, 0, 10}}},
                     {0, -0.42f, 0});
            // Nearly the same pose again, so that the figure stays on its knees from 0.22 to 0.55
            // before it tips over.
            KeyFrame(clip, 0.55f, {{J::ShinLeft, {90, 0, 0}}, {J::ShinRight, {90, 0, 0}}, {J::FootLeft, {30, 0, 0}},
                                   {J::FootRight, {30, 0, 0}}, {J::Torso, {30, 0, 0}}, {J::Head, {35, 0, 0}},
                                   {J::UpperArmLeft, {-5, 0, -5}}, {J::UpperArmRight, {-5, 0, 5}}},
                     {0, -0.44f, 0});
            KeyFrame(clip, 0.8f, {{J::Pelvis, {75, 0, 0}}, {J::ThighLeft, {-75, 0, 0}}, {J::ThighRight, {-75, 0, 0}},
                                  {J::ShinLeft, {100, 0, 0}}, {J::ShinRight, {100, 0, 0}}, {J::Torso, {10, 0, 0}},
                                  {J::Head, {-20, 50, 0}}, {J::UpperArmLeft, {-60, 0, -40}},
                                  {J::UpperArmRight, {-60, 0, 40}}},
                     {0, -0.7f, 0.15f});
            break;
        case 5:  // spun round once and down on the back
            // The pelvis turns through 100, 200, 290 and 340 degrees. No step is more than 100, so
            // even a blend that takes the shorter way round between two keys keeps spinning in the
            // same direction. Leaving out a key could reverse it.
            KeyFrame(clip, 0.12f, {{J::Pelvis, {0, 100, 0}}, {J::UpperArmLeft, {0, 0, -80}}, {J::UpperArmRight, {0, 0, 80}}});
            KeyFrame(clip, 0.25f, {{J::Pelvis, {-10, 200, 0}}, {J::UpperArmLeft, {0, 0, -95}},
                                   {J::UpperArmRight, {0, 0, 95}}, {J::ShinLeft, {40, 0, 0}}},
                     {0, -0.1f, 0});
            KeyFrame(clip, 0.4f, {{J::Pelvis, {-40, 290, 0}}, {J::ThighRight, {-30, 0, 0}}, {J::ShinRight, {40, 0, 0}},
                                  {J::UpperArmLeft, {0, 0, -100}}, {J::UpperArmRight, {0, 0, 100}}},
                     {0, -0.35f, 0});
            KeyFrame(clip, 0.58f, {{J::Pelvis, {-90, 340, 0}}, {J::ThighRight, {-20, 0, 0}}, {J::ShinRight, {30, 0, 0}},
                                   {J::UpperArmLeft, {0, 0, -110}}, {J::UpperArmRight, {0, 0, 70}},
                                   {J::Head, {0, 50, 0}}},
                     {0, -0.84f, 0});
            break;
        // Variant 6, and also whatever number has no case of its own.
        default:  // the legs give way and it crumples onto its right side
            // Thigh, shin and foot nearly cancel out, -50 + 95 - 40 = 5 degrees on the left, so
            // the soles stay almost flat while the knees give way.
            KeyFrame(clip, 0.2f, {{J::ThighLeft, {-50, 0, 0}}, {J::ThighRight, {-45, 0, 0}}, {J::ShinLeft, {95, 0, 0}},
                                  {J::ShinRight, {90, 0, 0}}, {J::FootLeft, {-40, 0, 0}}, {J::FootRight, {-40, 0, 0}},
                                  {J::Torso, {30, 0, 0}}, {J::Head, {30, 0, 0}},
                                  {J::UpperArmLeft, {-20, 0, -5}}, {J::UpperArmRight, {-20, 0, 5}}},
                     {0, -0.3f, 0});
            KeyFrame(clip, 0.45f, {{J::Pelvis, {20, 0, -30}}, {J::ThighLeft, {-70, 0, 0}}, {J::ThighRight, {-70, 0, 0}},
                                   {J::ShinLeft, {110, 0, 0}}, {J::ShinRight, {110, 0, 0}}, {J::Torso, {25, 0, 0}},
                                   {J::Head, {30, 0, 0}}, {J::UpperArmRight, {-30, 0, 30}}},
                     {0, -0.55f, 0});
            // The pelvis at z -90 lays the body towards +x, and the root moves 0.3 the same way,
            // with the drop of 0.79 that the other sideways falls use.
            KeyFrame(clip, 0.7f, {{J::Pelvis, {10, 0, -90}}, {J::ThighLeft, {-60, 0, 0}}, {J::ThighRight, {-50, 0, 0}},
                                  {J::ShinLeft, {80, 0, 0}}, {J::ShinRight, {70, 0, 0}}, {J::Torso, {20, 0, 0}},
                                  {J::Head, {0, 0, 20}}, {J::UpperArmLeft, {-50, 0, 0}},
                                  {J::UpperArmRight, {-80, 0, 30}}},
                     {0.3f, -0.79f, 0});
            break;
    }
}

/// A jump: crouch, spring up with the arms, tuck at the top, crouch on landing, stand.
void KeyJump(PoseClip& clip) {
    // The angles down each leg add up to zero, -60 + 100 - 40, which keeps the soles level in the
    // crouch. The landing pose keeps the same rule with -50 + 80 - 30, so change the three
    // together.
    KeyFrame(clip, 0, {{J::ThighLeft, {-60, 0, 0}}, {J::ThighRight, {-60, 0, 0}}, {J::ShinLeft, {100, 0, 0}},
                       {J::ShinRight, {100, 0, 0}}, {J::FootLeft, {-40, 0, 0}}, {J::FootRight, {-40, 0, 0}},
                       {J::Torso, {30, 0, 0}}, {J::UpperArmLeft, {45, 0, 0}}, {J::UpperArmRight, {45, 0, 0}}},
             {0, -0.25f, 0});
    // Legs nearly straight with the toes pointing down, and the arms thrown up past the head.
    KeyFrame(clip, 0.2f, {{J::ThighLeft, {8, 0, 0}}, {J::ThighRight, {8, 0, 0}}, {J::ShinLeft, {10, 0, 0}},
                          {J::ShinRight, {10, 0, 0}}, {J::FootLeft, {35, 0, 0}}, {J::FootRight, {35, 0, 0}},
                          {J::Torso, {-5, 0, 0}}, {J::UpperArmLeft, {-160, 0, -10}}, {J::UpperArmRight, {-160, 0, 10}}});
    // The root's 0.12 is only the lift of the tuck, relative to where the figure's owner is at
    // that moment.
    KeyFrame(clip, 0.5f, {{J::ThighLeft, {-80, 0, 0}}, {J::ThighRight, {-70, 0, 0}}, {J::ShinLeft, {110, 0, 0}},
                          {J::ShinRight, {100, 0, 0}}, {J::Torso, {15, 0, 0}}, {J::UpperArmLeft, {-90, 0, -20}},
                          {J::UpperArmRight, {-90, 0, 20}}, {J::ForearmLeft, {-30, 0, 0}},
                          {J::ForearmRight, {-30, 0, 0}}},
             {0, 0.12f, 0});
    KeyFrame(clip, 0.85f, {{J::ThighLeft, {-50, 0, 0}}, {J::ThighRight, {-50, 0, 0}}, {J::ShinLeft, {80, 0, 0}},
                           {J::ShinRight, {80, 0, 0}}, {J::FootLeft, {-30, 0, 0}}, {J::FootRight, {-30, 0, 0}},
                           {J::Torso, {25, 0, 0}}, {J::UpperArmLeft, {-40, 0, -30}}, {J::UpperArmRight, {-40, 0, 30}}},
             {0, -0.2f, 0});
    // An empty list puts every joint and the root back at rest, so the jump ends in a plain stand.
    KeyFrame(clip, 1, {});
}

/// Dropping off the bridge: arms reaching up and legs kicking as it tips back.
void KeyDrop(PoseClip& clip) {
    // Six poses, 0.2 apart, from 0 to 1. Each tips the pelvis 15 degrees further back, ending at
    // -75.
    for (int k = 0; k <= 5; ++k) {
        const float t = 0.2f * static_cast<float>(k);
        // Changes sign from one pose to the next, which makes the kicking: the arms alternate
        // between -125 and -175, always opposite each other, and the thighs swap between 30
        // forward and 30 back.
        const float flip = k % 2 == 0 ? 1.0f : -1.0f;
        KeyFrame(clip, t, {{J::Pelvis, {-15.0f * static_cast<float>(k), 0, 5 * flip}},
                           {J::UpperArmLeft, {-150 + 25 * flip, 0, -30}}, {J::UpperArmRight, {-150 - 25 * flip, 0, 30}},
                           {J::ForearmLeft, {-20, 0, 0}}, {J::ForearmRight, {-20, 0, 0}},
                           {J::ThighLeft, {-30 * flip, 0, -10}}, {J::ThighRight, {30 * flip, 0, 10}},
                           {J::ShinLeft, {40, 0, 0}}, {J::ShinRight, {60, 0, 0}}, {J::Head, {-20, 0, 0}}});
    }
}

/// A win: hopping on the spot, both arms pumping over the head.
void KeyWin(PoseClip& clip) {
    // The bottom of the hop: the leg angles cancel out, -30 + 55 - 25, so the feet are flat for
    // the push. The arms go up sideways, where 180 would be straight overhead, hence the mirrored
    // signs.
    KeyFrame(clip, 0, {{J::ThighLeft, {-30, 0, 0}}, {J::ThighRight, {-30, 0, 0}}, {J::ShinLeft, {55, 0, 0}},
                       {J::ShinRight, {55, 0, 0}}, {J::FootLeft, {-25, 0, 0}}, {J::FootRight, {-25, 0, 0}},
                       {J::Torso, {10, 0, 0}}, {J::UpperArmLeft, {0, 0, -135}}, {J::UpperArmRight, {0, 0, 135}},
                       {J::ForearmLeft, {0, 0, -50}}, {J::ForearmRight, {0, 0, 50}}},
             {0, -0.12f, 0});
    // The top of the hop, 0.32 up, with straight legs, pointed toes and the arms at their highest.
    KeyFrame(clip, 0.4f, {{J::FootLeft, {25, 0, 0}}, {J::FootRight, {25, 0, 0}}, {J::Torso, {-6, 0, 0}},
                          {J::Head, {-15, 0, 0}}, {J::UpperArmLeft, {0, 0, -168}}, {J::UpperArmRight, {0, 0, 168}}},
             {0, 0.32f, 0});
    // Coming down with the knees giving a little. From here the hop leads back to the crouch at 0.
    KeyFrame(clip, 0.7f, {{J::ThighLeft, {-20, 0, 0}}, {J::ThighRight, {-20, 0, 0}}, {J::ShinLeft, {35, 0, 0}},
                          {J::ShinRight, {35, 0, 0}}, {J::UpperArmLeft, {0, 0, -150}}, {J::UpperArmRight, {0, 0, 150}},
                          {J::ForearmLeft, {0, 0, -30}}, {J::ForearmRight, {0, 0, 30}}},
             {0, 0.02f, 0});
}

/// A brawl: fists up, punching left and right in turn, feet in a stride.
void KeyFight(PoseClip& clip) {
    // The left fist strikes at 0 and the right at 0.5, with both fists drawn in at 0.25 and 0.75.
    // Only the arms and the torso change sides; the left foot stays in front throughout.
    for (int half = 0; half < 2; ++half) {
        const bool left = half == 0;
        const J punch = left ? J::UpperArmLeft : J::UpperArmRight, guard = left ? J::UpperArmRight : J::UpperArmLeft;
        const J punchFore = left ? J::ForearmLeft : J::ForearmRight, guardFore = left ? J::ForearmRight : J::ForearmLeft;
        const float t = 0.5f * static_cast<float>(half);
        // Brings the punching shoulder forward, adding reach to the blow.
        const float twist = left ? 20.0f : -20.0f;
        // The punching arm is almost level and straight, -88 with an elbow of 5, while the
        // guarding elbow is folded by 115.
        KeyFrame(clip, t, {{punch, {-88, 0, 0}}, {punchFore, {-5, 0, 0}}, {guard, {-45, 0, 0}}, {guardFore, {-115, 0, 0}},
                           {J::Torso, {12, twist, 0}}, {J::ThighLeft, {-25, 0, 0}}, {J::ShinLeft, {25, 0, 0}},
                           {J::ThighRight, {18, 0, 0}}, {J::ShinRight, {30, 0, 0}}},
                 {0, -0.05f, 0});
        KeyFrame(clip, t + 0.25f, {{J::UpperArmLeft, {-50, 0, 0}}, {J::UpperArmRight, {-50, 0, 0}},
                                   {J::ForearmLeft, {-110, 0, 0}}, {J::ForearmRight, {-110, 0, 0}}, {J::Torso, {10, 0, 0}},
                                   {J::ThighLeft, {-20, 0, 0}}, {J::ShinLeft, {30, 0, 0}}, {J::ThighRight, {15, 0, 0}},
                                   {J::ShinRight, {35, 0, 0}}},
                 {0, 0.02f, 0});
    }
}

}  // namespace

void KeyFrame(PoseClip& clip, float time, std::initializer_list<JointTurn> turns, Vector3 root) {
    // Walks through the joints, not the list, so that the unlisted ones get a key too. Without it
    // they would have no key at this time, and the pose would depend on the neighbouring ones.
    for (int joint = 0; joint < kHumanJoints; ++joint) {
        Vector3 deg;
        // The search does not stop at a match, so if a joint is listed twice the later turn
        // counts.
        for (const JointTurn& turn : turns)
            if (static_cast<int>(turn.joint) == joint) deg = turn.deg;
        clip.Key(joint, time, deg);
    }
    // Written each time as well, so a pose that gives no root brings the figure back to its
    // owner's position.
    clip.KeyRoot(time, root);
}

std::shared_ptr<const engine::PoseLibrary> HumanClips() {
    // Built once, by the first caller; the language makes other threads wait until it is finished.
    // Everyone then shares the same library through a pointer to const, so one level cannot change
    // the clips of another.
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto clips = std::make_shared<engine::PoseLibrary>(kHumanJoints);
        // Each clip is keyed in the same statement that adds it, so no reference to a clip is held
        // while the next one is added.
        KeyIdle(clips->AddClip("Idle", true));
        // The same keys under a second name: a change to KeyIdle shows in both clips.
        KeyIdle(clips->AddClip("Stand", true));
        for (int k = 0; k < 6; ++k) KeyRun(clips->AddClip("Run" + std::to_string(k), true), kRuns[k]);
        KeyRun(clips->AddClip("Run", true), kRuns[0]);
        KeyStop(clips->AddClip("Stop", false));
        // The number becomes KeyDeath's variant, so "Dead2" falls to the left and "Dead3" to the
        // right.
        for (int k = 0; k < 7; ++k) KeyDeath(clips->AddClip("Dead" + std::to_string(k), false), k);
        KeyJump(clips->AddClip("Jump", false));
        KeyDrop(clips->AddClip("Die", false));
        KeyWin(clips->AddClip("Win", true));
        KeyFight(clips->AddClip("Fight", true));
        return clips;
    }();
    return library;
}

}  // namespace scenes
