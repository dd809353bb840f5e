#pragma once

#include <stdexcept>
#include <string>

namespace xml {

// An attribute that is present but does not hold the kind of value asked for (a malformed number).
class ValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace xml
