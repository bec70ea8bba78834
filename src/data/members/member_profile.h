#pragma once

#include "data/applications/application.h"

namespace Tovrin {

/// A studio in the back office, with the applications that it owns.
class Organization : public JSONBasedClass {
public:
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string GetPageIndex(std::string_view /*pageIndexKey*/) const override { return Slug; }

  std::string Name;
  std::string Slug;
  std::string IconURL;
  RecordList<Application> Applications;
};

/// The organisations that a member belongs to.
class MemberProfile : public JSONBasedClass {
public:
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  RecordList<Organization> Organizations;
};

}  // namespace Tovrin
