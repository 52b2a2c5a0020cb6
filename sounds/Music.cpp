// The levels' music: a short loop each, a bass, an arpeggio and light drums over four bars.
#include <cmath>

#include "sounds/Recipes.h"

namespace sounds::recipes {

using namespace synth;

namespace {

/// How one level's loop goes.
struct Style {
    double beatsPerMinute;
    double rootSemitone;   // of the first chord, from A4
    int chords[4];         // the four bars' chord roots, semitones above the root
    bool minor;
    double arpDecaySec;    // short: a pluck; long: a bell
    double arpLevel, bassLevel, kickLevel, hatLevel;
};

constexpr Style kStyles[] = {
    {104, -9, {0, 5, 3, 7}, true, 0.18, 0.5, 0.6, 0.5, 0.15},     // red light: a playground, uneasy
    {84, -10, {0, 1, 0, -2}, true, 0.35, 0.35, 0.7, 0.3, 0.25},   // honeycomb: held breath, a ticking
    {120, -7, {0, 0, 3, 5}, true, 0.12, 0.45, 0.8, 0.8, 0.3},     // tug of war: a drive
    {92, -5, {0, 5, 7, 5}, false, 0.25, 0.55, 0.5, 0.35, 0.12},   // marbles: gentle, a marimba
    {96, -8, {0, 8, 5, 7}, true, 0.5, 0.4, 0.55, 0.45, 0.2},      // glass bridge: high and cold
    {128, -3, {0, 7, 9, 5}, false, 0.14, 0.5, 0.6, 0.7, 0.3},     // crowd runner: bright and quick
};

double Kick(double t) { return std::sin(kTwoPi * (55 + 90 * std::exp(-t * 30)) * t) * std::exp(-t / 0.12); }

}  // namespace

Buffer Music(int style) {
    const Style& s = kStyles[static_cast<size_t>(style) % std::size(kStyles)];
    const double beatSec = 60.0 / s.beatsPerMinute;
    const int beats = 16;
    Buffer buffer(SamplesIn(beats * beatSec), 0.0f);
    const int third = s.minor ? 3 : 4;
    const int arpSteps[] = {0, third, 7, 12, 7, third, 0, 7};
    Noise noise(31337 + static_cast<std::uint32_t>(style));
    for (int bar = 0; bar < 4; ++bar) {
        const double chord = s.rootSemitone + s.chords[bar];
        const double barSec = bar * 4 * beatSec;
        // The bass: the chord's root an octave and a half down, on every beat, softly plucked.
        for (int beat = 0; beat < 4; ++beat) {
            const double hz = NoteHz(chord - 24);
            AddWrapped(buffer, barSec + beat * beatSec, beatSec, [&](double t) {
                double envelope = std::min(1.0, t / 0.01) * std::exp(-t / (0.6 * beatSec)) *
                                  std::min(1.0, (beatSec - t) / 0.02);
                return s.bassLevel * envelope * (std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2 * hz * t));
            });
        }
        // The arpeggio: eighth notes up and down the chord.
        for (int step = 0; step < 8; ++step) {
            const double hz = NoteHz(chord + arpSteps[step]);
            const double lengthSec = s.arpDecaySec * 5;
            AddWrapped(buffer, barSec + step * beatSec / 2, lengthSec, [&](double t) {
                double envelope = std::min(1.0, t / 0.004) * std::exp(-t / s.arpDecaySec) *
                                  std::min(1.0, (lengthSec - t) / 0.02);
                return s.arpLevel * envelope * (std::sin(kTwoPi * hz * t) + 0.2 * std::sin(kTwoPi * 3 * hz * t));
            });
        }
        // The drums: a kick on one and three, a hat between the beats.
        for (int beat = 0; beat < 4; beat += 2)
            AddWrapped(buffer, barSec + beat * beatSec, 0.5, [&](double t) { return s.kickLevel * Kick(t); });
        for (int beat = 0; beat < 4; ++beat) {
            AddWrapped(buffer, barSec + (beat + 0.5) * beatSec, 0.06, [&](double t) {
                // A fresh sliver of noise through a crude high-pass (the difference of two draws).
                float a = noise.Next(), b = noise.Next();
                return s.hatLevel * 0.5 * (a - b) * std::exp(-t / 0.012) * std::min(1.0, (0.06 - t) / 0.01);
            });
        }
    }
    return buffer;
}

}  // namespace sounds::recipes
