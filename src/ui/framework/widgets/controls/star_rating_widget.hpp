#pragma once

#include <vector>

#include "ui/framework/controls/custom_toggles.hpp"

namespace od {

/// Five stars, "star1" to "star5", across its node. Tapping the last lit one puts them all out.
class StarRatingWidget final : public Component {
public:
    void Reset();
    void OnCreate() override;

    Event<> OnRatingAnimStart;
    /// Half a second after the last star has popped in.
    Event<> OnRatingAnimFinish;
    /// 1 to 5, or -1 for none.
    Event<int> OnRatingChanged;

private:
    void OnStarTapped(int index);
    void LightUpTo(int index);
    void PopIn(int first, int last);

    std::vector<Handle<CustomToggle>> _stars;
    int _currentIndex = -1;
};

}  // namespace od
