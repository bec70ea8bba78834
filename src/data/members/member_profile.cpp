#include "data/members/member_profile.h"

#include "framework/json/json_extensions.h"

namespace Tovrin {
namespace {

using Tools::Extensions::JSONExtensions::ConvertIntoJSONArray;

/// A missing list is added to its object, empty.
template <class T>
RecordList<T> RecordsOf(const JSONNode& list) {
  return Tools::Extensions::JSONExtensions::ConvertIntoList<T>(list.AsArray()).value_or(RecordList<T>());
}

}  // namespace

void Organization::Init(const JSONObject& json) {
  Name = json["name"].Value();
  Slug = json["slug"].Value();
  IconURL = json["icon_url"].Value();
  Applications = RecordsOf<Application>(json["Applications"]);
}

JSONObject Organization::ToJSON() const {
  return {{"name", Name}, {"slug", Slug}, {"icon_url", IconURL}, {"Applications", ConvertIntoJSONArray(Applications)}};
}

void MemberProfile::Init(const JSONObject& json) { Organizations = RecordsOf<Organization>(json["Organizations"]); }

JSONObject MemberProfile::ToJSON() const { return {{"Organizations", ConvertIntoJSONArray(Organizations)}}; }

}  // namespace Tovrin
