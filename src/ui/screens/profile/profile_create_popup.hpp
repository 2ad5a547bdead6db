#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class Image;
class InputField;
class Text;

/// Lets the player choose the name and avatar that the leaderboard shows.
class ProfileCreatePopup final : public PopupBase<> {
public:
    enum class WarningType { Empty, Size, Taken };

    void OnCreate() override;
    void ToggleWarningText(WarningType type);

private:
    void BuildView();
    void On_UIOpen() override;
    /// Any index; it wraps round.
    void ShowAvatar(int index);
    void SwapAvatar(int step);
    void OnNameChanged(const std::string& typed);

    Handle<Image> _avatarImage;
    Handle<CustomButton> _leftButton;
    Handle<CustomButton> _rightButton;
    Handle<CustomButton> _submitButton;
    Handle<InputField> _nameInput;
    Handle<Text> _directiveText;
    Tween _avatarSwapSequence;
    int _index = 0;
};

}  // namespace od
