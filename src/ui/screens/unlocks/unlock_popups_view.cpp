/*
 * Builds the node trees of the unlock popups in code and keeps the handles that their open
 * handlers fill later. The popups share a frame, an action button at one fixed place and a burst
 * of confetti, and two of them share PieceShowcase. Texts and sprites that depend on the
 * properties are left empty here, so OnCreate must have run before On_UIOpen or OnPropertiesSet
 * touches them.
 */
#include "engine/particles/particle_effect.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"
#include "ui/screens/unlocks/unlock_popups.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kPanel{920, 1100};
// 240 taller than kPanel, which makes room for the no-thanks button at -540 below the main one at
// -385.
constexpr Vec2 kOfferPanel{920, 1340};
constexpr Box kAction{{0, -385}, kMainButton};
constexpr float kMessageY = -205;

// Hung from the panel's top edge, so it keeps its distance from that edge when ChangeButtonsState
// switches the height between 1340 and 1100.
PieceShowcase& AddShowcase(Node& panel) {
    return AddBox(panel, "showcase", {{0, -405}, {720, 520}, anchor::kTop}).Add<PieceShowcase>();
}

CustomButton& AddAction(Node& panel, std::string name, std::string term) {
    return AddButton(panel, std::move(name), kAction, {.term = std::move(term), .breathes = true});
}

}  // namespace

void PieceShowcase::OnCreate() {
    constexpr Box kPiece{{}, {410, 410}};
    Node& card = GetNode();
    card.Add<Image>("theme/rounded", ImageMode::Sliced).SetColor(kCocoa);
    // Inset by 7 on each side, so the cocoa card beneath shows as a rim. Show tints this layer.
    _bgImage = AddSheet(card, "bgImage", {7, 7, 7, 7}).Add<Image>("theme/rounded", ImageMode::Sliced);
    _bgImage->SetBorderScale(0.82f);
    Node& window = AddSheet(card, "window", {8, 8, 8, 8});
    // The sunburst, 860 across, is larger than the 720 by 520 card, and the mask cuts it off at
    // the window's edge.
    window.Add<RectMask>();
    AddSunburst(window, "sunburst", {}, 860, kWhite);

    // A child of the card and not of the window, so the mask does not clip the piece as it springs
    // in and sways.
    Node& place = AddBox(card, "piece", {});
    place.Add<SpringIn>(0.1f);
    _itemImage = AddPicture(place, "itemImage", {}, kPiece);
    _itemImage->GetNode().Add<Sway>(Sway::Settings{.offset = {0, 8}, .degrees = 3});
    // A child of the piece's image with the same box, so the face follows its sway and stays in
    // register.
    _itemFaceImage = AddPicture(_itemImage->GetNode(), "itemFaceImage", {}, kPiece);
    AddCanvasEffect(card, "twinkle");
}

void PieceShowcase::Show(const PieceVisuals& piece) {
    constexpr float kPaling = 0.3f;  // so that the piece stands out from its own colour
    // Moves each channel 30% of the way to white: 0.5 becomes 0.5 + 0.3 * 0.5 = 0.65.
    _bgImage->SetColor(Lerp(piece.color, kWhite, kPaling));
    _itemImage->SetSprite(piece.sprite);
    _itemFaceImage->SetSprite(piece.faceSprite);
    // Set on both outcomes, so a faceless piece hides the layer and a later piece with a face
    // brings it back.
    _itemFaceImage->GetNode().SetActive(static_cast<bool>(piece.faceSprite));
}

void NewGameProgressLevelPopup::OnCreate() {
    Node& panel = AddFrame({"Unlock/LevelTitle", kPanel, "theme/ribbon_purple"}).panel;
    AddIllustration(panel, {0, 150}, kGold,
                    {{"pieces/fruit/01_strawberry", {-270, -130}, 180, 14, "faces/excited"},
                     {"pieces/fruit/03_lemon", {270, -130}, 185, -14, "faces/happy"},
                     {"items/progress_level", {0, 40}, 440}});
    Node& plate = AddStrip(panel, "plate", "theme/button_gold", {{0, -45}, {280, 150}}).GetNode();
    plate.Add<SpringIn>(0.25f);
    _newLevelText = AddText(plate, "newLevelText", Outlined(100), {{0, 9}, {220, 124}});
    AddMessage(panel, "message", kMessageY, "Unlock/LevelMessage");
    // Closing leads to On_UIClose, which is where the advert is requested.
    Listen(AddAction(panel, "claim", "Popup/Great").OnClick, [this] { UI_Close(); });
    AddConfetti(panel, {0, 100});
}

