/*
 * Converts the back office's reply envelope between JSON and typed fields, and prints it for
 * people. Init reads the status, the data and the errors, and ToJSON writes the same three keys,
 * so a response can be rebuilt from its own output. LoginResponse depends on that round trip.
 */
#include "data/api/api_response.h"

#include <fmt/core.h>

namespace Tovrin {
namespace {

// A status outside the enum is printed as its number, so 7 gives "7".
std::string NameOf(TOVRIN_STATUS status) {
  if (status == TOVRIN_STATUS::SUCCESS) return "SUCCESS";
  return status == TOVRIN_STATUS::ERROR ? "ERROR" : std::to_string(static_cast<int>(status));
}

}  // namespace

void APIResponse::Init(const JSONObject& json) {
  if (json.IsNullLike()) throw std::runtime_error("The reply is not a JSON object.");
  // Any integer is kept, even one without an enumerator. IsSuccess holds only for 1, so a status
  // of 7 counts as a failure.
  Status = TOVRIN_STATUS{json["status"].ToInt()};
  Data = json["data"].AsObject();
  // Errors are optional: a failed reply may carry none, and FirstError then supplies a general
  // one.
  if (!json["errors"].IsArray()) return;
  for (const JSONNode& error : json["errors"].AsArray()) {
    if (!error.IsObject()) throw std::runtime_error("An error of the reply is not a JSON object.");
    Errors.emplace_back(error.AsObject());
  }
}

JSONObject APIResponse::ToJSON() const {
  JSONArray errors;
  for (const TovrinError& error : Errors) {
    errors.Add(JSONObject{{"code", static_cast<int>(error.Code)}, {"message", error.what()}});
  }
  return {{"data", Data}, {"status", static_cast<int>(Status)}, {"errors", errors}};
}

std::string APIResponse::ToString() const {
  std::string text = fmt::format("Status : {}\n", NameOf(Status));
  if (!Data.IsNullLike()) text += fmt::format("Data : {}\n", Data.ToString());
  if (Errors.empty()) return text;

  text += "Errors : [";
  for (const TovrinError& error : Errors) {
    text += fmt::format("\tCode : {}\n\tMessage : {}\n", NameOf(error.Code), error.what());
  }
  return text + "]";
}

// Does not look at Status, so it is for callers that have already found the reply to be a failure.
TovrinError APIResponse::FirstError() const {
  return Errors.empty()
             ? TovrinError(ERROR_STATUS::UNKNOWN_ERROR, "The request failed, and the reply does not say why.")
             : Errors.front();
}

// The base is built first, which matters because the other two members are read from this object's
// own Data.
LoginResponse::LoginResponse(const APIResponse& response)
    : APIResponse(response.ToJSON()), MergeFrom(Data["mergeFrom"].Value()), IsNewUser(Data["new_user"].ToBool()) {}

}  // namespace Tovrin
