#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "features/tournament/tournament_items.hpp"

namespace od {

/// The scrolling standings, filling its node. The player's line sticks to the edge that it would leave by.
class TournamentLineItemList final : public Component {
public:
    using Standings = std::span<const TournamentStanding>;

    /// Shows `attendants`, the best first, at once.
    void UpdateItems(Standings attendants);
    /// With `checkForInside`, a line that is in view stays where it is.
    void ScrollToPlayer(bool instant, bool checkForInside);
    /// The player's line climbs from where it is to `newPlayerIndex`, changing places with each line that it passes.
    void MoveToCorrectPositionAnimation(int newPlayerIndex, Standings attendants);
    /// From 0; -1 while the player has no line.
    int PlayerIndex() const { return _playerIndex; }

    void OnCreate() override;

private:
    enum class Place { Inside, Above, Below };

    void CreateTournamentLineItems(Standings attendants);
    /// Sorts and fills the lines, without placing them.
    void Fill(Standings attendants);
    void PlaceLine(int index);
    void PassLinesAbove();
    Place PlaceOfPlayer() const;
    void KeepPlayerInView();
    /// The content's y that brings the line at `index` to the middle of the view.
    float ScrollTarget(int index) const;
    TournamentUILineItem& Line(int index) const { return *_lines[static_cast<std::size_t>(index)]; }

    Handle<Node> _contents;
    std::map<int, Handle<TournamentUILineItem>> _linesById;
    /// From the top.
    std::vector<Handle<TournamentUILineItem>> _lines;
    int _playerIndex = -1;
    Tween _scroll;
    Tween _climb;
};

}  // namespace od
