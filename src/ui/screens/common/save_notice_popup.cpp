#include "ui/screens/common/save_notice_popup.hpp"

#include "engine/text/text.hpp"

namespace od {
namespace {

constexpr float kStepSeconds = 0.35f;

/// With room to break its lines after each part.
std::string Breakable(const std::filesystem::path& file) {
    std::string breakable;
    for (const char letter : file.string()) {
        breakable += letter;
        if (letter == '/' || letter == '_' || letter == '.') breakable += "\u200B";
    }
    return breakable;
}

}  // namespace

void SaveNoticePopup::OnCreate() {
    BuildView();
    std::vector<AnimationInfo> steps{
        {_messageText->GetNode().Add<EnterFromSideAnimation>(kStepSeconds), kStepSeconds, 0.15f},
        {_fileBox->Add<PopInAnimation>(kStepSeconds), kStepSeconds, 0.3f}};
    SetSteps(std::move(steps), *_continueButton);
}

void SaveNoticePopup::OnPropertiesSet() {
    const bool notKept = Properties().notice.trouble == sdk::SaveTrouble::NotKept;
    _titleText->SetTerm(notKept ? "SaveNotice/NotKeptTitle" : "SaveNotice/SetAsideTitle");
    _messageText->SetTerm(notKept ? "SaveNotice/NotKeptMessage" : "SaveNotice/SetAsideMessage");
    _notKeptPicture->SetActive(notKept);
    _setAsidePicture->SetActive(!notKept);
    _fileText->SetText(Breakable(Properties().notice.file));
}

}  // namespace od
