#pragma once

#include "engine/scene/component.hpp"

namespace od::legacy {

/// Moves the saves of earlier versions into the save database when it is created, which is just before the save
/// manager. An old text is deleted only once the database holds its values; one that cannot be read is logged and
/// moved to where the conversion does not look.
class LegacySaveConversion final : public Component {
public:
    void OnCreate() override;
};

}  // namespace od::legacy
