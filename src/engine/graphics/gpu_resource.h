#pragma once

#include <memory>

namespace engine {

/// Something of which a renderer keeps a copy. The renderer files its copy under the resource's identity, and lets it
/// go once that has expired, so either of the two may be destroyed first.
class GpuResource {
public:
  GpuResource() = default;
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  /// Its address is not used again while a weak pointer to it remains.
  const std::shared_ptr<const char>& Identity() const { return _identity; }

protected:
  ~GpuResource() = default;

private:
  std::shared_ptr<const char> _identity = std::make_shared<const char>();
};

}  // namespace engine
