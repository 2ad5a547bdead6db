/*
 * Lays out the settings panel, the language list and the tutorial wheel, and holds the methods
 * that change their look afterwards. The BuildView and OnCreate methods create the nodes and fill
 * the handles that the logic of these classes listens to and updates. Most parts of the settings
 * panel hang from its top edge and the links from its bottom edge, so the panel can change its
 * height without the upper parts moving. ShowPieces refills the wheel each time it is handed a set
 * of sprites.
 */
#include "engine/ui/scroll_rect.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "ui/framework/theme/theme.hpp"
#include "ui/screens/settings/settings_controls.hpp"
#include "ui/screens/settings/settings_popups.hpp"

namespace od {
namespace {

using namespace theme;

// Height added to the panel while the restart button is shown.
constexpr float kRestartRowHeight = 160;
constexpr Vec2 kPanelSizeWithLinks{920, 1180};
constexpr float kLinkRowHeight = 110;
constexpr Vec2 kWideButton{700, 136};

CustomVisualToggle& AddSwitch(Node& tray, std::string name, float x, Sprite icon, std::string term) {
    // The caption's name is put together before `name` is moved into the disc on the next
    // statement; the other order would read a moved-from string.
    AddText(tray, name + "Caption", Plain(42), {{x, -96}, {236, 60}}, std::move(term));
    Node& disc = AddPicture(tray, std::move(name), "theme/round_cream", {{x, 32}, {180, 180}}).GetNode();
    AddPicture(disc, "icon", icon, {{0, 7}, {112, 112}});
    // Handed to the toggle below, which needs it as part of its settings.
    Node& offLine = AddPicture(disc, "offLine", "settings/off_line", {{0, 7}, {140, 140}}).GetNode();
    return disc.Add<CustomVisualToggle>(CustomVisualToggle::Settings{
        .onColor = Color::Hex(0x86E252), .offColor = Color::Hex(0xCFC6C4), .offLine = offLine});
}

}  // namespace

void AddSettingsButton(Node& window) {
    AddRoundButton(window, "settingsButton", {{-90, -80}, {124, 124}, anchor::kTopRight}, ButtonColor::Blue,
                   "icons/settings", CustomButtonType::Settings);
}

void SettingsControls::BuildView() {
    Node& panel = GetNode();
    Node& scene = AddBox(panel, "illustration", {{0, -262}, {}, anchor::kTop});
    AddPicture(scene, "largeGear", "icons/gear", {{-196, -20}, {190, 190}}).GetNode().Add<Spin>(18.0f);
    AddPicture(scene, "smallGear", "icons/gear", {{186, -44}, {136, 136}}).GetNode().Add<Spin>(-26.0f);
    AddPicture(scene, "mascot", "mascot/happy", {{}, {290, 290}}).GetNode().Add<Sway>(Sway::Settings{{0, 4}, 2});

    Node& tray = AddSurface(panel, "switches", "theme/inset", {{0, -550}, {770, 290}, anchor::kTop}).GetNode();
    // The switches stand 246 apart and their captions are 236 wide, which leaves 10 between
    // neighbouring captions.
    _soundToggle = AddSwitch(tray, "soundToggle", -246, "icons/sound", "Settings/Sound");
    _hapticToggle = AddSwitch(tray, "hapticToggle", 0, "icons/vibration", "Settings/Haptics");
    _darkModeToggle = AddSwitch(tray, "darkModeToggle", 246, "settings/sun", "Settings/Daylight");

    _tutorialButton = AddButton(panel, "tutorialButton", {{0, -786}, kWideButton, anchor::kTop},
                                {.term = "Settings/Tutorial", .icon = "icons/info"});
    AddButton(panel, "languagesButton", {{0, -936}, kWideButton, anchor::kTop},
              {ButtonColor::Blue, "Settings/Language", "icons/globe", CustomButtonType::Languages});

    // Only the links that lead to a page, side by side.
    const TextStyle link = Plain(38, kToffee);
    // Two links of 360 and the gap of 30 fill the row's 750 exactly.
    Node& links = AddRow(panel, "links", {{0, 112}, {750, 96}, anchor::kBottom}, 30);
    _termsOfUseButton = AddTextButton(links, "termsOfUseButton", {{}, {360, 96}}, "Settings/TermsOfUse", link);
    _privacyPolicyButton = AddTextButton(links, "privacyPolicyButton", {{}, {360, 96}}, "Settings/PrivacyPolicy", link);
    // Both buttons are always created, since OnCreate listens to them without a check; the one
    // without a page is only hidden.
    _termsOfUseButton->GetNode().SetActive(sdk::DataCollectionManager::HasTermsOfUsePage());
    _privacyPolicyButton->GetNode().SetActive(sdk::DataCollectionManager::HasPrivacyPolicyPage());
}

Vec2 SettingsControls::PanelSize() {
    // With at least one link the panel is 920 x 1180, with none 920 x 1070.
    return kPanelSizeWithLinks - Vec2(0, sdk::DataCollectionManager::HasLinks() ? 0 : kLinkRowHeight);
}

void SettingsPopup::BuildView() {
    _panel = AddFrame({.title = "Settings/Title", .size = SettingsControls::PanelSize()}).panel;
    _panel->Add<SettingsControls>();
    // Sits 150 below the languages button, the same step as between the two buttons above it.
    // Without the extra height from ShowRestartButton it would run into the links.
    _restartGameButton = AddButton(*_panel, "restartGameButton", {{0, -1086}, kWideButton, anchor::kTop},
                                   {ButtonColor::Red, "Settings/Restart", "icons/retry"});
}

void SettingsPopup::ShowRestartButton(bool shown) {
    _restartGameButton->GetNode().SetActive(shown);
    // Computed from the base size and not from the current one, so repeated calls do not add up.
    // With links and the restart button the height is 1180 + 160 = 1340, and the links, being tied
    // to the bottom, move down by 160 to make room.
    _panel->SetSize(SettingsControls::PanelSize() + Vec2(0, shown ? kRestartRowHeight : 0));
}

void LanguageButton::ShowChosen(bool isChosen) {
    _button->SetBackgroundSprite(isChosen ? "theme/button_green" : "theme/button_blue");
    // Relies on the check icon that AddLanguageButton gives to every button.
    GetNode().Find("icon")->SetActive(isChosen);
}

void LanguagesPopup::OnCreate() {
    Node& panel = AddFrame({.title = "Settings/Language", .size = {860, 1290}, .ribbon = "theme/ribbon_blue"}).panel;
    AddHero(panel, "illustration", "settings/world", {{0, -280}, {420, 280}, anchor::kTop}, kBlue.WithAlpha(0.5f));
    // Keeps the scrolled content, not the list around it, as the parent for the language buttons.
    _buttonsRoot =
        AddScrollList(panel, "buttonsRoot", {{0, 456}, {700, 760}, anchor::kBottom}, 14, {.top = 10}).Content();
}

LanguageButton& LanguagesPopup::AddLanguageButton(const std::string& code, const std::string& name) {
    auto& button = AddButton(*_buttonsRoot, "languageButton_" + code, {{}, {620, 134}}, {.icon = "icons/check"});
    // The component goes on the button's own node, which is why ShowChosen can find the icon from
    // there.
    return button.GetNode().Add<LanguageButton>(button, name);
}

void GamePiecesTutorialPopup::OnCreate() {
    Node& panel = AddFrame({.title = "Settings/Tutorial", .size = {960, 1240}, .ribbon = "theme/ribbon_green"}).panel;
    Node& wheel = AddPicture(panel, "wheel", "settings/merge_wheel", {{0, -556}, {800, 800}, anchor::kTop}).GetNode();
    AddPicture(wheel, "mascot", "mascot/think", {{}, {300, 300}}).GetNode().Add<Sway>(Sway::Settings{{0, 5}, 2});
    // The pieces get a node of their own, so that clearing them leaves the mascot in place.
    _circle = AddBox(wheel, "itemImages", {});
    AddText(panel, "description", kBodyText, {{0, 170}, {780, 170}, anchor::kBottom}, "Settings/TutorialText");
}

void GamePiecesTutorialPopup::ShowPieces(const std::vector<Sprite>& sprites) {
    constexpr float kDistance = 312;
    constexpr float kSmallest = 104;
    constexpr float kLargest = 178;
    constexpr float kPopSeconds = 0.25f;
    constexpr float kAllPoppedSeconds = 0.5f;

    // Removes the pieces of an earlier opening. The loop takes each position from the child count,
    // so it has to start from an empty circle.
    _circle->DestroyChildren();
    for (const Sprite& sprite : sprites) {
        // Share of the circle already filled, from 0 up to but not including 1. With eight sprites
        // the third has two before it, so its turn is 0.25: it sits a quarter of the way round at
        // the right, is 104 + 0.25 * 74 = 122.5 wide and starts after 0.125 seconds. An empty list
        // skips the loop, so nothing is divided by zero.
        const float turn = static_cast<float>(_circle->ChildCount()) / static_cast<float>(sprites.size());
        const Box box{Vec2(0, kDistance).Rotated(-360 * turn), Vec2::All(Lerp(kSmallest, kLargest, turn))};
        // Starts at scale zero, so a piece stays unseen until its delay is over and it pops up.
        Node& item = AddPicture(*_circle, "itemImage", sprite, box).GetNode().SetLocalScale(0.0f);
        Tweens().Scale(item, 1.0f, kPopSeconds).Ease(Ease::OutBack).Delay(turn * kAllPoppedSeconds).Unscaled();
    }
}

}  // namespace od
