/*
 * Hands the text to the clipboard first and then logs it as JSON, whose quotes have to come from
 * `ToJson`.
 */
#include "services/share_sheet/local_share_sheet.hpp"

#include <fmt/core.h>

#include "engine/platform/desktop.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::services {

void LocalShareSheet::Share(const std::string& text) {
    Use<Desktop>().SetClipboardText(text);
    Record("share_sheet", fmt::format(R"({{"text":{}}})", ToJson(text)));
}

}  // namespace od::services
