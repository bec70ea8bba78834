#include "data/api/tovrin_error.h"

namespace Tovrin {

std::string NameOf(ERROR_STATUS code) {
  using enum ERROR_STATUS;
  switch (code) {
    case UNKNOWN_ERROR: return "UNKNOWN_ERROR";
    case NETWORK_ERROR: return "NETWORK_ERROR";
    case UNGIVEN_X: return "UNGIVEN_X";
    case ID_ALREADY_USED: return "ID_ALREADY_USED";
    case PREFIX_TOO_SHORT: return "PREFIX_TOO_SHORT";
    case X_NOT_FOUND: return "X_NOT_FOUND";
    case MEMBER_NOT_FOUND: return "MEMBER_NOT_FOUND";
    case USER_NOT_FOUND: return "USER_NOT_FOUND";
    case LOGGING_NEEDS: return "LOGGING_NEEDS";
    case PAGE_NOT_FOUND: return "PAGE_NOT_FOUND";
    case FORM_ERROR: return "FORM_ERROR";
    case ACCESS_DENIED: return "ACCESS_DENIED";
    case MEMBER_NOT_IN_ORGANIZATION: return "MEMBER_NOT_IN_ORGANIZATION";
    case MEMBER_WRONG_ACCESS_ORGANIZATION: return "MEMBER_WRONG_ACCESS_ORGANIZATION";
    case MEMBER_NOT_IN_APPLICATION: return "MEMBER_NOT_IN_APPLICATION";
    case MEMBER_WRONG_ACCESS_APPLICATION: return "MEMBER_WRONG_ACCESS_APPLICATION";
    case WRONG_PASSWORD: return "WRONG_PASSWORD";
    case WRONG_TOKEN: return "WRONG_TOKEN";
    case WRONG_APP_TOKEN: return "WRONG_APP_TOKEN";
    case DEPRECATED_APP_VERSION: return "DEPRECATED_APP_VERSION";
    case INCOMPATIBLE_FACEBOOK_ID_AND_MAIL: return "INCOMPATIBLE_FACEBOOK_ID_AND_MAIL";
    case WRONG_CODE: return "WRONG_CODE";
    case ACCOUNT_NOT_VERIFIED: return "ACCOUNT_NOT_VERIFIED";
    case NOT_LOGGED_IN: return "NOT_LOGGED_IN";
    case FORBIDDEN_ACTION: return "FORBIDDEN_ACTION";
    case FEATURE_UNAVAILABLE: return "FEATURE_UNAVAILABLE";
    case ALREADY_OPERATED: return "ALREADY_OPERATED";
    case NOT_ENOUGH_COINS: return "NOT_ENOUGH_COINS";
    case NOT_ENOUGH_X: return "NOT_ENOUGH_X";
    case CANNOT_RECEIVE_MONEY: return "CANNOT_RECEIVE_MONEY";
    case INVALID_IAP_RECEIPT: return "INVALID_IAP_RECEIPT";
    case FRIENDSHIP_WRONG_STATUS: return "FRIENDSHIP_WRONG_STATUS";
    case GAME_GIFT_WRONG_STATUS: return "GAME_GIFT_WRONG_STATUS";
    case GAME_REQUEST_WRONG_STATUS: return "GAME_REQUEST_WRONG_STATUS";
    case CHALLENGE_REQUEST_WRONG_STATUS: return "CHALLENGE_REQUEST_WRONG_STATUS";
    case COULD_NOT_FIND_OPPONENT: return "COULD_NOT_FIND_OPPONENT";
    case CRYPTO_FAILED: return "CRYPTO_FAILED";
    case FILE_WRONG_EXTENSION: return "FILE_WRONG_EXTENSION";
    case FILE_FORBIDDEN_TYPE: return "FILE_FORBIDDEN_TYPE";
    case ARE_YOU_A_BOT: return "ARE_YOU_A_BOT";
    case YOU_ARE_BANNED: return "YOU_ARE_BANNED";
  }
  return std::to_string(static_cast<int>(code));
}

std::optional<ERROR_STATUS> TovrinError::CodeOf(const std::exception_ptr& error) {
  if (!error) return std::nullopt;
  try {
    std::rethrow_exception(error);
  } catch (const TovrinError& reported) {
    return reported.Code;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace Tovrin
