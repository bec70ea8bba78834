/*
 * Lets a caller register the interface's types without including their headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace engine
