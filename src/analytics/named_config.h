#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/data.h"

namespace Tovrin {

/// The configuration of one outside service. Its name is that of the service, whatever its file is called, unless
/// its data gives another.
class NamedConfig : public engine::Asset {
public:
  void OnLoaded(const engine::Data& data) override {
    if (!data.Find("name")) SetName(_serviceName);
  }

protected:
  explicit NamedConfig(std::string serviceName) : _serviceName(std::move(serviceName)) { SetName(_serviceName); }

private:
  std::string _serviceName;
};

}  // namespace Tovrin
