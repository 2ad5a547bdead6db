#pragma once

#include "engine/core/enum_names.hpp"

namespace od {

/// The keys of `assets/data/audio.json`.
OD_ENUM(AudioEnum, None = 0, Click = 1, Unclick = 2, Merge = 3, PopAfterRevive = 4, Fail = 5, Combo2 = 6, Combo3 = 7,
        Combo4 = 8, Combo5 = 9, Combo6 = 10, LockBreak = 11);

/// Plays an effect on the audio manager's sound controller; nothing in a scene without one.
void PlaySound(AudioEnum key);
/// One of the coin sounds, likewise.
void PlaySingleGoldSound();

}  // namespace od
