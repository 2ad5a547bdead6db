/*
 * Lays out the loading screen and sets it moving: a heap of fruit with a mascot in it, a logo and
 * a progress bar. `BuildView` must run first, since it fills the handles that `PlayEntrance` and
 * `FillBar` go through. The heap table serves both the building and the entrance, so `_fruit` has
 * to keep the table's order, one node for each entry.
 */
#include <array>

#include "app/saves/global_save_data.hpp"
#include "ui/framework/theme/backdrop.hpp"
#include "ui/framework/theme/idle_motion.hpp"
#include "ui/framework/theme/progress_bar.hpp"
#include "ui/screens/loading/loading_window.hpp"

namespace od {
namespace {

using namespace theme;

/// Where a fruit comes to rest, from the middle of the heap's base.
struct HeapFruit {
    const char* sprite;
    const char* face;
    Vec2 at;
    float size;
    float degrees;
};

// An entry's place in the table also sets when it drops: the first starts at 0.25 s, the sixth at
// 0.25 + 5 * 0.2 = 1.25 s, landing at 2.1 s, inside the 3 s of `kLoadingDuration`.
constexpr std::array kHeap{
    HeapFruit{"pieces/fruit/10_watermelon", "faces/happy", {-315, 112}, 380, 8},
    HeapFruit{"pieces/fruit/05_orange", "faces/excited", {315, 88}, 320, -8},
    HeapFruit{"pieces/fruit/03_lemon", "faces/default_03", {-205, 22}, 215, -10},
    HeapFruit{"pieces/fruit/02_blueberry", "faces/default_02", {205, 10}, 185, 10},
    HeapFruit{"pieces/fruit/01_strawberry", "faces/happy", {400, 4}, 175, -14},
    HeapFruit{"pieces/fruit/00_cherry", "faces/default_00", {-395, -8}, 150, 14},
};

constexpr float kDropHeight = 1800;
constexpr float kDropSeconds = 0.85f;
constexpr float kFirstDropAt = 0.25f;
constexpr float kDropInterval = 0.2f;

}  // namespace

void LoadingWindow::BuildView() {
    Node& root = GetNode();
    AddBackdrop(root).SetDusk(GlobalSaveData::IsDarkModeEnabled);

    Node& title = AddBox(root, "title", {{}, {}, {0.5f, 0.68f}});
    AddSunburst(title, "sunburst", {}, 1250, kWhite);

    AddSurface(root, "stall", "theme/plank", {{0, 315}, {1000, 210}, anchor::kBottom});
    Node& heap = AddBox(root, "heap", {{0, 455}, {}, anchor::kBottom});
    for (const HeapFruit& fruit : kHeap) {
        // True just before the third fruit is added, which puts the mascot between the second and
        // the third among the heap's children. `PlayEntrance` uses `_mascot`, so the table needs
        // at least three entries.
        if (_fruit.size() == 2) {
            _mascot = AddBox(heap, "mascot", {{0, -70}, {}});
            Node& picture = AddPicture(*_mascot, "picture", "mascot/wave", {{}, {520, 520}}).GetNode();
            picture.SetPivot(anchor::kBottom).Add<Sway>(Sway::Settings{{}, 2.5f, 0.015f, 1.8f});
        }
        Node& body = AddPicture(heap, "fruit", fruit.sprite, {fruit.at, Vec2::All(fruit.size)}).GetNode();
        AddPicture(body, "face", fruit.face, {{}, Vec2::All(fruit.size)});
        _fruit.emplace_back(body.SetLocalRotation(fruit.degrees));
    }

    _logo = AddBox(root, "logo", {{}, {}, title.AnchorMin()});
    AddPicture(*_logo, "picture", "brand/logo", {{}, {960, 448}}).GetNode().Add<Sway>(Sway::Settings{{0, 10}, 0.8f});

    _bar = AddProgressBar(root, "loadingBar", {{0, 312}, {800, 92}, anchor::kBottom}, "theme/bar_fill_gold");
    _bar->Label().SetTerm("Loading/Loading");
    Node& maker = AddStrip(root, "maker", "theme/pill", {{0, 104}, {380, 108}, anchor::kBottom}).GetNode();
    AddPicture(maker, "mark", "brand/maker", {{0, 2}, {270, 71}});
}

void LoadingWindow::PlayEntrance() {
    _bar->SetFill(0);
    Tweener tweens = Tweens();
    tweens.Scale(_logo->SetLocalScale(0.6f), 1.0f, 0.55f).Ease(Ease::OutBack);
    tweens.Scale(_mascot->SetLocalScale(0.0f), 1.0f, 0.45f).Ease(Ease::OutBack).Delay(0.15f);
    for (std::size_t index = 0; index < kHeap.size(); ++index) {
        // The start is worked out from the table and not from where the fruit is now, so a replay
        // drops it from the same height again.
        const Vec2 rest = kHeap[index].at;
        tweens
            .AnchoredMoveY(_fruit[index]->SetAnchoredPosition(rest + Vec2(0, kDropHeight + Canvas::Size().y / 4)),
                           rest.y, kDropSeconds)
            .Ease(Ease::OutBounce)
            .Delay(kFirstDropAt + kDropInterval * static_cast<float>(index));
    }
}

void LoadingWindow::FillBar(float fill, float seconds) {
    // Only one tween may drive the bar, so the last one is killed before its handle is replaced.
    _filling.Kill();
    _filling = Tweens().Property(*_bar, &ProgressBar::Fill, &ProgressBar::SetFill, fill, seconds).Ease(Ease::InOutSine);
}

}  // namespace od
