#pragma once

#include "framework/json/json_based_class.h"

namespace Tovrin {

enum class PLATFORM : int { NONE = 0, IOS = 1, ANDROID = 2, BOTH = 3 };

/// The platform's name, or its number when it has none.
std::string NameOf(PLATFORM platform);

/// An app variant: the publishing details under which a version of an application appears in the stores.
class Gorble : public JSONBasedClass {
public:
  enum class STATUS : int { DRAFT = 1, PENDING = 2, READY = 3, KILLED = 4 };

  using JSONBasedClass::Init;
  /// Takes the status and the platform as a number or as a name; throws std::invalid_argument for one that is neither.
  void Init(const JSONObject& json) override;
  /// Writes them as names, and the branch under "git_Branch", although Init reads "git_branch".
  JSONObject ToJSON() const override;

  std::string Id;
  std::string OrgSlug;
  std::string Slug;
  std::string Name;
  std::string IdCardUrl;
  STATUS Status = STATUS::DRAFT;
  PLATFORM Platform = PLATFORM::NONE;
  std::string Address;
  std::string Mail;
  std::string Password;
  std::string WebsiteUrl;
  std::string ContactUrl;
  std::string PrivacyUrl;
  std::string GitBranch;
  std::string PhoneNumber;
  std::string SplashScreenUrl;
  std::string AppleDeveloperId;
  std::string AppStoreConnectId;
  bool ForceDisplay = false;
};

/// The service's answer to a request for every variant.
class GetAllGorblesData : public JSONBasedClass {
public:
  using JSONBasedClass::Init;
  /// Adds to the variants that it has.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  std::string Token;
  RecordList<Gorble> Gorbles;
};

}  // namespace Tovrin
