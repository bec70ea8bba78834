#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tovrin {

/// The components and assets of the tool library.
void RegisterToolTypes(engine::TypeRegistry& types);

}  // namespace Tovrin
