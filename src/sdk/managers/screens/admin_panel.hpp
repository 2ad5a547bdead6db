#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"

namespace od {
class Text;
}

namespace od::sdk {

/// One entry of the admin panel.
class AdminPanelItem : public Component {
public:
    void Initialize() { OnInitialized(); }

protected:
    virtual void OnInitialized() {}
};

/// An id under its title.
class LineItemAdminPanelItem final : public AdminPanelItem {
public:
    void UpdateInfo(const std::string& idTitle, std::string id);
    /// Puts the id on the clipboard.
    void Copy() const;

    Handle<Text> idText;

private:
    std::string _id;
};

/// Lists, for developers, the ids that the services report while the game runs.
class AdminPanel final : public Component {
public:
    void OnCreate() override { adminPanelItemParent = GetNode(); }

    void ShowPanel();
    void HidePanel();

    /// Without a `position`, an item goes to the end.
    LineItemAdminPanelItem& AddAdminPanelItemWithLineItem(const std::string& title, std::string message,
                                                          std::optional<int> position = {});
    /// Made from one of `ScreenTemplates::adminPanelItems`; null, after a warning, when that fails.
    AdminPanelItem* AddAdminPanelItem(const std::string& templateName, std::optional<int> position = {});

    Handle<Node> adminPanelItemParent;

private:
    Node& AddItemNode(std::string name, std::optional<int> position);
};

}  // namespace od::sdk
