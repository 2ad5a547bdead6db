/*
 * Connects the settings panel and its popups to the rest of the app, mostly by signals. A toggle
 * sends its change out, and every SettingsControls listens for the same signals, so a second panel
 * follows the first. Building the nodes is left to the BuildView methods, which must run first
 * because the listeners attach to the controls they create. The language popup works the same way
 * round: a button asks Localization for a language, and the marks are redrawn when Localization
 * reports the change.
 */
#include "ui/screens/settings/settings_popups.hpp"

#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "engine/locale/localization.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "ui/framework/controls/custom_toggles.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/screens/settings/settings_controls.hpp"

namespace od {
namespace {

/// Leaves alone the toggle that the player has just pressed, which is still on its way there.
void Mirror(CustomToggle& toggle, bool isOn) {
    // The comparison also ends the exchange of signals: a toggle that already agrees is not set
    // again.
    if (toggle.IsOn() != isOn) toggle.SetIsOn(isOn, true);
}

}  // namespace

void SettingsControls::OnCreate() {
    BuildView();
    Listen(_soundToggle->OnValueChanged(), [](bool isOn) { Send<ChangeSoundState>(isOn); });
    Listen(_hapticToggle->OnValueChanged(), [](bool isOn) { Send<ChangeHapticState>(isOn); });
    // This toggle is on for light, so its value is turned round on the way out and again in the
    // listener below. The save is written before the signal goes out, so listeners that read it
    // find the new value.
    Listen(_darkModeToggle->OnValueChanged(), [](bool isOn) {
        GlobalSaveData::IsDarkModeEnabled = !isOn;
        Send<ChangeDarkModeState>(!isOn);
    });
    Listen<ChangeSoundState>([this](bool isOn) { Mirror(*_soundToggle, isOn); });
    Listen<ChangeHapticState>([this](bool isOn) { Mirror(*_hapticToggle, isOn); });
    Listen<ChangeDarkModeState>([this](bool isDark) { Mirror(*_darkModeToggle, !isDark); });

    Listen(_tutorialButton->OnClick, [] { Send<OpenGamePiecesTutorialPopup>(); });
    Listen(_termsOfUseButton->OnClick, [] {
        // There may be no manager, in which case the click does nothing.
        if (auto* consent = sdk::MarketingSDK::DataCollectionManager()) consent->OpenTermsOfUsePage();
    });
    Listen(_privacyPolicyButton->OnClick, [] {
        if (auto* consent = sdk::MarketingSDK::DataCollectionManager()) consent->OpenPrivacyPolicyPage();
    });
}

// Brings the toggles from their initial state to the saved one.
void SettingsControls::OnStart() {
    _soundToggle->SetIsOn(GlobalSaveData::IsSoundEnabled, true);
    _hapticToggle->SetIsOn(GlobalSaveData::IsHapticEnabled, true);
    _darkModeToggle->SetIsOn(!GlobalSaveData::IsDarkModeEnabled, true);
}

void SettingsPopup::OnCreate() {
    BuildView();
    Listen(_restartGameButton->OnClick, [this] { Restart(); });
}

void SettingsPopup::On_UIOpen() {
    // Decided anew at each opening, as the same popup serves the menu and a level.
    ShowRestartButton(AppManager::Instance()->CurrentAppState() == AppState::Gameplay);
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    Send<ChangeMusicState>(isOn);
}

void SettingsPopup::Restart() {
    const auto restart = [this] {
        UI_Close();
        Send<ResetLevel>();
    };
    // The restart is handed over as the callback of the advert request, so the level is not reset
    // before that request calls back. The popup closes first, then the reset is sent.
    Send<RequestPotentialInterstitialAd>({InterstitialAdOrigin::reset_level, GetScreenId(), Guard(restart)});
}

LanguageButton::LanguageButton(CustomButtonWithText& button, std::string language)
    : _button(button), _language(std::move(language)) {}

void LanguageButton::OnCreate() {
    Listen(_button->OnClick, [this] { LanguageSelected.Raise(_language); });
}

void LanguageButton::SetText(std::string text) {
    _button->SetText(std::move(text));
}

void LanguagesPopup::OnStart() {
    auto& localization = Use<Localization>();
    for (const Language& language : localization.Languages()) {
        // The name is what identifies a language here: the button raises it, SetLanguage receives
        // it and MarkCurrentLanguage compares it. The code only goes into the node's name.
        LanguageButton& button = AddLanguageButton(language.code, language.name);
        button.SetText(language.name);
        Listen(button.LanguageSelected, [](const std::string& name) { Use<Localization>().SetLanguage(name); });
        _buttons.emplace_back(button);
    }
    Listen(localization.LanguageChanged, [this] { MarkCurrentLanguage(); });
    // LanguageChanged reports later changes only, so the first mark is set by hand.
    MarkCurrentLanguage();
}

void LanguagesPopup::MarkCurrentLanguage() {
    const std::string& current = Use<Localization>().CurrentLanguage().name;
    for (const auto& button : _buttons) button->ShowChosen(button->Language() == current);
}

void GamePiecesTutorialPopup::On_UIOpen() {
    // The pieces come back through the callback, and are asked for at every opening so that the
    // circle shows the current set.
    Send<GrabGamePiecesLibrary>(Guard([this](const std::vector<Sprite>& sprites) { ShowPieces(sprites); }));
}

}  // namespace od
