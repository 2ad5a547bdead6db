#pragma once

#include <string>
#include <string_view>

namespace od {

/// What the game asks of the desktop around it: `Use<Desktop>()`. As it stands this class only remembers what it was
/// asked, which serves runs without a display; the real window installs one that acts.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string ClipboardText() const { return _clipboard; }
    virtual void SetClipboardText(const std::string& text) { _clipboard = text; }

    /// Hands an http, https, mailto or market address to the player's own program for it. Anything else is refused
    /// with a warning.
    bool OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

    /// Shows a message outside the game's window, where the desktop has a way to.
    virtual void ShowNotification(const std::string& /*title*/, const std::string& /*body*/) {}

protected:
    virtual bool Launch(const std::string& /*url*/) { return true; }

private:
    std::string _clipboard;
    std::string _lastOpenedUrl;
};

}  // namespace od
