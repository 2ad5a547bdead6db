#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace od::legacy {

/// As plain text in the preferences, or enciphered in `<key>.bin` of the data folder. A stored method may be neither.
enum class SaveMethodType { Preferences = 0, File = 1 };

/// Where earlier versions kept the text of each save class.
class LegacyStorage {
public:
    /// The preference form when none is remembered.
    static SaveMethodType GetLastSaveMethodType();
    static void SetLastSaveMethodType(SaveMethodType method);
    /// False on a first install, and when the preferences that remembered it were lost.
    static bool IsSaveMethodTypeRemembered();

    /// By the method given, the one last used unless said; empty when there is none. Throws for a file that is
    /// unreadable or damaged.
    static std::string Load(const std::string& key, SaveMethodType method = GetLastSaveMethodType());
    static void Delete(const std::string& key, SaveMethodType method = GetLastSaveMethodType());
    /// Moves an unreadable text to where nothing looks for it, and answers the file in which it now lies. Throws
    /// `StorageError`.
    static std::filesystem::path SetAside(const std::string& key, SaveMethodType method = GetLastSaveMethodType());

    static bool HasSaveFile(const std::string& key);
    static std::string ReadSaveFile(const std::string& key);
    static void SaveSaveFile(const std::string& key, std::string_view text);
    static void DeleteSaveFile(const std::string& key);
};

}  // namespace od::legacy
