/*
 * Builds the nodes of the level's HUD and fills the handles that the window's listeners use.
 * Sibling order matters throughout: the sheet that catches the finger comes first and so lies
 * behind every button, while the star, the black screen and the notification area come last and
 * lie in front. `ShowBannerArea` is the one part that runs again later; it raises the tool row and
 * the board's floor together when a banner may take up the bottom edge.
 */
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_camera.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/framework/widgets/feedback/tutorial_hands.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/screens/boosters/black_screen_ui.hpp"
#include "ui/screens/boosters/booster_panel.hpp"
#include "ui/screens/common/banner_room.hpp"
#include "ui/screens/gameplay/gameplay_hud_animations.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"
#include "ui/screens/settings/settings_controls.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kScoreRowY = -240;
constexpr float kToolRowY = 132;
/// How far the tools, and the floor of the board, rise above a banner.
constexpr float kLiftAboveBanner = 110;
constexpr Vec2 kToolButton{124, 124};
constexpr float kProgressFillPerSecond = 1.5f;

/// Sets the HUD off from the boughs behind it.
void AddTopShade(Node& root) {
    // The gradient runs from the same colour at zero alpha to half opaque at 0.7 and stays so
    // beyond, which gives a soft edge without a shift in hue. It reaches 60 past the room kept for
    // the HUD.
    constexpr Color kShade = Color::Hex(0x1B2A55, 0.5f);
    Node& shade = root.AddChild("topShade").SetPivot(anchor::kTop).StretchAcross(1, 0, HudRoom::kUsual.top + 60);
    shade.Add<GradientImage>(Gradient{{{0, kShade.WithAlpha(0)}, {0.7f, kShade}}});
}

}  // namespace

void GameplayWindow::BuildView() {
    Node& root = GetNode();
    // Being the first child, it gets only the touches that no widget in front of it takes.
    // Anything added before it would be covered.
    _fingerMovementNotifier = AddSheet(root, "fingerMovementNotifier").Add<FingerMovementNotifier>();
    _tutorialSliderWidget = AddBox(root, "tutorialSliderWidget", {{0, 100}, {}});
    _tutorialSliderWidget->Add<TutorialSliderWidget>().slideDistance = 480;
    // `Initialize` shows it when a level starts.
    _tutorialSliderWidget->SetActive(false);

    AddTopShade(root);
    _restartButton = AddRoundButton(root, "restartButton", {{-222, -80}, kToolButton, anchor::kTopRight},
                                    ButtonColor::Gold, "icons/retry");
    AddSettingsButton(root);
    BuildScoreRow();
    BuildBannerArea();
    BuildToolRow();

    // Must follow `BuildScoreRow`, which creates the tournament button dereferenced here. Added
    // after the rows, the star also flies in front of them.
    AddPicture(root, "progressTargetParticleImage", "items/star", {{}, {90, 90}})
        .GetNode()
        .Add<TournamentTargetFlight>(*_tournamentButton);
    root.AddChild("blackScreen").Add<BlackScreenUI>();
    _notificationArea = AddSheet(root, "notificationArea");
}

void GameplayWindow::BuildScoreRow() {
    Node& row = AddRow(GetNode(), "scoreRow", {{0, kScoreRowY}, {1040, 170}, anchor::kTop}, 16);
    _tournamentButton = AddRoundButton(row, "tournamentButton", {{}, kRoundButton}, ButtonColor::Blue, "items/trophy",
                                       CustomButtonType::TournamentFloatingButton)
                            .GetNode();
    // Stays out of the row until a tournament is known to be under way.
    _tournamentButton->SetActive(false);
    BuildScoreBoard(row);

    Node& next = AddPicture(row, "nextItem", "hud/next_frame", {{}, {170, 170}}).GetNode();
    // Shared by the piece and its face, so that the face sits exactly on the fruit. The shift of
    // 14 upwards leaves room for the caption below.
    const Box piece{{0, 14}, {112, 112}};
    _nextItemImage = AddPicture(next, "nextItemImage", "pieces/fruit/00_cherry", piece);
    _nextItemFaceImage = AddPicture(next, "nextItemFaceImage", "faces/default_00", piece);
    AddText(next, "caption", Outlined(38), {{0, -60}, {160, 52}}, "Gameplay/Next");
}

