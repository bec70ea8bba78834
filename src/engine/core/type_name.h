#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A type's name as it is written in C++, for error messages.
std::string ReadableName(std::type_index type);

/// The same with full stops between its namespaces: "engine.Color".
std::string DottedName(std::type_index type);

}  // namespace engine
