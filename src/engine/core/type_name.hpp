#pragma once

#include <string>
#include <typeinfo>

namespace od {

/// As written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace od
