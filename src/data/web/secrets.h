#pragma once

#include <string>
#include <string_view>

#include "framework/json/json_node.h"

/// Keeps passwords and tokens out of the log and the replay list's stored form. They are the values under
/// "password", "token" and "androidKeystorePassword".
namespace Tovrin::Secrets {

/// What the log shows in place of a text that it must not show.
inline constexpr std::string_view Hidden = "(hidden)";

bool IsSecretKey(std::string_view key);

/// Whether a document has a secret member, at any depth.
bool HoldsOne(const JSONNode& json);

/// Whether a text, JSON or not, may hold a secret member.
bool MayHoldOne(std::string_view text);

/// The JSON text without its secret members, at any depth. The document is not changed.
std::string PrintWithout(const JSONNode& json);

}  // namespace Tovrin::Secrets
