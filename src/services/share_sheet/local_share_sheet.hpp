#pragma once

#include "services/local_service.hpp"
#include "services/share_sheet/share_sheet.hpp"

namespace od::services {

/// Puts the text on the clipboard and records it in `services/share_sheet.jsonl`.
class LocalShareSheet final : public ShareSheet, public LocalService {
public:
    void Share(const std::string& text) override;
};

}  // namespace od::services