void NewPieceUnlockedPopup::OnCreate() {
    auto [panel, title] = AddFrame({"", kPanel, "theme/ribbon_green"});
    // The frame gets an empty title term because On_UIOpen writes the piece's name into this text.
    _titleItemName = title;
    _showcase = AddShowcase(panel);
    _reachedItemText = AddText(panel, "reachedItemText", kHeadingText, {{0, kMessageY}, {760, 130}}, "Unlock/Reached");
    Listen(AddAction(panel, "continueButton", "Popup/Continue").OnClick, [this] { UI_Close(); });
    AddConfetti(panel, {0, 100});
}

void NewPieceUnlockedRewardedPopup::BuildView() {
    // With Closing::Never the frame offers no way out of its own; the popup ends through the
    // listeners set up in OnCreate.
    Node& panel = AddFrame({"Unlock/PieceTitle", kOfferPanel, "theme/ribbon_green", Closing::Never}).panel;
    _panel = panel;
    _showcase = AddShowcase(panel);
    _upperText = AddText(panel, "upperText", kHeadingText, {{0, -740}, {760, 90}, anchor::kTop});
    _description = AddMessage(panel, "description", -190, "Unlock/Swap");
    // Takes the same place as _continueButton, whose kAction box has these very numbers, so the
    // two must not be active together.
    _skipItWidget = AddSkipItWidget(panel, "skipItWidget", {{0, -385}, kMainButton}, "Unlock/GetIt");
    _noThanksButton = AddNoThanksButton(panel, "noThanksButton", -540);
    _continueButton = AddAction(panel, "continueButton", "Popup/Continue");
    AddConfetti(panel, {0, 100});
}

// Switches between the offer, with its description, skip-it widget and no-thanks button, and the
// plain announcement with a single continue button. It sets each node both ways, so the result
// does not depend on what the popup showed before.
void NewPieceUnlockedRewardedPopup::ChangeButtonsState(bool isRewarded) {
    _panel->SetSize(isRewarded ? kOfferPanel : kPanel);
    _description->GetNode().SetActive(isRewarded);
    _skipItWidget->GetNode().SetActive(isRewarded);
    _noThanksButton->GetNode().SetActive(isRewarded);
    _continueButton->GetNode().SetActive(!isRewarded);
}

void NewSetUnlockedPopup::OnCreate() {
    Node& panel = AddFrame({"Unlock/SetTitle", kPanel, "theme/ribbon_purple"}).panel;
    // Has no sprite yet; OnPropertiesSet supplies it.
    _pieceImage = AddHero(panel, "pieceImage", {}, {{0, 150}, {450, 450}});
    _pieceImage->GetNode().Add<SpringIn>(0.1f);
    AddPicture(panel, "brush", "icons/brush", {{215, -10}, {210, 210}}).GetNode().Add<SpringIn>(0.3f);
    AddMessage(panel, "message", kMessageY, "Unlock/SetMessage");
    Listen(AddAction(panel, "continueButton", "Popup/Great").OnClick, [this] { UI_Close(); });
    AddConfetti(panel, {0, 100});
}

void NewStageUnlockedPopup::OnCreate() {
    Node& panel = AddFrame({"Unlock/StageTitle", kPanel, "theme/ribbon_green"}).panel;
    AddIllustration(panel, {0, 150}, kGold,
                    {{"icons/lock_open", {135, 70}, 340, -10},
                     {"mascot/cheer", {-115, 70}, 400},
                     {.sprite = "popups/crate", .at = {0, -140}, .size = 560, .isFixed = true}});
    AddMessage(panel, "message", kMessageY, "Unlock/StageMessage");
    Listen(AddAction(panel, "continueButton", "Popup/Continue").OnClick, [this] { UI_Close(); });
    AddConfetti(panel, {0, 100});
}

}  // namespace od
