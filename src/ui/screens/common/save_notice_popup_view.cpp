/*
 * Lays out the popup on one fixed-size panel: title, picture, message, a box for a file name and a
 * continue button. Title and message start with the not-kept wording, and both pictures are built
 * up front, so whoever fills in the notice has to choose one picture and replace the texts where
 * they differ. The frame is created with `Closing::Never`, and the continue button is the only
 * button added here.
 */
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/common/save_notice_popup.hpp"

namespace od {
namespace {

using namespace theme;

constexpr Vec2 kPanel{920, 1340};
constexpr Vec2 kPicture{0, 320};

}  // namespace

void SaveNoticePopup::BuildView() {
    auto [panel, title] = AddFrame({.title = "SaveNotice/NotKeptTitle", .size = kPanel, .closing = Closing::Never});
    _titleText = title;
    _notKeptPicture = AddIllustration(panel, kPicture, kRed.WithAlpha(0.6f),
                                      {{"popups/crate", {70, -40}, 430, 0, {}, true},
                                       {"mascot/sad", {-215, -75}, 330},
                                       {"icons/exclamation", {200, 130}, 140, 12}});
    _notKeptPicture->SetName("notKeptPicture");
    // Takes the same place and size as the not-kept picture, so only one of the two should be
    // active at a time.
    _setAsidePicture = AddIllustration(panel, kPicture, kBlue.WithAlpha(0.6f),
                                       {{"popups/crate", {70, -40}, 430, 0, {}, true},
                                        {"mascot/think", {-215, -75}, 330},
                                        {"icons/shield", {215, 150}, 170, -10}});
    _setAsidePicture->SetName("setAsidePicture");
    _messageText = AddText(panel, "messageText", kBodyText, {{0, -25}, {780, 270}}, "SaveNotice/NotKeptMessage");
    _fileBox = AddSurface(panel, "fileBox", "theme/inset", {{0, -290}, {800, 160}}).GetNode();
    // Gets no term, unlike the message, as its text is not a fixed phrase. It is 60 narrower and
    // 30 lower than its box, which leaves a margin around it.
    _fileText = AddText(*_fileBox, "fileText", Aligned(kCaptionText, TextAlign::Center), {{}, {740, 130}});
    _continueButton = AddButton(panel, "continueButton", {{0, -495}, kMainButton}, {.term = "Popup/Continue"});
}

}  // namespace od
