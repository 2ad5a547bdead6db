#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <string_view>

#include "engine/storage/journal_sync.hpp"

namespace od::test {

/// While it lives, every transaction that stores `text` as a value in the save database fails, and changes nothing.
class RefusedText {
public:
    RefusedText(const std::filesystem::path& file, std::string_view key, std::string_view text) {
        sqlite3_open(file.c_str(), &_database);
        storage::Key(_database, key);
        Execute(
            fmt::format("CREATE TRIGGER refused BEFORE INSERT ON pref_dictionary WHEN NEW.value = '{}' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        text));
    }
    RefusedText(const RefusedText&) = delete;
    RefusedText& operator=(const RefusedText&) = delete;
    ~RefusedText() {
        Execute("DROP TRIGGER refused");
        sqlite3_close(_database);
    }

private:
    void Execute(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    sqlite3* _database = nullptr;
};

}  // namespace od::test
