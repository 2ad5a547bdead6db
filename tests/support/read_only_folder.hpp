/*
 * Takes the owner's write permission from a folder and all that is in it, and gives it back on
 * destruction. Root would pass over file modes, so the constructor first drops the capability that
 * allows this.
 */
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace od::test {

/// While it lasts, nothing in the folder may be changed, not even by root. The thread keeps no right to override file
/// modes afterwards.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        __user_cap_header_struct thisThread{.version = _LINUX_CAPABILITY_VERSION_3};
        // This version of the call fills two 32-bit words per set, so a single element would be
        // overrun.
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
        EXPECT_EQ(syscall(SYS_capget, &thisThread, capabilities.data()), 0);
        // The sets were read first, so the thread's other capabilities go back unchanged.
        capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        EXPECT_EQ(syscall(SYS_capset, &thisThread, capabilities.data()), 0);
        ChangeWriteAccess(std::filesystem::perm_options::remove);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { ChangeWriteAccess(std::filesystem::perm_options::add); }

private:
    void ChangeWriteAccess(std::filesystem::perm_options change) const {
        // The folder's own mode stops entries from being added, removed or renamed; the modes of
        // the files stop writes to their contents.
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_write, change);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
            std::filesystem::permissions(entry, std::filesystem::perms::owner_write, change);
        }
    }

    std::filesystem::path _folder;
};

}  // namespace od::test
