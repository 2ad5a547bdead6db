#pragma once

#include <string>

#include "ui/framework/screens/popup_base.hpp"

namespace od {

class ShopSelectionPanel;
class SkipItWidget;
class Text;

/// Every piece of one set, on a circle around the set's name.
class ShopPreviewPanel final : public Component {
public:
    void ChangePreviews(const std::string& setId);
    void OnCreate() override;

private:
    Handle<Node> _circle;
    Handle<Text> _nameText;
};

/// The skin shop: a tap chooses an unlocked piece set; a ticket or an advert unlocks one of the page at random.
class ShopPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void OnCloseClicked() override;
    void SetButtonsInteractable(bool interactable);
    void PerformRewardedButtonCheck();
    void UnlockRandomSet();

    Handle<ShopPreviewPanel> _previewPanel;
    Handle<ShopSelectionPanel> _selectionPanel;
    Handle<CustomButton> _resumeButton;
    Handle<SkipItWidget> _skipItWidget;
};

}  // namespace od
