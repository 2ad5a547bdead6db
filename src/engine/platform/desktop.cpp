#include "engine/platform/desktop.hpp"

#include <algorithm>
#include <array>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace od {

bool Desktop::OpenUrl(const std::string& url) {
    // Addresses come from remote values too, and the desktop would just as readily run a local file.
    constexpr std::array kSchemes{"http://", "https://", "mailto:", "market://"};
    const std::string lowered = ToLower(url);
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return lowered.starts_with(scheme); })) {
        Log::Warning("Not opened: {}", url.empty() ? "the address is empty" : "not a web or mail address");
        return false;
    }
    _lastOpenedUrl = url;
    return Launch(url);
}

}  // namespace od
