#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "ui/framework/screens/window_controller.hpp"

namespace od {

namespace theme {
class ProgressBar;
}

/// The first screen. It sends `LoadingFinished` once it has been up for its time, consent is settled, the remote values
/// have come or have had their extra time, and the assets are in memory (`AssetFiles`), which it has read meanwhile.
class LoadingWindow final : public AWindowController<> {
public:
    static constexpr float kLoadingDuration = 3;
    static constexpr float kExtendedDuration = 3;

    void OnCreate() override;

private:
    void On_UIOpen() override;
    void WhileHiding() override;
    Routine WaitForLoading();
    Routine OpenFallbackFonts();

    void BuildView();
    void PlayEntrance();
    void FillBar(float fill, float seconds);

    Handle<Node> _logo;
    Handle<Node> _mascot;
    std::vector<Handle<Node>> _fruit;
    Handle<theme::ProgressBar> _bar;
    Tween _filling;
    RoutineHandle _waiting;
    RoutineHandle _openingFonts;
};

}  // namespace od
