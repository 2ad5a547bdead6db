#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/scope.hpp"

namespace od::services {

/// What the local implementations of the outside services share.
class LocalService : public Scope {
public:
    /// Past this a log starts over, and what it held becomes `<name>.jsonl.1` in place of the one before, so each log
    /// keeps its newest lines in at most about twice this.
    static constexpr std::uintmax_t kLogBound = 1 << 20;

protected:
    /// Runs `answer` at the start of the next frame: like the real thing, a service never calls back from inside a
    /// call.
    void AnswerLater(Action answer);
    /// Appends one line of JSON to `services/<name>.jsonl` in the data folder, on the `FileQueue`'s thread. A failure
    /// is logged.
    static void Record(std::string_view name, std::string_view json);
};

}  // namespace od::services
