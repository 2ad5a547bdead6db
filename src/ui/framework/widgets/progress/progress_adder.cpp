/*
 * Builds an input field with a hidden warning badge and a round button beside it, then turns each
 * press into a ProgressEarned signal for the item type given at construction.
 */
#include "ui/framework/widgets/progress/progress_adder.hpp"

#include "app/signals/item_signals.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/input_field.hpp"
#include "ui/framework/theme/controls.hpp"

namespace od {

void ProgressAdder::OnCreate() {
    Node& root = GetNode();
    const float height = root.Size().y;
    Node& field = theme::AddSheet(root, "addInput", {0, 0, height * 1.1f, 0});
    field.Add<Image>("theme/inset", ImageMode::Sliced);
    _addInput = field.Add<InputField>(InputFieldSettings{.style = theme::Wrapped(theme::kBodyText, false)});
    _addInput->Placeholder().SetText(EnumName(_itemType));
    // The handle is to the text's parent, so that switching it hides the whole badge and not just
    // the mark in it.
    _faultyInput = theme::AddBadge(field, "faultyInput").SetText("!").GetNode().Parent();
    _faultyInput->SetActive(false);

    const theme::Box end{{-height / 2, 0}, Vec2::All(height), anchor::kRight};
    auto& addButton = theme::AddRoundButton(root, "addButton", end, theme::ButtonColor::Green, "icons/plus");
    Listen(addButton.OnClick, [this] { OnAddClicked(); });
}

void ProgressAdder::OnAddClicked() {
    const auto amount = ParseNumber<int>(Trim(_addInput->GetText()));
    // Text that is no number leaves the badge as it was. Zero or less shows it and sends nothing.
    if (!amount) return;
    _faultyInput->SetActive(*amount <= 0);
    if (*amount > 0) Send<ProgressEarned>({_itemType, *amount}, _diffInfo);
}

}  // namespace od
