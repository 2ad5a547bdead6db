/*
 * Declares a popup whose widgets are built once and refilled from the selected bundle at each
 * opening.
 */
#pragma once

#include <vector>

#include "features/store/store_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class BadgeArea;
class IAPPriceButton;
class StoreRewardItemWidget;
class Text;
struct BundleProductData;

/// Presents one bundle of the store's display list; without one it closes at once.
class StoreBundlePopup final : public PopupBase<StoreBundlePopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void ShowBundle();
    void ShowPrice();
    void ReportOpening() const;
    void OnBuyClicked();

    // Created in BuildView; their number caps how many rewards are shown.
    std::vector<Handle<StoreRewardItemWidget>> _rewardItemWidgets;
    Handle<Text> _titleTextLoc;
    Handle<Text> _descriptionTextLoc;
    Handle<Node> _picture;
    Handle<IAPPriceButton> _buyButton;
    Handle<BadgeArea> _badgeArea;
    Handle<Text> _discountPriceText;
    // Not owned. Null before the first opening, or when the queue index yields no bundle.
    const BundleProductData* _bundle = nullptr;
    // Concerns the current opening; On_UIOpen clears it.
    bool _purchaseSuccess = false;
};

}  // namespace od
