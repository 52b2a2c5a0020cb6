// Recipes: how each of the game's sounds is made, as samples at synth::kSampleRateHz, before the
// bank finishes them (no DC, soft edges, their level).
#pragma once

#include "sounds/Synth.h"

namespace sounds::recipes {

// Every level.
synth::Buffer Click();
synth::Buffer WinStinger();
synth::Buffer LoseStinger();
// Red light.
synth::Buffer DollSong();
synth::Buffer Gunshot();
// Honeycomb.
synth::Buffer Crack();
synth::Buffer CandyBreak();
synth::Buffer NeedleScrape();  // a loop
// Tug of war.
synth::Buffer RopeStrain();  // a loop
synth::Buffer RopeCreak();
synth::Buffer TeamCheer();
// Marbles.
synth::Buffer MarbleClack();
synth::Buffer MarbleRoll();  // a loop
synth::Buffer HandOpen();
// Glass bridge.
synth::Buffer GlassCrack();
synth::Buffer GlassShatter();
synth::Buffer Jump();
synth::Buffer Land();
// Crowd runner.
synth::Buffer GatePopUp();
synth::Buffer GatePopDown();
synth::Buffer CountTick();
synth::Buffer Punch();

/// A level's music loop: `style` 0 to 5, one per level.
synth::Buffer Music(int style);

}  // namespace sounds::recipes
