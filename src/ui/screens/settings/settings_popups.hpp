#pragma once

#include <string>
#include <vector>

#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/settings/settings_popup_properties.hpp"

namespace od {

class CustomButtonWithText;
class Sprite;

/// The settings and, during a level, a way to start it again.
class SettingsPopup final : public PopupBase<SettingsPopupProperties> {
public:
    /// For a music switch; the popup has none of its own.
    static void OnMusicValueChanged(bool isOn);
    void OnCreate() override;

private:
    void On_UIOpen() override;
    void BuildView();
    void ShowRestartButton(bool shown);
    void Restart();

    Handle<Node> _panel;
    Handle<CustomButton> _restartGameButton;
};

/// Makes the button of its node stand for one language.
class LanguageButton final : public Component {
public:
    LanguageButton(CustomButtonWithText& button, std::string language);

    const std::string& Language() const { return _language; }
    void SetText(std::string text);
    void ShowChosen(bool isChosen);
    void OnCreate() override;

    Event<std::string> LanguageSelected;

private:
    Handle<CustomButtonWithText> _button;
    std::string _language;
};

class LanguagesPopup final : public PopupBase<> {
public:
    void OnCreate() override;
    void OnStart() override;

private:
    LanguageButton& AddLanguageButton(const std::string& code, const std::string& name);
    void MarkCurrentLanguage();

    Handle<Node> _buttonsRoot;
    std::vector<Handle<LanguageButton>> _buttons;
};

/// Shows what merges into what: the pieces of the current set, clockwise from the top.
class GamePiecesTutorialPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void On_UIOpen() override;
    void ShowPieces(const std::vector<Sprite>& sprites);

    Handle<Node> _circle;
};

}  // namespace od
