/*
 * Builds the nodes and controls of the profile popup and fills the handles that the rest of the
 * class listens to and writes to, so it has to run before any of them is used.
 */
#include "engine/ui/input_field.hpp"
#include "ui/screens/common/illustration.hpp"
#include "ui/screens/profile/profile_create_popup.hpp"

namespace od {

using namespace theme;

void ProfileCreatePopup::BuildView() {
    // Together with the shortest accepted length of three, this allows names of 3 to 12
    // characters.
    constexpr int kLongestName = 12;
    // Shared by the illustration and both arrows, which keeps them level.
    constexpr float kAvatarY = 175;
    // A tap beside the panel is how the keyboard is put away, so it must not close the popup.
    Node& panel = AddFrame({"Profile/Title", {920, 1160}, "theme/ribbon_blue", Closing::ByButton}).panel;

    // The entrance spring sits on this outer box, while a swap scales the image inside it, so the
    // two animations work on different nodes.
    Node& portrait = AddBox(AddIllustration(panel, {0, kAvatarY}, kGold, {}), "portrait", {});
    portrait.Add<SpringIn>();
    _avatarImage = AddPicture(portrait, "avatarImage", {}, {{}, {410, 410}});
    // A child of the avatar image, so the frame scales with it during a swap.
    AddPicture(_avatarImage->GetNode(), "frame", "avatars/frame", {{}, {436, 436}});
    _leftButton =
        AddRoundButton(panel, "leftButton", {{-315, kAvatarY}, kRoundButton}, ButtonColor::Blue, "icons/back");
    _rightButton =
        AddRoundButton(panel, "rightButton", {{315, kAvatarY}, kRoundButton}, ButtonColor::Blue, "icons/forward");

    Node& field = AddSurface(panel, "nameInput", "theme/card", {{0, -150}, {680, 140}}).GetNode();
    _nameInput = field.Add<InputField>(InputFieldSettings{
        .style = Wrapped(Plain(62), false), .padding = {100, 0, 100, 10}, .characterLimit = kLongestName});
    _nameInput->Placeholder().SetTerm("Profile/Placeholder");
    AddPicture(field, "pencil", "icons/pencil", {{-62, 5}, {64, 64}, anchor::kRight});
    _directiveText = AddText(panel, "directiveText", Plain(40, kToffee), {{0, -268}, {760, 64}});
    _submitButton =
        AddButton(panel, "submitButton", {{0, -415}, kMainButton}, {.term = "Profile/Submit", .icon = "icons/check"});
}

}  // namespace od
