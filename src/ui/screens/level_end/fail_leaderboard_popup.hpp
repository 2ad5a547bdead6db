#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup_properties.hpp"
#include "ui/screens/level_end/level_end_popup.hpp"

namespace od {

class Image;
class Text;

/// One row of the leaderboard.
class FailLeaderboardItem final : public Component {
public:
    explicit FailLeaderboardItem(bool isPlayer) : _isPlayer(isPlayer) {}

    bool IsPlayer() const { return _isPlayer; }
    int Rank() const { return _rank; }
    int Score() const { return _score; }

    void UpdateItem(std::string name, Sprite icon, int score, int rank);
    void UpdateName(std::string name);
    void UpdateIcon(Sprite icon);
    void UpdateScore(int score);
    /// The player's is saved.
    void UpdateRank(int rank);

    void OnCreate() override;

private:
    bool _isPlayer;
    int _rank = 0;
    int _score = 0;
    Handle<Image> _profileIcon;
    Handle<Text> _rankText;
    Handle<Text> _nameText;
    Handle<Text> _scoreText;
};

/// The best score among made-up rivals. After a level that beat it the player climbs past them, and closing the popup
/// leads home.
class FailLeaderboardPopup final : public LevelEndPopup<FailLeaderboardPopupProperties> {
public:
    /// Forgets the last rank, so that the next one is drawn freely.
    static void Halt();
    void OnCreate() override;

private:
    /// Where the player's row starts, unless the rank is too good for that many rivals above it.
    static constexpr int kPlayerPlace = 3;

    void BuildView();
    /// Place 0 is the top one.
    static Vec2 PositionOf(int place);

    void On_UIOpen() override;
    void OnCloseClicked() override;
    void SetLeaderBoard(int steps);
    void ShowRival(FailLeaderboardItem& row, int stepIndex, int rank) const;
    Routine UpdatePlayerRank(int steps);
    /// A new rival scrolls in at the top while the player, standing still, passes one.
    void MoveItem(float seconds);
    /// The player changes places with the rival above.
    void SwapItem(float seconds);
    void SlideRowsToPlaces(float seconds);
    FailLeaderboardItem& Row(int place) const { return *_rankList[static_cast<std::size_t>(place)]; }
    int PlayerPlace() const;

    /// From the top down.
    std::vector<Handle<FailLeaderboardItem>> _rankList;
    Handle<FailLeaderboardItem> _player;
    Handle<Text> _tapToContinueText;
    Handle<CustomButton> _menuButton;
    /// How far the top row is below the player's final place.
    int _calculatedStepCount = 0;
};

}  // namespace od
