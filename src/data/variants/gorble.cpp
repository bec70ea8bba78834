/*
 * Converts Gorble records and their list from and to JSON. Most fields are copied under fixed
 * keys, while status and platform pass through a Naming table that maps enumerators to names. The
 * same table serves reading and writing, so the names that Write gives are ones that Read knows.
 */
#include "data/variants/gorble.h"

#include <array>

#include "engine/core/parse_number.h"
#include "framework/json/json_extensions.h"
#include "framework/text/letter_case.h"

namespace Tovrin {
namespace {

namespace Records = Tools::Extensions::JSONExtensions;

/// An enumeration whose values count up from `first`, which is also its default.
template <class Enum>
struct Naming {
  Enum first;
  std::array<std::string_view, 4> names;

  std::string Write(Enum value) const {
    // The subtraction is unsigned, so a value below first wraps to a huge index and fails the same
    // single check as one past the end. Such values are written as their number.
    const auto index = static_cast<size_t>(value) - static_cast<size_t>(first);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
  }

  Enum Read(const JSONNode& node) const {
    // A node that counts as false gives the default without its text being looked at.
    if (!node.ToBool()) return first;
    const std::string text = node.Value();
    for (int index = 0; index < std::ssize(names); ++index) {
      // Position decides the value: "ready" in Statuses matches index 2 and gives DRAFT's value
      // plus 2.
      if (EqualsIgnoringCase(names[index], text)) return Enum{static_cast<int>(first) + index};
    }
    // A number is the enumerator's own value, not an index from first, and its range is not
    // checked. Numbers that Write gave for unnamed values can thus be taken back.
    const auto number = engine::ParseNumber<int>(text);
    if (!number) throw std::invalid_argument("\"" + text + "\" is neither a number nor a known name");
    return Enum{*number};
  }
};

// The names must follow the enumerators in order and without gaps, as only the first is tied to
// its value. A fifth name needs a larger array in Naming.
constexpr Naming<PLATFORM> Platforms{PLATFORM::NONE, {"NONE", "IOS", "ANDROID", "BOTH"}};
constexpr Naming<Gorble::STATUS> Statuses{Gorble::STATUS::DRAFT, {"DRAFT", "PENDING", "READY", "KILLED"}};

}  // namespace

std::string NameOf(PLATFORM platform) { return Platforms.Write(platform); }

void Gorble::Init(const JSONObject& json) {
  Id = json["gorble_id"].Value();
  OrgSlug = json["org_slug"].Value();
  Slug = json["slug"].Value();
  Name = json["name"].Value();
  IdCardUrl = json["id_card_url"].Value();
  // Throws std::invalid_argument for an unknown text, as does the platform below. The fields above
  // have been replaced by then, and the later ones have not.
  Status = Statuses.Read(json["status"]);
  Platform = Platforms.Read(json["platform"]);
  Address = json["address"].Value();
  Mail = json["mail"].Value();
  Password = json["password"].Value();
  WebsiteUrl = json["website_url"].Value();
  ContactUrl = json["contact_url"].Value();
  PrivacyUrl = json["privacy_url"].Value();
  GitBranch = json["git_branch"].Value();
  PhoneNumber = json["phone_number"].Value();
  SplashScreenUrl = json["splash_screen_url"].Value();
  AppleDeveloperId = json["apple_developer_id"].Value();
  AppStoreConnectId = json["app_store_connect_id"].Value();
  ForceDisplay = json["force_display"].ToBool();
}

JSONObject Gorble::ToJSON() const {
  return {{"gorble_id", Id},
          {"org_slug", OrgSlug},
          {"slug", Slug},
          {"name", Name},
          {"id_card_url", IdCardUrl},
          {"status", Statuses.Write(Status)},
          {"platform", Platforms.Write(Platform)},
          {"address", Address},
          {"mail", Mail},
          {"password", Password},
          {"website_url", WebsiteUrl},
          {"contact_url", ContactUrl},
          {"privacy_url", PrivacyUrl},
          {"git_Branch", GitBranch},
          {"phone_number", PhoneNumber},
          {"splash_screen_url", SplashScreenUrl},
          {"apple_developer_id", AppleDeveloperId},
          {"app_store_connect_id", AppStoreConnectId},
          {"force_display", ForceDisplay}};
}

void GetAllGorblesData::Init(const JSONObject& json) {
  Token = json["token"].Value();
  for (const JSONNode& child : json["gorbles"].Children()) {
    // Appended one by one, so Gorbles follows the order of the children.
    Gorbles.push_back(Records::ConvertInto<Gorble>(child.AsObject()));
  }
}

JSONObject GetAllGorblesData::ToJSON() const {
  return {{"token", Token}, {"gorbles", Records::ConvertIntoJSONArray(Gorbles)}};
}

}  // namespace Tovrin
