#include "scenes/red_light/DollSong.h"

#include <cmath>

namespace scenes {

namespace {

constexpr int kSampleRateHz = 22050;
constexpr double kTwoPi = 6.283185307179586;

/// One note of the tune: semitones above A4, start and length in seconds.
struct Note {
    int semitone;
    double startSec;
    double lengthSec;
};

// Ten syllables, the last two held, then a breath before the doll turns.
constexpr Note kTune[] = {
    {3, 0.00, 0.40}, {3, 0.40, 0.40}, {8, 0.80, 0.40}, {8, 1.20, 0.40}, {10, 1.60, 0.40},
    {8, 2.00, 0.40}, {5, 2.40, 0.40}, {3, 2.80, 0.40}, {5, 3.20, 0.60}, {3, 3.80, 0.90},
};

double NoteSample(const Note& note, double t) {
    double local = t - note.startSec;
    if (local < 0 || local >= note.lengthSec + 0.25) return 0;
    double hz = 440.0 * std::exp2(note.semitone / 12.0);
    // Music box: a quick attack, an exponential decay, a little of the octave above.
    double envelope = std::min(1.0, local / 0.01) * std::exp(-3.5 * local);
    double tone = std::sin(kTwoPi * hz * local) + 0.3 * std::sin(kTwoPi * 2 * hz * local);
    return 0.35 * envelope * tone;
}

}  // namespace

std::shared_ptr<engine::AudioClip> DollSong() {
    // Generated once per process: the samples never change, and every load of the level shares them.
    static const std::shared_ptr<engine::AudioClip> song =
        engine::AudioClip::Generate("DollSong", kDollSongSec, kSampleRateHz, [](float t) {
            double sample = 0;
            for (const Note& note : kTune) sample += NoteSample(note, t);
            return static_cast<float>(sample);
        });
    return song;
}

}  // namespace scenes
