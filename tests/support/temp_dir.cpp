/*
 * Keeps a test's files in a folder with a unique name, from creation to removal.
 */
#include "support/temp_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/storage/file_queue.hpp"

namespace od::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "orchardrop-test-XXXXXX";
    // The six X are replaced in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& name, std::string_view bytes) const {
    auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, before the caller gets the path.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::Read(const std::filesystem::path& name) const {
    FileQueue::FlushAll();
    std::ostringstream bytes;
    bytes << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace od::test
