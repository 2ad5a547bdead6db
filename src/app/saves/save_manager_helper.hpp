#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/component.hpp"

namespace od {

/// Saves each class that announced a change once, at the end of that frame, all of them in one transaction.
class SaveManagerHelper final : public Component {
public:
    void OnCreate() override;

private:
    void OnSaveDataChanged(std::type_index type);
    Routine SaveClassRoutine();

    std::vector<std::type_index> _waiting;
    RoutineHandle _saving;
};

}  // namespace od
