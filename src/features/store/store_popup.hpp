#pragma once

#include "features/store/store_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class StoreFront;
class Text;

/// The store over the whole window. Opened for an amount that the player lacks, it closes once they have it.
class StorePopup final : public PopupBase<StorePopupProps> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;
    void On_UIClose() override;

    Handle<StoreFront> _front;
};

/// The store on the menu's left page, or a shut stall while the store is switched off.
class StorePage final : public Component {
public:
    void OnCreate() override;

private:
    void ShowClosedStall();
};

/// Confirms a real-money product; the popups beneath go on when it closes.
class PurchaseCompletedPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<CustomButton> _continueButton;
};

/// For an offer's popup whose product was just taken. One that the menu's queue opened holds up the purchase-completed
/// popup, which waits in that queue, and so must not wait for it in turn.
void CloseUnlessConfirmationIsUp(WindowController& offer);

/// Says how much gold is missing, and leads to the store.
class StoreNeedGoldPopup final : public PopupBase<StoreNeedGoldPopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void OnPropertiesSet() override;

    Handle<Text> _descriptionText;
    Handle<CustomButton> _storeButton;
};

}  // namespace od
