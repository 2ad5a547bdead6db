#pragma once

#include <filesystem>
#include <span>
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
/// is shown, and a save set aside is told of at every start until the player has seen the notice, even where the game
/// closed or was killed before it could show it. An engine module.
class SaveNotices {
public:
    /// `along`: set aside with `file`, and so seen with it, though the notice names only that.
    void Report(SaveTrouble trouble, std::filesystem::path file, std::span<const std::filesystem::path> along = {});
    const std::vector<SaveNotice>& Reported() const { return _reported; }
    /// Reports the databases and journals set aside in `folder` that the player has not seen a notice of, those of
    /// this run included from now on. Once, before any is opened.
    void TellOfUnseen(const std::filesystem::path& folder);
    /// The player has seen the notice: what was set aside is not told of again at the next start.
    void Seen(const SaveNotice& notice);

    Event<SaveNotice> OnReported;

private:
    std::vector<SaveNotice> _reported;
    /// Of every save set aside that was reported.
    std::vector<std::filesystem::path> _toldSetAside;
    /// The list, one name a line, of what the player was told of in the folder of `TellOfUnseen`.
    std::filesystem::path _seenList;
};

}  // namespace od::sdk
