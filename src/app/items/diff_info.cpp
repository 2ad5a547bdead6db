/*
 * Reads the four fields by name; an absent reason or action becomes `none`, an absent id or step
 * stays empty.
 */
#include "app/items/diff_info.hpp"

#include "engine/core/data.hpp"

namespace od {

DiffInfo DiffInfo::Read(const Data& data) {
    return {data.Or("diffReason", DiffReason::none), data.Or("diffReasonAction", DiffReasonAction::none),
            data.Optional<std::string>("reasonId"), data.Optional<std::int64_t>("reasonStep")};
}

}  // namespace od
