/*
 * Fills a page of tiles from the save and runs the random unlock. A draw saves the unlock first,
 * then plays a routine that hops a mark among the locked tiles, blinks it on the winner and lifts
 * the padlock. Until that last step the winner's tile still counts as locked, although the save
 * already has it unlocked. Locked tiles are found from the tiles' own state, so SetupButtons has
 * to run before a draw.
 */
#include "features/skin_shop/shop_skin_page.hpp"

#include "app/haptics/haptic_helper.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/image.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {
namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinkLoops = 7;
constexpr float kPauseBeforeUnlock = 0.15f;

}  // namespace

void ShopSkinSelectionButton::OnCreate() {
    BuildView();
    CustomButton::OnCreate();
    SetRandomMark(false);
}

void ShopSkinSelectionButton::Setup(const GamePieceDataContainer& set) {
    _containerId = set.id;
    _icon->SetSprite(ShopSettings::Get().ShownSprite(set));
    SetLockedState(!ShopSaveData::IsUnlocked(set.id));
}

void ShopSkinSelectionButton::SetLockedState(bool locked) {
    // AcceptsPress reads this flag, so the tile takes presses from the moment its padlock goes.
    _isLocked = locked;
    _lockedIndicator->SetActive(locked);
    _icon->GetNode().SetActive(!locked);
}

void ShopSkinSelectionButton::SetSelected(bool selected) {
    _selectedIndicator->SetActive(selected);
}

void ShopSkinSelectionButton::SetRandomMark(bool on) {
    // Alpha and not SetActive, as the unlock animation fades this same image.
    _randomSelectedIndicator->SetAlpha(on ? 1 : 0);
}

Tween ShopSkinSelectionButton::PlayUnlockAnimation() {
    // A single locked set gets no hops, so the mark may still be dark here and the fade would have
    // nothing to show.
    SetRandomMark(true);
    return Tweens()
        .Fade(*_randomSelectedIndicator, 0, kBlinkSeconds)
        .Ease(Ease::Linear)
        .Loops(kBlinkLoops, LoopType::Yoyo);
}

void ShopSkinPage::OnCreate() {
    BuildView();
    for (const auto& button : _skinButtons) {
        Listen(button->OnClick, [this, button] { SkinSelected.Raise(button->ContainerId()); });
    }
}

void ShopSkinPage::SetupButtons(std::span<const GamePieceDataContainer* const> sets) {
    for (std::size_t i = 0; i < _skinButtons.size(); ++i) {
        // A hidden tile keeps the id and lock state of the set it showed last, which is why
        // LockedButtons also checks that a tile is active.
        _skinButtons[i]->GetNode().SetActive(i < sets.size());
        if (i < sets.size()) _skinButtons[i]->Setup(*sets[i]);
    }
    ShowSelected(*ShopSaveData::currentSkinId);
}

void ShopSkinPage::ShowSelected(const std::string& setId) {
    for (const auto& button : _skinButtons) button->SetSelected(button->ContainerId() == setId);
}

void ShopSkinPage::PlaceX(float x) {
    GetNode().SetAnchoredPosition({x, 0});
}

void ShopSkinPage::SetInteractable(bool interactable) {
    for (const auto& button : _skinButtons) button->SetInteractable(interactable);
}

std::vector<ShopSkinSelectionButton*> ShopSkinPage::LockedButtons() const {
    std::vector<ShopSkinSelectionButton*> locked;
    for (const auto& button : _skinButtons) {
        if (button->GetNode().IsActiveSelf() && button->IsLocked()) locked.push_back(button.Get());
    }
    return locked;
}

void ShopSkinPage::SelectRandomSet(Action callback) {
    // Nothing is unlocked in this case, and the callback runs before the method returns.
    if (GetLockedItemCount() == 0) return callback();
    const std::vector<ShopSkinSelectionButton*> locked = LockedButtons();
    std::vector<ShopSkinSelectionButton*> hops = PlanHops(locked);
    // Taken before the hops are moved into the routine. The mark has to end on the set that is
    // saved, hence the last hop.
    ShopSkinSelectionButton* winner = hops.empty() ? locked.front() : hops.back();
    // The ticket or the advert was paid for in this frame, so the set is the player's from now on: the hops only show
    // which one it is.
    ShopSaveData::Unlock(winner->ContainerId());
    _hopping.Start(HopRoutine(std::move(hops), winner, std::move(callback)));
}

std::vector<ShopSkinSelectionButton*> ShopSkinPage::PlanHops(std::vector<ShopSkinSelectionButton*> pool) {
    // A lone tile would leave the pool empty after the first pick, with nothing to hop to next.
    const int hopCount = pool.size() > 1 ? ShopSettings::Get().randomHopCount : 0;
    std::vector<ShopSkinSelectionButton*> hops;
    for (ShopSkinSelectionButton* lit = nullptr; std::ssize(hops) < hopCount;) {
        // The lit button is out of the pool, so that every hop moves.
        ShopSkinSelectionButton* previous = std::exchange(lit, Rng().Pick(pool));
        std::erase(pool, lit);
        // Put back after the pick, so it can be lit again but not twice in a row. From A, B and C:
        // lighting B leaves A and C; lighting C next leaves A, and B returns.
        if (previous) pool.push_back(previous);
        hops.push_back(lit);
    }
    return hops;
}

// The arguments are taken by value so that they live in the coroutine across its waits.
Routine ShopSkinPage::HopRoutine(std::vector<ShopSkinSelectionButton*> hops, ShopSkinSelectionButton* winner,
                                 Action callback) {
    const ShopSettings& settings = ShopSettings::Get();
    for (std::size_t hop = 0; hop < hops.size(); ++hop) {
        if (hop > 0) hops[hop - 1]->SetRandomMark(false);
        hops[hop]->SetRandomMark(true);
        HapticHelper::Play(HapticType::LightImpact);
        // Four hops read the curve at 0, 0.25, 0.5 and 0.75; the position never reaches 1.
        co_await Seconds(settings.hopSpeedCurve.Evaluate(static_cast<float>(hop) / static_cast<float>(hops.size())));
    }

    // The last hop's mark was left on, and that tile is the winner, so the blinking follows on
    // from it.
    const Tween blinking = winner->PlayUnlockAnimation();
    co_await Until([&blinking] { return !blinking.IsActive(); });
    co_await Seconds(kPauseBeforeUnlock);
    // The tile changes before the signal and the callback, so a locked count taken in either no
    // longer includes it.
    winner->SetLockedState(false);
    winner->SetRandomMark(false);
    Send<OpenNewPieceContainer>(winner->ContainerId());
    HapticHelper::Play(HapticType::Warning);
    callback();
}

}  // namespace od
