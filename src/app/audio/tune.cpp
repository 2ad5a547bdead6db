/*
 * Converts notes and scale steps into playback speed factors. Both routes first work out a
 * distance in semitones and then raise the semitone ratio to that power. A tune takes its
 * distances from the note sheet, a scale from a table of intervals, and both repeat when the step
 * runs past their end.
 */
#include "app/audio/tune.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/core/strings.hpp"

namespace od {

float AudioUtils::SemitonesToPitch(double semitones) {
    return static_cast<float>(std::pow(TuneManager::BaseFreq, semitones));
}

float AudioUtils::NoteToPitch(Note note) {
    // Indexed by NoteEnum, which begins at A, so the values for A and B come before the 0 of C.
    // The modifier table likewise follows the order None, Flat, Sharp.
    constexpr std::array kSemitonesAboveC{9, 11, 0, 2, 4, 5, 7};
    constexpr std::array kModifierSemitones{0, -1, 1};
    constexpr int kOctaveSemitones = 12;
    // Octave One adds nothing. A sharp in octave Zero gives 9 + 1 - 12 = -2 semitones, a pitch of
    // about 0.89.
    return SemitonesToPitch(kSemitonesAboveC.at(static_cast<std::size_t>(note.note)) +
                            kModifierSemitones.at(static_cast<std::size_t>(note.modifier)) +
                            (static_cast<int>(note.octave) - 1) * kOctaveSemitones);
}

NoteEnum AudioUtils::NoteCharToEnum(char letter) {
    return EnumFromName<NoteEnum>(ToUpper({&letter, 1})).value_or(NoteEnum::A);
}

ModifierEnum AudioUtils::ModiferCharToEnum(char letter) {
    if (letter == 'F' || letter == 'f') return ModifierEnum::Flat;
    return letter == 'S' || letter == 's' ? ModifierEnum::Sharp : ModifierEnum::None;
}

std::string_view AudioUtils::ModifierEnumToChar(ModifierEnum modifier) {
    if (modifier == ModifierEnum::Flat) return "f";
    return modifier == ModifierEnum::Sharp ? "s" : "-";
}

ButtonClickType AudioUtils::GetButtonClickTypeFromButtonID(std::string_view id) {
    if (id == "1") return ButtonClickType::ButtonClick;
    if (id == "2") return ButtonClickType::ButtonUnClick;
    return id == "3" ? ButtonClickType::LockedButtonClick : ButtonClickType::None;
}

std::span<const float> TuneManager::GetScale(ScaleType type) {
    // Intervals are in whole tones. Each scale adds up to 6, one octave, except TenStepScale,
    // which adds up to 12 and so repeats two octaves higher. The map is static because the
    // returned span points into it.
    static const std::map<ScaleType, std::vector<float>> scales{
        {ScaleType::Major, {1, 1, 0.5, 1, 1, 1, 0.5}},
        {ScaleType::Minor, {1, 0.5, 1, 1, 0.5, 1, 1}},
        {ScaleType::MajorPentatonic, {1, 1, 1.5, 1, 1.5}},
        {ScaleType::MinorPentatonic, {1.5, 1, 1, 1.5, 1}},
        {ScaleType::MajorHarmonic, {1, 1, 0.5, 1, 0.5, 1.5, 0.5}},
        {ScaleType::MinorHarmonic, {1, 0.5, 1, 1, 0.5, 1.5, 0.5}},
        {ScaleType::Chromatic, std::vector<float>(12, 0.5)},
        {ScaleType::TenStepScale, {1, 2.5, 1, 1.5, 1, 1, 0.5, 1, 1, 1.5}}};
    return scales.at(type);
}

float TuneManager::GetPitchOnScale(ScaleType type, int step) {
    const std::span<const float> scale = GetScale(type);
    const auto sumOfFirst = [&](std::ptrdiff_t count) {
        return std::accumulate(scale.begin(), scale.begin() + count, 0.0);
    };
    const std::ptrdiff_t count = std::ssize(scale);
    const std::ptrdiff_t above = std::ptrdiff_t{step} - 1;
    const std::ptrdiff_t octaves = above / count;
    // For Major and step 9, above is 8: one full pass of 6 whole tones plus the first interval of
    // 1 makes 7, or 14 semitones, a pitch of about 2.24. The clamp keeps a step below 1 from
    // summing to a point before the scale begins.
    const double wholeTones =
        sumOfFirst(std::max<std::ptrdiff_t>(above % count, 0)) + static_cast<double>(octaves) * sumOfFirst(count);
    return AudioUtils::SemitonesToPitch(2 * wholeTones);
}

float TuneManager::GetPitch(int step) const {
    if (_notes.empty()) return 1 + pitchShift;
    const std::ptrdiff_t count = std::ssize(_notes);
    // Steps count from 0 here, and the second remainder handles negative ones: with 5 notes, step
    // -1 gives -1, then 4, the last note. The shift is added to the finished factor, not to the
    // semitones.
    return AudioUtils::NoteToPitch(_notes[static_cast<std::size_t>((step % count + count) % count)]) + pitchShift;
}

}  // namespace od
