#pragma once

#include "sdk/core/save/save_notices.hpp"
#include "ui/screens/common/animated_info_popup.hpp"

namespace od {

class Text;

struct SaveNoticePopupProperties : WindowProperties {
    explicit SaveNoticePopupProperties(sdk::SaveNotice notice = {sdk::SaveTrouble::NotKept, {}})
        : notice(std::move(notice)) {}

    sdk::SaveNotice notice;
};

/// Tells the player that progress is not being kept, or where a save that could not be read was set aside, and lets
/// them play on.
class SaveNoticePopup final : public AnimatedInfoPopup<SaveNoticePopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void OnPropertiesSet() override;

    Handle<Text> _titleText;
    Handle<Node> _notKeptPicture, _setAsidePicture;
    Handle<Text> _messageText;
    Handle<Node> _fileBox;
    Handle<Text> _fileText;
    Handle<CustomButton> _continueButton;
};

}  // namespace od
