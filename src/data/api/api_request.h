#pragma once

#include "framework/json/json_based_class.h"

namespace Tovrin {

/// A request as it is kept for replay: what the loader's caller gave, without anything that the pipeline adds.
class APIRequest : public JSONBasedClass {
public:
  APIRequest() = default;
  APIRequest(std::string route, JSONObject parameters, bool useAppSlug)
      : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override {
    if (!json.IsNullLike()) *this = {json["route"].Value(), json["parameters"].AsObject(), json["useAppSlug"].ToBool()};
  }
  JSONObject ToJSON() const override {
    return {{"route", Route}, {"parameters", Parameters}, {"useAppSlug", UseAppSlug}};
  }

  /// Whether it is sent again on behalf of a member.
  bool UseAdmin() const { return Route.find("admin") != Route.npos || Route.find("master") != Route.npos; }

  std::string Route;
  JSONObject Parameters = nullptr;
  bool UseAppSlug = false;
};

}  // namespace Tovrin
