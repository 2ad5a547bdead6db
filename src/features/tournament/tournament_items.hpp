#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "features/tournament/tournament_manager.hpp"

namespace od {

class Image;
class RewardItemWidget;
class Text;

inline constexpr std::size_t kPodiumPlaces = 3;

/// The picture of the piece that races are for.
Sprite TournamentTargetSprite();
/// Whether races are for the watermelon, which the race's own texts name.
bool IsWatermelonRace();
/// Draws the podium on `parent`, and answers a node on top of each step, the winner's first.
std::array<Node*, kPodiumPlaces> AddPodium(Node& parent);

/// An attendant's rank, name and score. A derived class builds the labels.
class TournamentUIItem : public Component {
public:
    virtual void Initialize(const TournamentStanding& standing, int rank);
    virtual void Reset();
    void SetRank(int rank);
    void SetScore(int score);

protected:
    Handle<Text> _rankText;
    Handle<Text> _nameText;
    Handle<Text> _scoreText;
};

/// One line of the standings, with a cart that rolls along its road. It sizes its node.
class TournamentUILineItem final : public TournamentUIItem {
public:
    static constexpr Vec2 kSize{630, 132};

    void Initialize(const TournamentStanding& standing, int rank) override;
    /// `roadPercentage` runs from 0 to 1.
    void UpdateItem(const TournamentStanding& standing, int rank, float roadPercentage);
    void OnCreate() override;

private:
    Handle<Image> _bg;
    Handle<Image> _avatar;
    Handle<Image> _car;
    Handle<Image> _target;
};

/// A winner who stands on a step of the podium.
class TournamentUIWinnerItem final : public TournamentUIItem {
public:
    explicit TournamentUIWinnerItem(Sprite prizeIcon) : _prizeIcon(prizeIcon) {}

    /// The player is lit up, and bounces.
    void Initialize(const TournamentStanding& standing, int rank) override;
    void Reset() override;
    void SetHighlight(bool on);
    void OnCreate() override;

private:
    Sprite _prizeIcon;
    Handle<Node> _highlight;
    Handle<Image> _avatar;
    Tween _punch;
};

/// A rank's reward on a step of the podium, over the name of whoever holds that rank.
class TournamentPrizeUI final : public Component {
public:
    /// Either may be missing.
    void Show(const std::optional<ConsumableRewardData>& reward, const TournamentStanding* holder);
    void OnCreate() override;

private:
    Handle<RewardItemWidget> _rewardItemWidget;
    Handle<Image> _bg;
    Handle<Text> _nameText;
};

/// A podium with the first three on it.
class TournamentPopupWinnersController final : public Component {
public:
    /// A player who has only now reached the podium appears with `TournamentUIAnimationCompleted`.
    void Initialize(std::vector<TournamentStanding> players);
    void SetItems(std::span<const TournamentStanding> players);
    void Reset();
    void OnCreate() override;

private:
    std::array<Handle<TournamentUIWinnerItem>, kPodiumPlaces> _items;
    std::vector<TournamentStanding> _players;
    Subscription _climbEnded;
    bool _playerWasWinner = true;
};

}  // namespace od
