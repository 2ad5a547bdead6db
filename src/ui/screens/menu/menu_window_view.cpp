/*
 * Builds the menu window's tree: three scrolling pages, a header over them, and on the home page a
 * fruit stall between two columns of buttons. `BuildView` directs the work and hands the home page
 * to `BuildStall` and the header to `BuildHeader`; between them they fill the handles that the
 * window's other methods use. It ends by giving the entrance and the exit the same set of panels,
 * so what slides out is what slides in.
 */
#include <array>

#include "ui/framework/theme/theme.hpp"
#include "ui/framework/widgets/controls/finger_widgets.hpp"
#include "ui/screens/common/banner_room.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"
#include "ui/screens/menu/main_menu_pages.hpp"
#include "ui/screens/menu/menu_animations.hpp"
#include "ui/screens/menu/menu_window.hpp"
#include "ui/screens/menu/navigation_panel.hpp"
#include "ui/screens/settings/settings_controls.hpp"

namespace od {
namespace {

using namespace theme;

constexpr float kCurrencyRowHeight = 150;
/// From a side of the window to the middle of its column of buttons.
constexpr float kColumnX = 112;
constexpr float kPlayButtonY = 400;
/// The height of the two buttons beside the Play button; the columns stand on them.
constexpr float kSideButtonY = 336;
constexpr float kStallFootY = 240;
/// Keeps the awning clear of the two columns.
constexpr float kStallScale = 0.93f;
/// The logo gives up the height that a banner takes.
constexpr float kLogoScaleAboveBanner = 0.7f;

/// From the middle of the stall's foot.
struct Ware {
    const char* sprite;
    const char* face;
    Vec2 at;
    float size;
    float degrees;
};

// The wares are in two tables because `BuildStall` adds the mascot between them.
constexpr std::array kWaresBehind{
    Ware{"pieces/fruit/10_watermelon", "faces/happy", {-214, 596}, 226, 10},
    Ware{"pieces/fruit/11_pineapple", "faces/default_11", {226, 590}, 204, -10},
};
constexpr std::array kWaresInFront{
    Ware{"pieces/fruit/03_lemon", "faces/default_03", {-158, 476}, 134, -8},
    Ware{"pieces/fruit/01_strawberry", "faces/default_01", {-274, 474}, 126, 12},
    Ware{"pieces/fruit/05_orange", "faces/excited", {160, 478}, 140, 8},
    Ware{"pieces/fruit/02_blueberry", "faces/default_02", {276, 472}, 120, -10},
};

void AddWare(Node& stall, const Ware& ware) {
    Node& body = AddPicture(stall, "fruit", ware.sprite, {ware.at, Vec2::All(ware.size)}).GetNode();
    // The face is a child of the fruit, so it turns and sways with it.
    AddPicture(body, "face", ware.face, {{}, Vec2::All(ware.size)});
    // Taking the phase from the distance to the middle keeps the wares out of step: 214 gives 2.14
    // and 158 gives 1.58. Two wares equally far out on opposite sides would sway together.
    const float phase = std::abs(ware.at.x) / 100;
    body.SetLocalRotation(ware.degrees).Add<Sway>(Sway::Settings{.degrees = 3, .periodSeconds = 3.4f, .phase = phase});
}

Node& AddLogo(Node& panel) {
    // Measured from the window's middle, it stays halfway between the awning and the event bar at any height.
    Node& place = AddBox(panel, "logo", {{0, 500}, {}});
    AddSunburst(place, "sunburst", {}, 900, kWhite.WithAlpha(0.4f));
    AddPicture(place, "picture", "brand/logo", {{}, {800, 373}})
        .GetNode()
        .Add<Sway>(Sway::Settings{{0, 7}, 0.7f, 0, 4});
    return place;
}

/// `side` is 0 for the left and 1 for the right.
Box BesideStall(float side, float y, Vec2 size) {
    // The anchor is the window's own side, so the offset has to point inwards: 112 from the left,
    // -112 from the right.
    return {{side == 0 ? kColumnX : -kColumnX, y}, size, {side, 0}};
}

Node& AddButtonColumn(Node& panel, std::string name, float side) {
    constexpr float kSpacing = 22;
    constexpr Vec2 kButton = CustomFloatingButton::kSize;
    // Room for four buttons, each with a gap. Four buttons have only three gaps between them, so
    // one gap is left over at the bottom.
    constexpr Vec2 kSize{kButton.x, 4 * (kButton.y + kSpacing)};
    // Puts the column's bottom edge on the side button's top edge. For a button 100 high the
    // column is 488 high and centred at 336 + 294 = 630, so it ends at 386, which is 336 + 50.
    Node& column = AddBox(panel, std::move(name), BesideStall(side, kSideButtonY + (kButton.y + kSize.y) / 2, kSize));
    column.Add<ColumnLayout>(LinearLayoutSettings{.spacing = kSpacing, .alignment = anchor::kTop});
    return column;
}

CustomButton& AddSideButton(Node& panel, std::string name, float side, FloatingButtonLook look) {
    return AddBox(panel, std::move(name), BesideStall(side, kSideButtonY, CustomFloatingButton::kSize))
        .Add<GenericFloatingButton>(std::move(look));
}

void BuildSettingsPage(Node& page) {
    const PopupFrame frame = AddPopupFrame(page, {.title = "Settings/Title", .size = SettingsControls::PanelSize()});
    frame.panel.SetAnchoredPosition({0, 10}).Add<SettingsControls>();
}

}  // namespace

void MenuWindow::BuildView() {
    const auto& pages = AddSheet(GetNode(), "mainMenuScrollLayer").Add<MainMenuScrollLayer>();
    // Only the store page's content is inset here; the home page places its own parts clear of the
    // currency row.
    const Insets betweenBars{.top = kCurrencyRowHeight, .bottom = NavigationPanel::kHeight};
    _storePage = AddSheet(pages.Page(MenuIndex::Store), "storeContent", betweenBars);
    BuildSettingsPage(pages.Page(MenuIndex::Settings));

    Node& home = pages.Page(MenuIndex::Menu);
    Node& top = AddSheet(home, "topPanel");
    Node& logo = AddLogo(top);
    // The middle is 222 below the top and the bar is 130 high, so it begins at 157, just under the
    // currency row's 150.
    _eventBar = AddBox(top, "eventBar", {{0, -kCurrencyRowHeight - 72}, {860, 130}, anchor::kTop});
    Node& stall = BuildStall(home);

    // Left, right and top each get a sheet of their own, since the transitions move each by its
    // node. The sheets have no insets, which fits the rule that a sliding panel rests at zero.
    Node& left = AddSheet(home, "leftPanel");
    _leftColumn = AddButtonColumn(left, "leftColumn", 0);
    _leaderboardButton =
        AddSideButton(left, "leaderboardButton", 0,
                      {"icons/leaderboard", "Menu/Ranking", CustomButtonType::LeaderBoardFloatingButton});
    Node& right = AddSheet(home, "rightPanel");
    _rightColumn = AddButtonColumn(right, "rightColumn", 1);
    _storeButton =
        AddSideButton(right, "storeButton", 1, {"icons/store", "Menu/StoreTab", CustomButtonType::StoreFloatingButton});
    home.AddChild("floatingButtonsController").Add<FloatingButtonsController>(std::vector{_leftColumn, _rightColumn});

    // The callback can run after `BuildView` has returned. Its captures are references to objects
    // in the node tree and not to locals, so they hold as long as that tree does.
    FollowMenuBannerRoom(*this, [&pages, &logo](float room) {
        pages.KeepFootClear(room);
        logo.SetLocalScale(room > 0 ? kLogoScaleAboveBanner : 1.0f);
    });

    // The header hangs from the window and not from the home page, so it stays put while the pages
    // scroll.
    Node& header = AddSheet(GetNode(), "header");
    BuildHeader(header);

    // Each panel comes with the side it leaves by: the columns go left and right, the top and
    // header go up. The stall is the center, which shrinks instead.
    const MenuPanels panels{{{left, {-1, 0}}, {right, {1, 0}}, {top, {0, 1}}, {header, {0, 1}}}, stall};
    _entrance = SetAnimIn<MenuInAnimation>(panels);
    SetAnimOut<MenuOutAnimation>(panels);
}

void MenuWindow::BuildHeader(Node& header) {
    Node& profile = AddBox(header, "profileButton", {{90, -80}, {128, 128}, anchor::kTopLeft});
    _avatar = AddPicture(profile, "avatar", {}, {{}, {120, 120}});
    AddPicture(profile, "frame", "avatars/frame", {{}, {128, 128}});
    profile.Add<CustomButton>(CustomButtonType::CreateProfile);
    AddSettingsButton(header);
}

Node& MenuWindow::BuildStall(Node& page) {
    // Two nodes, because the transitions set the scale of the outer one, from 0 to 1. On a single
    // node, the entrance would overwrite `kStallScale` with 1.
    Node& place = AddBox(page, "centerPanel", {{0, kStallFootY}, {}, anchor::kBottom});
    Node& stall = AddBox(place, "stall", {}).SetLocalScale(kStallScale);
    AddPicture(stall, "awning", "menu/stall_awning", {{0, 730}, {700, 640}});
    // The order of adding layers the stall: wares behind, mascot, wares in front, then the counter
    // over their lower parts.
    for (const Ware& ware : kWaresBehind) AddWare(stall, ware);
    Node& mascot = AddPicture(stall, "mascot", "mascot/wave", {{0, 402}, {440, 440}}).GetNode();
    // With the pivot at the bottom, the mascot sways from its feet and not about its middle.
    mascot.SetPivot(anchor::kBottom).Add<Sway>(Sway::Settings{{}, 2.2f, 0.015f, 2.2f});
    for (const Ware& ware : kWaresInFront) AddWare(stall, ware);
    AddPicture(stall, "counter", "menu/stall_counter", {{0, 220}, {700, 440}});

    // A finger that just misses the Play button starts the level all the same.
    const Vec2 playAt{0, (kPlayButtonY - kStallFootY) / kStallScale};
    _fingerDownReceiverWidget =
        AddBox(stall, "fingerDownReceiverWidget", {playAt, {630, 220}}).Add<FingerDownReceiverWidget>();
    _playButton =
        AddButton(stall, "playButton", {playAt, {570, 196}},
                  {.term = "Menu/Play", .icon = "icons/play", .type = CustomButtonType::PlayButton, .breathes = true});

    _bestScoreText = AddCounter(stall, "bestScore", "items/crown", {{-48, 326}, {430, 84}}).label;
    _shareButton = AddRoundButton(stall, "shareButton", {{234, 326}, {100, 100}}, ButtonColor::Blue, "icons/share",
                                  CustomButtonType::Share);
    // Returns the outer node, the one whose scale the transitions may change.
    return place;
}

}  // namespace od
