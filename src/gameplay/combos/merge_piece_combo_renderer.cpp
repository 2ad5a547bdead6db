/*
 * Shows the running count of a merge combo and ends a chain with a word of praise if it was long
 * enough. UpdateRenderer prepares a count text and plays its sound, SetInitialPosition then places
 * it and lets it rise, and ChangeColor fades it. When that fade completes, the text goes to the
 * idle list, from which a later count takes it again. Interrupt closes the renderer at once after
 * a short chain, or leaves it playing until the praise has gone.
 */
#include "gameplay/combos/merge_piece_combo_renderer.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/combos/combo_manager.hpp"
#include "gameplay/combos/combo_texts.hpp"

namespace od {
namespace {

constexpr float kEaseSeconds = 1.2f;
constexpr Ease kEase = Ease::OutCubic;
constexpr float kRiseHeight = 1.5f;
constexpr Vec2 kPraiseInViewport{0.5f, 0.725f};

struct Praise {
    const char* term;
    Color color;
};
constexpr std::array kPraises{
    Praise{"Combo/Nice", Color::Hex(0x7FE04A)},       Praise{"Combo/Great", Color::Hex(0x55C4FF)},
    Praise{"Combo/Awesome", Color::Hex(0xFFD23B)},    Praise{"Combo/Amazing", Color::Hex(0xFF9A2B)},
    Praise{"Combo/Incredible", Color::Hex(0xFF7BAC)}, Praise{"Combo/Unbelievable", Color::Hex(0xCB8BFF)}};

}  // namespace

MergePieceComboRenderer::MergePieceComboRenderer(Camera& camera) : _camera(camera) {}

void MergePieceComboRenderer::OnCreate() {
    GetNode().SetLayer(board_layer::kEffects);
    _comboCongratsText = GetNode().AddChild("Praise").Add<ComboCongratsText>();
}

ComboText& MergePieceComboRenderer::TakeText() {
    if (_idleTexts.empty()) return GetNode().AddChild("Count").Add<ComboText>();
    ComboText& text = *_idleTexts.back();
    _idleTexts.pop_back();
    return text;
}

void MergePieceComboRenderer::UpdateRenderer(int currentCombo) {
    if (!_currentComboText) _currentComboText = TakeText();  // one still showing carries the new count
    _currentComboText->SetCombo(currentCombo);
    // The clamp keeps the index inside the array: a count of 1 plays the first sound, 5 the fifth,
    // and 9 the fifth again.
    PlaySound(kComboSounds[std::clamp<std::ptrdiff_t>(currentCombo, 1, std::ssize(kComboSounds)) - 1]);
}

void MergePieceComboRenderer::SetInitialPosition(Vec2 point) {
    if (!_currentComboText) return;
    // Within the box: at a wall a large count would stand over the frame, or past the edge of the screen.
    const float reach = std::max(board_layout::kLevelRect.size.x - _currentComboText->Width(), 0.0f) / 2;
    const float middle = GetNode().Position().x;
    // In a level 6 wide, a text 2 wide has a reach of 2, so a merge 2.5 right of the middle is
    // shown at 2. A text wider than the level has a reach of 0 and is centred.
    point.x = std::clamp(point.x, middle - reach, middle + reach);
    _currentComboText->RiseFrom(point, kRiseHeight, kEaseSeconds, kEase);
}

void MergePieceComboRenderer::ChangeColor(Color color) {
    if (!_currentComboText) return;
    _currentComboText->ChangeColor(color, kEaseSeconds, [this, text = _currentComboText] {
        _idleTexts.push_back(text);
        // With no current text, the next UpdateRenderer takes one from the idle list.
        if (_currentComboText == text) _currentComboText = nullptr;
    });
}

void MergePieceComboRenderer::Interrupt(int currentCombo) {
    // The first merge of a chain is not counted, hence the 1: with a minimum of 5, three counted
    // merges make 4 and close at once, while four make 5 and earn praise.
    if (currentCombo + 1 < ComboSystemRemoteSettings::MinimumComboForTextFeedback) {
        Close();
        return;
    }
    const Praise& praise = Rng().Pick(kPraises);
    _comboCongratsText->SetText(praise.term, praise.color, _camera->ViewportToWorld(kPraiseInViewport), kEaseSeconds,
                                kEase, [this] { Close(); });
}

}  // namespace od
