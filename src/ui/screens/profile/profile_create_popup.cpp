/*
 * Runs the popup where the player picks a name and an avatar. Opening fills in the current choice,
 * and from then on each edit passes through one method that cleans the name, sets the message and
 * enables or disables the submit button. The avatar index and the input's text are the working
 * state; nothing is stored until submit saves both and closes the popup.
 */
#include "ui/screens/profile/profile_create_popup.hpp"

#include "app/app_manager.hpp"
#include "app/profile/avatar_manager.hpp"
#include "app/profile/bot_manager.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/profile/profile_save_data.hpp"
#include "engine/core/modulo.hpp"
#include "engine/core/strings.hpp"
#include "engine/locale/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "ui/framework/controls/custom_button.hpp"

namespace od {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr float kSwapFromScale = 0.75f;
constexpr float kSwapSeconds = 0.25f;

ProfileCreationManager& Profile() {
    return AppManager::Instance()->Get<ProfileCreationManager>();
}

/// One word, with a capital only where the typed text begins.
std::string Normalized(const std::string& typed) {
    const Localization& language = Use<Localization>();
    const std::u32string characters = DecodeUtf8(typed);
    // Taking the rest from position 1 would throw on an empty string.
    if (characters.empty()) return {};
    // Works on decoded characters, so a first letter of several bytes is not split. "aNNA bell"
    // becomes "Anna bell" here and "Annabell" once the space is removed.
    const std::string name =
        language.ToUpper(EncodeUtf8(characters.substr(0, 1))) + language.ToLower(EncodeUtf8(characters.substr(1)));
    return ReplaceAll(name, " ", "");
}

}  // namespace

void ProfileCreatePopup::OnCreate() {
    BuildView();
    Listen(_leftButton->OnClick, [this] { SwapAvatar(1); });
    Listen(_rightButton->OnClick, [this] { SwapAvatar(-1); });
    Listen(_nameInput->OnValueChanged, [this](const std::string& typed) { OnNameChanged(typed); });
    // Clearing the field brings up the red warning for a short name; leaving it empty puts the
    // neutral prompt back. The submit button stays disabled.
    Listen(_nameInput->OnEndEdit, [this](const std::string& name) {
        if (name.empty()) ToggleWarningText(WarningType::Empty);
    });
    Listen(_submitButton->OnClick, [this] {
        Profile().SaveProfile(_index, _nameInput->GetText());
        UI_Close();
    });
}

void ProfileCreatePopup::On_UIOpen() {
    const std::string& savedName = ProfileSaveData::playerName;
    // A player without a saved name is offered a random one, which takes the same path as typed
    // text.
    OnNameChanged(savedName.empty() ? BotManager::GetRandomBotName() : Profile().PlayerName());
    ShowAvatar(Profile().AvatarIndex());
}

void ProfileCreatePopup::ShowAvatar(int index) {
    const int count = AvatarManager::GetAvatarSpriteCount();
    // With ten avatars, 10 becomes 0 and -1 becomes 9, so the arrows can step past either end.
    _index = Modulo(index, count);
    _avatarImage->SetSprite(AvatarManager::GetAvatarSprite(_index));
}

void ProfileCreatePopup::SwapAvatar(int step) {
    // A quick second tap must stop the running tween, or it would go on changing the scale that is
    // set below.
    _avatarSwapSequence.Kill();
    ShowAvatar(_index + step);
    Node& avatar = _avatarImage->GetNode().SetLocalScale(kSwapFromScale);
    _avatarSwapSequence = Tweens().Scale(avatar, 1.0f, kSwapSeconds).Ease(Ease::OutBack);
}

void ProfileCreatePopup::OnNameChanged(const std::string& typed) {
    const std::string name = Normalized(typed);
    // Writing moves the caret to the end, so a name that needs no change is left alone.
    if (name != _nameInput->GetText()) _nameInput->SetText(name, false);
    // Counts characters after the clean-up, not bytes: "a b" turns into "Ab" and is too short.
    const bool isLongEnough = DecodeUtf8(name).size() >= kShortestName;
    ToggleWarningText(isLongEnough ? WarningType::Empty : WarningType::Size);
    _submitButton->SetInteractable(isLongEnough);
}

void ProfileCreatePopup::ToggleWarningText(WarningType type) {
    // Here the empty type means that there is nothing to warn about, not that the name is empty.
    if (type == WarningType::Empty) {
        _directiveText->SetTerm("Profile/DefaultMessage");
        return;
    }
    const char* term = type == WarningType::Size ? "Profile/NameTooShort" : "Profile/NameAlreadyTaken";
    _directiveText->SetText("<color=red>" + Use<Localization>().Translate(term) + "</color>");
}

}  // namespace od
