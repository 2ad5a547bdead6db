/*
 * Builds one line per attendant id, keeps the lines in the order of the standings and lets the
 * player's line climb to a better place. A map by id allows lines to be reused when new standings
 * arrive, while an ordered vector says which place each one holds. New standings go through Fill
 * first, which orders the lines and leaves placing them to its caller. When the content scrolls,
 * the player's line is pinned to the view's edge or put back in its slot, except during a climb,
 * when a tween moves it.
 */
#include "features/tournament/tournament_line_item_list.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace od {
namespace {

constexpr Vec2 kCell = TournamentUILineItem::kSize;
constexpr float kSpacingY = 10;
/// The road is never shorter than this many points, so that a first point does not cross it.
constexpr int kLeastTopPoints = 8;
constexpr float kScrollSeconds = 0.5f;
constexpr float kClimbDelay = 0.3f;
constexpr float kClimbSecondsPerPlace = 0.2f;
/// How near a climbing line comes to the one above before they change places.
constexpr float kPassingDistance = kCell.y * 0.125f;

/// Of a line's middle, from the top of the content.
float LineY(int index) {
    // Lines are 142 points apart: index 0 lies at -66, index 1 at -208, index 2 at -350.
    return -kCell.y / 2 - (kCell.y + kSpacingY) * static_cast<float>(index);
}

}  // namespace

void TournamentLineItemList::OnCreate() {
    Node& view = GetNode();
    view.Add<RectMask>();
    _contents = view.AddChild("contents").SetPivot(anchor::kTop).Place(anchor::kTop, {}, {kCell.x, 0});
    Listen(view.Add<ScrollRect>(*_contents).OnValueChanged, [this] { KeepPlayerInView(); });
}

// Fill calls this and clears _lines right after, because the handles in it belong to nodes that
// are destroyed here.
void TournamentLineItemList::CreateTournamentLineItems(Standings attendants) {
    for (const auto& line : _lines) line->GetNode().DestroyNow();
    _linesById.clear();
    for (const TournamentStanding& attendant : attendants) {
        if (_linesById.contains(attendant.id)) continue;
        Node& line = _contents->AddChild("line").SetAnchors(anchor::kTop, anchor::kTop);
        _linesById[attendant.id] = line.Add<TournamentUILineItem>();
    }
    const auto count = static_cast<float>(_linesById.size());
    // Ten lines give 1419 points. With no lines the sum would be -1, hence the floor of zero.
    _contents->SetSize({kCell.x, std::max((kCell.y + kSpacingY) * count - 1, 0.0f)});
}

void TournamentLineItemList::Fill(Standings attendants) {
    // A climb works on the old order and index, so it has to stop before both are replaced.
    _climb.Kill();
    // A race restored from a save may have had another number of bots than the next one has.
    const auto hasLine = [this](const TournamentStanding& attendant) { return _linesById.contains(attendant.id); };
    if (attendants.size() != _linesById.size() || !std::ranges::all_of(attendants, hasLine)) {
        CreateTournamentLineItems(attendants);
    }

    _lines.clear();
    _playerIndex = -1;
    for (const TournamentStanding& attendant : attendants) {
        const auto& line = _linesById.at(attendant.id);
        // The best come first, so an id that appears twice keeps its better place and the later
        // entry is skipped.
        if (std::ranges::find(_lines, line) != _lines.end()) continue;
        // The leader's score is the whole road: behind a leader with 20 points, 5 points reach
        // 0.25. A leader with 4 points stands at 0.5 of the least road, and a race without any
        // points does not divide by zero.
        const auto top = static_cast<float>(std::max(attendants.front().point, kLeastTopPoints));
        if (attendant.isPlayer) _playerIndex = static_cast<int>(_lines.size());
        _lines.push_back(line);
        line->UpdateItem(attendant, static_cast<int>(_lines.size()), static_cast<float>(attendant.point) / top);
    }
}

void TournamentLineItemList::UpdateItems(Standings attendants) {
    Fill(attendants);
    for (int index = 0; index < std::ssize(_lines); ++index) PlaceLine(index);
    KeepPlayerInView();
}

void TournamentLineItemList::PlaceLine(int index) {
    Line(index).SetRank(index + 1);
    Line(index).GetNode().SetAnchoredPosition({0, LineY(index)});
}

