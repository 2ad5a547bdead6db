#pragma once

#include "app/items/diff_info.hpp"
#include "app/items/item_types.hpp"
#include "engine/scene/node.hpp"

namespace od {

class InputField;

/// A debug form across its node: type an amount, press the button, and that much progress is earned.
class ProgressAdder final : public Component {
public:
    ProgressAdder(ProgressItemType itemType, DiffInfo diffInfo) : _itemType(itemType), _diffInfo(std::move(diffInfo)) {}
    void OnCreate() override;

private:
    void OnAddClicked();

    ProgressItemType _itemType;
    DiffInfo _diffInfo;
    Handle<InputField> _addInput;
    Handle<Node> _faultyInput;
};

}  // namespace od
