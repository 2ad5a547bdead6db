#pragma once

#include <string>
#include <vector>

#include "features/skin_shop/shop_skin_page.hpp"

namespace od {

/// The pages of piece sets with their arrows and dots. Two page objects take turns at showing them.
class ShopSelectionPanel final : public Component {
public:
    /// In the order to show them.
    void Prepare(std::vector<const GamePieceDataContainer*> sets);
    /// The page of the set in play.
    void ShowInitialPage();
    int GetActivePageLockedItemCount() const { return _activePage->GetLockedItemCount(); }
    void SelectRandomSetFromActivePage(Action callback);

    /// With the set's id.
    Event<std::string> SkinSelected;
    Event<> PageSwitchStarted;
    Event<> PageSwitchFinished;

    void OnCreate() override;

private:
    void BuildView();
    void AddPageIndicator();
    void PreparePageSprites(ShopSkinPage& page, int pageIndex) const;
    /// 1 for the next page, -1 for the previous one.
    void Turn(int direction);
    void ShowCurrentPageAtRest();

    Handle<CustomButton> _previousButton;
    Handle<CustomButton> _nextButton;
    Handle<ShopSkinPage> _activePage;
    Handle<ShopSkinPage> _inactivePage;
    Handle<Node> _pageIndicatorRoot;
    /// The fill of each page's dot.
    std::vector<Handle<Node>> _pageIndicators;
    std::vector<const GamePieceDataContainer*> _sets;
    int _currentPageIndex = 0;
    Tween _moveSeq;
};

}  // namespace od
