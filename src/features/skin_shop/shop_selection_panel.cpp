/*
 * Pages through the skin shop's sets with two page objects: one rests in view while the other is
 * filled off screen, slid in and swapped with it. Prepare must come before ShowInitialPage, which
 * picks the page and lays it out; after that the arrows drive Turn. A finished turn exchanges the
 * two handles, so later code has to read _activePage afresh instead of holding on to a page.
 */
#include "features/skin_shop/shop_selection_panel.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {
namespace {

constexpr std::size_t kPerPage = ShopSkinPage::kContainersPerPage;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void ShopSelectionPanel::OnCreate() {
    BuildView();
    Listen(_previousButton->OnClick, [this] { Turn(-1); });
    Listen(_nextButton->OnClick, [this] { Turn(1); });
    for (const auto& page : {_activePage, _inactivePage}) {
        Listen(page->SkinSelected, [this](const std::string& setId) {
            // Looked up at the time of the press, because a turn may have swapped the handles
            // since this was subscribed.
            _activePage->ShowSelected(setId);
            SkinSelected.Raise(setId);
        });
    }
}

void ShopSelectionPanel::Prepare(std::vector<const GamePieceDataContainer*> sets) {
    _sets = std::move(sets);
    _pageIndicatorRoot->DestroyChildren();
    // The dots double as the page count: 13 sets give three, as 0, 6 and 12 are below 13 and 18 is
    // not.
    _pageIndicators.clear();
    while (_pageIndicators.size() * kPerPage < _sets.size()) AddPageIndicator();
}

void ShopSelectionPanel::ShowInitialPage() {
    // A slide still running is ended first, since its completion swaps the pages and moves the
    // index.
    _moveSeq.Kill(true);
    const auto current = std::ranges::find(_sets, *ShopSaveData::currentSkinId, &GamePieceDataContainer::id);
    // A set at index 8 lies on page 1. A set that isn't in the list, or an empty list, gives page
    // 0.
    _currentPageIndex = current == _sets.end() ? 0 : static_cast<int>((current - _sets.begin()) / kPerPage);
    PreparePageSprites(*_activePage, _currentPageIndex);
    ShowCurrentPageAtRest();
}

void ShopSelectionPanel::PreparePageSprites(ShopSkinPage& page, int pageIndex) const {
    // The span runs to the end of the list, and the page takes as many sets as it has buttons. The
    // start must not lie past the end, which subspan does not check; hiding the arrows at both
    // ends keeps Turn within range.
    page.SetupButtons(std::span(_sets).subspan(static_cast<std::size_t>(pageIndex) * kPerPage));
}

void ShopSelectionPanel::ShowCurrentPageAtRest() {
    _activePage->PlaceX(0);
    _activePage->SetInteractable(true);
    _inactivePage->GetNode().SetActive(false);
    const int pageCount = static_cast<int>(_pageIndicators.size());
    _previousButton->GetNode().SetActive(_currentPageIndex > 0);
    _nextButton->GetNode().SetActive(_currentPageIndex + 1 < pageCount);
    for (int page = 0; const auto& fill : _pageIndicators) fill->SetActive(page++ == _currentPageIndex);
}

void ShopSelectionPanel::Turn(int direction) {
    if (_moveSeq.IsActive()) return;
    PageSwitchStarted.Raise();
    // On a panel 1000 wide, direction 1 places the new page at 1000 and sends the old one to
    // -1000; direction -1 mirrors both.
    const float offset = static_cast<float>(direction) * GetNode().Size().x;
    PreparePageSprites(*_inactivePage, _currentPageIndex + direction);
    _activePage->SetInteractable(false);
    _inactivePage->SetInteractable(false);
    _inactivePage->PlaceX(offset);
    _inactivePage->GetNode().SetActive(true);

    Tweener tweens = Tweens();
    _moveSeq = tweens.Sequence()
                   .Append(tweens.AnchoredMoveX(_activePage->GetNode(), -offset, kTurnSeconds).Ease(Ease::OutCubic))
                   .Join(tweens.AnchoredMoveX(_inactivePage->GetNode(), 0, kTurnSeconds).Ease(Ease::OutCubic))
                   .OnComplete([this, direction] {
                       // Swap and index come first because ShowCurrentPageAtRest works on the new
                       // active page. Listeners of PageSwitchFinished then find that page in
                       // place.
                       std::swap(_activePage, _inactivePage);
                       _currentPageIndex += direction;
                       ShowCurrentPageAtRest();
                       PageSwitchFinished.Raise();
                   });
}

void ShopSelectionPanel::SelectRandomSetFromActivePage(Action callback) {
    const auto setArrowsInteractable = [this](bool interactable) {
        _previousButton->SetInteractable(interactable);
        _nextButton->SetInteractable(interactable);
    };
    // A turn during the draw would take the page away from under the hops. With nothing locked the
    // page calls back at once, so the arrows are freed again before this method returns.
    setArrowsInteractable(false);
    _activePage->SelectRandomSet([setArrowsInteractable, callback = std::move(callback)] {
        setArrowsInteractable(true);
        callback();
    });
}

}  // namespace od
