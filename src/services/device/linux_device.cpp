/*
 * Collects the facts about a Linux machine once, in the constructor, from `uname`, the DMI files
 * and the locale variables. `Device::Current` installs this device when the engine has none yet,
 * so a substitute has to be installed before the first call.
 */
#include "services/device/linux_device.hpp"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"

namespace od::services {
namespace {

std::string HardwareText(const std::string& name) {
    std::ifstream file("/sys/class/dmi/id/" + name);
    std::string line;
    // A file that cannot be opened leaves `line` empty, so it ends as "Unknown" just like a blank
    // one.
    std::getline(file, line);
    return Trim(line).empty() ? "Unknown" : std::string(Trim(line));
}

/// "en_GB" of "en_GB.UTF-8".
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (!value || !*value) continue;
        const std::string_view text = value;
        const std::string name(text.substr(0, text.find_first_of(".@")));
        // "C.UTF-8" is cut to "C" and so gives "en".
        return name == "C" || name == "POSIX" ? "en" : name;
    }
    return "en";
}

}  // namespace

Device& Device::Current() {
    Device* installed = Engine::Current().Find<Device>();
    return installed ? *installed : Engine::Current().Install<Device, LinuxDevice>();
}

LinuxDevice::LinuxDevice() {
    utsname system{};
    uname(&system);
    // A release of "6.8.0-45-generic" gives "6.8.0".
    const std::string version(Split(system.release, '-').front());
    const std::string locale = LocaleName();
    const auto codes = Split(locale, '_');
    _facts = {.platform = "linux",
              .operatingSystem = "Linux " + version,
              .osVersionNumber = version,
              .manufacturer = HardwareText("sys_vendor"),
              .model = HardwareText("product_name"),
              .localeLanguage = std::string(codes[0]),
              .localeCountry = std::string(codes.size() > 1 ? codes[1] : "")};
}

}  // namespace od::services