void GameplayWindow::BuildScoreBoard(Node& row) {
    Image& plank = AddSurface(row, "scoreBoard", "theme/plank", {{}, {700, 174}});
    plank.SetBorderScale(0.6f);
    Node& board = plank.GetNode();

    AddText(board, "caption", Outlined(34, kCream), {{-182, 50}, {270, 46}}, "Gameplay/Score");
    _scoreText = AddText(board, "scoreText", Outlined(88), {{-182, -14}, {280, 108}});

    _bestScoreText = AddCounter(board, "best", "items/crown", {{146, 41}, {330, 64}}).label;
    _bestScoreText->GetNode().SetName("bestScoreText");

    // Lines up under the best score, with the same x and size. The centres, at 41 and -30, are 71
    // apart and each box is 64 high, which leaves a gap of 7.
    Node& progress = AddBox(board, "gameProgressBarWidget", {{146, -30}, {330, 64}});
    auto& bar = progress.Add<GenericProgressBar>(AddFilledBar(progress, "bar", {{}, progress.Size()}));
    bar.timedFillSpeed = kProgressFillPerSecond;
    AddPicture(progress, "badge", "items/progress_level", {{18, 0}, {76, 76}, anchor::kLeft});
    Text& level = AddText(progress, "levelText", Outlined(40), {{22, 1}, {250, 60}});
    // Takes the bar and the label by reference, so both have to exist already.
    _gameProgressBarWidget = progress.Add<GameProgressBarWidget>(bar, level);
}

void GameplayWindow::BuildToolRow() {
    // `ShowBannerArea` sets this height again, with the lift added; the two must use the same
    // constant.
    _toolRow = GetNode().AddChild("toolRow").StretchAcross(0, kToolRowY, kToolButton.y);
    _boosterPanel = AddBox(*_toolRow, "boosterPanel", {}).Add<BoosterPanel>();
    _shopButton = AddRoundButton(*_toolRow, "shopButton", {{-270, 0}, kToolButton}, ButtonColor::Blue, "icons/brush");
    _shopButton->SetBackgroundSprite("theme/round_cream");
    // Relies on `AddRoundButton` naming its picture "icon"; a different name would leave nothing
    // to scale.
    _shopButton->GetNode().Find("icon")->SetLocalScale(1.3f);
    _homeButton = AddRoundButton(*_toolRow, "homeButton", {{270, 0}, kToolButton}, ButtonColor::Blue, "icons/home");

    _clearSmallPiecesButton = AddRoundButton(*_toolRow, "clearSmallPiecesButton",
                                             {{-108, 0}, {136, 136}, anchor::kRight}, ButtonColor::Green, "hud/broom");
    _clearSmallPiecesButton->SetAnimations(ButtonAnimations::PressAndBreathe());
    _cleanSkipItWidget = AddSkipItInfoOnlyWidget(_clearSmallPiecesButton->GetNode(), "cleanSkipItWidget", {-44, 6},
                                                 anchor::kBottomRight);

    // A box without size on the left edge, so the carousel's positions count from that edge. The
    // scale applies to them too: the hidden x of -112 becomes -134.4 and the width of 112 becomes
    // 134.4, so a hidden offer still ends exactly at the edge.
    Node& offers = AddBox(*_toolRow, "offerButtons", {{}, {}, anchor::kLeft}).SetLocalScale(1.2f);
    const auto& carousel = offers.Add<OfferButtonCarousel>();
    // Counts on `Add` having run the carousel's `OnCreate`, which makes the two nodes.
    _noAdsButton = carousel.NoAdsButton();
    _limitedOfferButton = carousel.LimitedOfferButton();
}

void GameplayWindow::BuildBannerArea() {
    // Starts inactive; `OnStart` decides whether it is shown.
    _bannerArea = GetNode().AddChild("bannerArea", false).SetPivot(anchor::kBottom).StretchAcross(0, 0, kBannerHeight);
    Image& ground = _bannerArea->Add<Image>("menu/tab_bar", ImageMode::Sliced);
    ground.SetBorderScale(0.5f);
    // Stops touches on the plank from falling through to the finger sheet, where they would move
    // or drop a piece.
    ground.SetRaycastTarget(true);
    // Seen until an advert covers it, so that the area is never a bare plank.
    AddPicture(*_bannerArea, "logo", "brand/logo", {{0, -6}, {270, 126}});
    // Above the area, all of which an advert may cover.
    _closeBannerButton = AddRoundButton(*_bannerArea, "closeBannerButton", {{36, 24}, {60, 60}, anchor::kTopLeft},
                                        ButtonColor::Red, "icons/cross");
}

// Called at the start and after a purchase, so it sets every value afresh from constants instead
// of adding to the current ones; repeated calls cannot pile up the lift.
void GameplayWindow::ShowBannerArea(bool shown) {
    _bannerArea->SetActive(shown);
    // A banner may come even while the way to be rid of it is not on sale.
    const float lift = shown || MayBannerCoverLevel() ? kLiftAboveBanner : 0;
    // With a lift the tools stand at 132 + 110 = 242, otherwise at 132.
    _toolRow->SetAnchoredPosition({0, kToolRowY + lift});
    // The board's room shrinks by the same lift, so its floor keeps its distance from the tools.
    Use<HudRoom>().insets.bottom = HudRoom::kUsual.bottom + lift;
}

}  // namespace od