// Measured from the middle of the view. In a view 600 high, reach is 234, and a line exactly on
// that limit still counts as inside. The caller must have checked that the player has a line.
TournamentLineItemList::Place TournamentLineItemList::PlaceOfPlayer() const {
    const float y = _contents->LocalPosition().y + LineY(_playerIndex);
    const float reach = (GetNode().Size().y - kCell.y) / 2;
    return y < -reach ? Place::Below : y > reach ? Place::Above : Place::Inside;
}

void TournamentLineItemList::KeepPlayerInView() {
    // The climb scrolls the content too, and without this check that scrolling would pull the line
    // away from its tween.
    if (_playerIndex < 0 || _climb.IsActive()) return;
    Node& line = Line(_playerIndex).GetNode();
    line.MoveToFront();
    const Place place = PlaceOfPlayer();
    if (place == Place::Inside) return PlaceLine(_playerIndex);
    const float reach = (GetNode().Size().y - kCell.y) / 2;
    // Taking off the content's offset cancels the scroll, so the line rests at the edge while the
    // others move past it.
    line.SetAnchoredPosition({0, (place == Place::Above ? reach : -reach) - _contents->LocalPosition().y});
}

// The limits keep the content from leaving a gap at either end. With a view of 600 and ten lines,
// the range is 300 to 1119: index 4 gives 634, index 0 is raised to 300 and index 9 is cut to
// 1119. Content shorter than the view stays at its top.
float TournamentLineItemList::ScrollTarget(int index) const {
    const float height = GetNode().Size().y;
    const float furthest = std::max(_contents->Size().y - height, 0.0f);
    return std::clamp(-LineY(index), height / 2, height / 2 + furthest);
}

void TournamentLineItemList::ScrollToPlayer(bool instant, bool checkForInside) {
    if (_playerIndex < 0) return;
    _scroll.Kill();
    if (instant) {
        _contents->SetLocalPosition({0, ScrollTarget(_playerIndex)});
        KeepPlayerInView();
    } else if (!checkForInside || PlaceOfPlayer() != Place::Inside) {
        _scroll = Tweens().LocalMoveY(*_contents, ScrollTarget(_playerIndex), kScrollSeconds);
    }
}

void TournamentLineItemList::MoveToCorrectPositionAnimation(int newPlayerIndex, Standings attendants) {
    // Must be read before Fill, which sets _playerIndex to the new place.
    const int oldIndex = _playerIndex;
    Fill(attendants);
    // Only a move upwards is animated. If the player had no line before, oldIndex is -1 and the
    // comparison fails, so the lines are simply set.
    const bool climbs = _playerIndex == newPlayerIndex && newPlayerIndex >= 0 && newPlayerIndex < oldIndex &&
                        oldIndex < std::ssize(_lines);
    if (!climbs) return UpdateItems(attendants);

    // Everyone else is in the new order already; the player sets out from the old place.
    const auto first = _lines.begin() + newPlayerIndex;
    // From place 4 to 1, Fill has left A P B C D; the rotation makes it A B C D P, with the player
    // last of the five.
    std::rotate(first, first + 1, _lines.begin() + oldIndex + 1);
    _playerIndex = oldIndex;
    for (int index = 0; index < std::ssize(_lines); ++index) PlaceLine(index);

    Node& line = Line(oldIndex).GetNode();
    line.MoveToFront();
    const float seconds = kClimbSecondsPerPlace * static_cast<float>(oldIndex - newPlayerIndex);
    _scroll.Kill();
    // Three places take 0.6 seconds. The scroll shares the climb's length and delay, so the view
    // travels with the line.
    _scroll = Tweens().LocalMoveY(*_contents, ScrollTarget(newPlayerIndex), seconds).Delay(kClimbDelay);
    _climb = Tweens()
                 .AnchoredMoveY(line, LineY(newPlayerIndex), seconds)
                 .Delay(kClimbDelay)
                 .OnUpdate([this] { PassLinesAbove(); })
                 .OnComplete([this] { PassLinesAbove(); });
}

void TournamentLineItemList::PassLinesAbove() {
    TournamentUILineItem& player = Line(_playerIndex);
    // Places change once the player is within 16.5 points of the line above. It is a loop because
    // one long frame can carry the player past several lines.
    while (_playerIndex > 0 && LineY(_playerIndex - 1) <= player.GetNode().AnchoredPosition().y + kPassingDistance) {
        const auto at = _lines.begin() + _playerIndex;
        std::iter_swap(at, at - 1);
        PlaceLine(_playerIndex);
        // The rank is the index before the decrement: going from index 3 to 2 shows rank 3, while
        // the passed line has just taken index 3 and rank 4.
        player.SetRank(_playerIndex--);
    }
}

}  // namespace od
