#pragma once

#include <filesystem>

#include "services/secure_storage/secure_storage.hpp"

namespace od::services {

/// Keeps the texts in one file, which is its own backup.
class LocalSecureStorage final : public SecureStorage {
public:
    explicit LocalSecureStorage(std::filesystem::path file);

    const Values& All() const override { return _values; }
    void Set(const std::string& key, const std::string& text) override;
    void Remove(const std::string& key) override;
    void Clear() override;
    void RequestBackup() override {}

private:
    void Write() const;

    std::filesystem::path _file;
    Values _values;
};

}  // namespace od::services
