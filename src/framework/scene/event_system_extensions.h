#pragma once

namespace engine {
class EventSystem;
}

namespace Tovrin::Tools::Extensions::EventSystemExtensions {

/// Whether a button lies under the pointer, covered or not. Every event system gives the same answer.
bool IsTouchOverUIObject(const engine::EventSystem* eventSystem = nullptr);

}  // namespace Tovrin::Tools::Extensions::EventSystemExtensions
