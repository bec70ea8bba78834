#pragma once

#include <stdexcept>

#include "framework/text/letter_case.h"

namespace Tovrin {

/// For a service to throw when it is used before its initialisation.
class NotInitialiazedServiceException : public std::logic_error {
public:
  explicit NotInitialiazedServiceException(std::string_view serviceName)
      : std::logic_error("IF YOU WAN'T TO USE " + ToUpper(serviceName) + " THINK ABOUT INITIALIZING IT BEFORE!") {}
};

}  // namespace Tovrin
