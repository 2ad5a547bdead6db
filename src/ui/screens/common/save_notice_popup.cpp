#include "ui/screens/common/save_notice_popup.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/text/text.hpp"

namespace od {
namespace {

constexpr float kStepSeconds = 0.35f;

/// With room to break its lines after each part.
std::string Breakable(std::string_view path) {
    std::string breakable;
    for (const char letter : path) {
        breakable += letter;
        if (letter == '/' || letter == '_' || letter == '.') breakable += "\u200B";
    }
    return breakable;
}

/// The path with all but `kept` bytes cut from its middle, where they tell least of where to look: the file's own
/// name stays whole as long as it can.
std::string Shortened(const std::filesystem::path& file, std::size_t kept) {
    const std::string whole = file.string();
    if (kept >= whole.size()) return Breakable(whole);
    const auto isLetterStart = [&](std::size_t at) { return (static_cast<unsigned char>(whole[at]) & 0xC0) != 0x80; };
    std::size_t tailStart = whole.size() - std::min(kept, std::max(kept / 2, file.filename().string().size()));
    std::size_t headEnd = kept - (whole.size() - tailStart);
    while (headEnd > 0 && !isLetterStart(headEnd)) --headEnd;
    while (tailStart < whole.size() && !isLetterStart(tailStart)) ++tailStart;
    return Breakable(whole.substr(0, headEnd)) + "\u2026" + Breakable(whole.substr(tailStart));
}

/// The whole path when the box holds it, else the longest shortening that it holds.
void ShowPath(Text& text, const std::filesystem::path& file) {
    std::size_t fits = 0, tooLong = file.string().size() + 1;
    while (fits + 1 < tooLong) {
        const std::size_t kept = (fits + tooLong) / 2;
        (text.SetText(Shortened(file, kept)).Fits() ? fits : tooLong) = kept;
    }
    text.SetText(Shortened(file, fits));
}

}  // namespace

void SaveNoticePopup::OnCreate() {
    BuildView();
    std::vector<AnimationInfo> steps{
        {_messageText->GetNode().Add<EnterFromSideAnimation>(kStepSeconds), kStepSeconds, 0.15f},
        {_fileBox->Add<PopInAnimation>(kStepSeconds), kStepSeconds, 0.3f}};
    SetSteps(std::move(steps), *_continueButton);
    Listen(_continueButton->OnClick, [this] { Use<sdk::SaveNotices>().Seen(Properties().notice); });
}

void SaveNoticePopup::OnPropertiesSet() {
    const bool notKept = Properties().notice.trouble == sdk::SaveTrouble::NotKept;
    _titleText->SetTerm(notKept ? "SaveNotice/NotKeptTitle" : "SaveNotice/SetAsideTitle");
    _messageText->SetTerm(notKept ? "SaveNotice/NotKeptMessage" : "SaveNotice/SetAsideMessage");
    _notKeptPicture->SetActive(notKept);
    _setAsidePicture->SetActive(!notKept);
    // As the player can find it: by the data folder's own name, with what no font can draw written out.
    ShowPath(*_fileText, EscapeMalformedUtf8(Log::Shown(Properties().notice.file.string())));
}

}  // namespace od
