#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/event.hpp"

namespace od::sdk {

/// What the player is told about their saves.
enum class SaveTrouble {
    /// A file of saves cannot be written, so progress lives only as long as the game runs.
    NotKept,
    /// A file of saves could not be read and now lies under another name, where it may yet be recovered.
    SetAside,
};

struct SaveNotice {
    SaveTrouble trouble;
    /// The file that is not written, or the name under which the unreadable one lies now.
    std::filesystem::path file;

    bool operator==(const SaveNotice&) const = default;
};

/// The first notice of each kind in this run; later ones add nothing new for the player, except that of several saves
/// set aside the notice names the one that holds the most. Saves are set aside while the game starts, before anything
/// is shown. An engine module.
class SaveNotices {
public:
    void Report(SaveTrouble trouble, std::filesystem::path file);
    const std::vector<SaveNotice>& Reported() const { return _reported; }

    Event<SaveNotice> OnReported;

private:
    std::vector<SaveNotice> _reported;
};

}  // namespace od::sdk
