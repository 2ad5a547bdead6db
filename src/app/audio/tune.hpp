#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace od {

OD_ENUM(NoteEnum, A, B, C, D, E, F, G);
OD_ENUM(ModifierEnum, None, Flat, Sharp);
OD_ENUM(OctaveEnum, Zero, One, Two);
OD_ENUM(ScaleType, Major, Minor, MajorPentatonic, MinorPentatonic, MajorHarmonic, MinorHarmonic, Chromatic,
        TenStepScale);
enum class ButtonClickType { None, ButtonClick, ButtonUnClick, LockedButtonClick };

struct Note {
    NoteEnum note = NoteEnum::A;
    ModifierEnum modifier = ModifierEnum::None;
    OctaveEnum octave = OctaveEnum::Zero;

    /// "CSharpOne".
    std::string ToString() const { return EnumName(note) + EnumName(modifier) + EnumName(octave); }
};

struct NoteSheet {
    std::vector<Note> noteList;
};

/// A pitch is a factor on a source's speed.
namespace AudioUtils {

float SemitonesToPitch(double semitones);
/// The C of octave one is 1.
float NoteToPitch(Note note);
/// Any other letter is A.
NoteEnum NoteCharToEnum(char letter);
ModifierEnum ModiferCharToEnum(char letter);
std::string_view ModifierEnumToChar(ModifierEnum modifier);
ButtonClickType GetButtonClickTypeFromButtonID(std::string_view id);

}  // namespace AudioUtils

/// Pitches for playing a tune or a scale with one clip.
class TuneManager final : public Component, public Singleton<TuneManager> {
public:
    /// One semitone.
    static constexpr double BaseFreq = 1.05946;
    static constexpr float HalfStep = 0.08f;

    explicit TuneManager(NoteSheet noteSheet = {}) : _notes(std::move(noteSheet.noteList)) {}

    /// Its steps in whole tones.
    static std::span<const float> GetScale(ScaleType type);
    /// Step 1 is the root, at pitch 1; the scale repeats upwards.
    static float GetPitchOnScale(ScaleType type, int step);
    /// The sheet's notes repeat. An empty sheet plays at pitch 1.
    float GetPitch(int step) const;

    bool isScaleMode = true;
    float pitchShift = 0;

private:
    std::vector<Note> _notes;
};

}  // namespace od
