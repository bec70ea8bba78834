#pragma once

#include "data/api/tovrin_error.h"
#include "engine/core/promise.h"
#include "framework/json/json_based_class.h"

namespace Tovrin {

enum class TOVRIN_STATUS : int { ERROR = 0, SUCCESS = 1 };

/// The envelope in which every route of the back office answers.
class APIResponse : public JSONBasedClass {
public:
  /// A success without content.
  APIResponse() : APIResponse(JSONObject{{"status", 1}}) {}
  explicit APIResponse(const JSONObject& json) { APIResponse::Init(json); }

  static APIResponse SuccessResponse() { return {}; }
  static APIResponse FailResponse() { return APIResponse(JSONObject{{"status", 0}}); }

  using JSONBasedClass::Init;
  /// Throws std::runtime_error when `json`, or one of its errors, is no object.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string ToString() const override;

  bool IsSuccess() const { return Status == TOVRIN_STATUS::SUCCESS; }
  /// What a failed reply rejects with. One that names no error gives UNKNOWN_ERROR.
  TovrinError FirstError() const;

  TOVRIN_STATUS Status = TOVRIN_STATUS::ERROR;
  /// Empty when the reply has no "data", and none when that is no object.
  JSONObject Data;
  std::vector<TovrinError> Errors;
};

using ReplyPromise = engine::Promise<std::shared_ptr<APIResponse>>;

/// The reply to a login, with what it says about the account.
class LoginResponse : public APIResponse {
public:
  explicit LoginResponse(const APIResponse& response = {});

  static LoginResponse ValidResponse() { return LoginResponse(SuccessResponse()); }
  static LoginResponse InvalidResponse() { return LoginResponse(FailResponse()); }

  std::string MergeFrom;
  bool IsNewUser;
};

}  // namespace Tovrin
