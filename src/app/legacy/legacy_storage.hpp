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
    static SaveMethodType GetLastSaveMethodType();
    static void SetLastSaveMethodType(SaveMethodType method);

    /// By the method last used; empty when there is none. Throws for a file that is unreadable or damaged.
    static std::string Load(const std::string& key);
    /// By the method last used.
    static void Delete(const std::string& key);
    /// By the method last used, moves an unreadable text to where nothing looks for it, and answers the file in which
    /// it now lies. Throws `StorageError`.
    static std::filesystem::path SetAside(const std::string& key);

    static std::string ReadSaveFile(const std::string& key);
    static void SaveSaveFile(const std::string& key, std::string_view text);
    static void DeleteSaveFile(const std::string& key);
};

}  // namespace od::legacy
