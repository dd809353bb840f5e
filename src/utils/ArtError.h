#pragma once
#include <stdexcept>
#include <string>

// Raised when the art lacks what the code relies on: a symbol, a named child, a child of the
// expected kind or frame count. Thrown at start-up (while the art cache is built), it names the
// symbol and what is missing instead of letting a null reach the drawing code.
class ArtError : public std::runtime_error {
  public:
    explicit ArtError(const std::string& what) : std::runtime_error(what) {}
};
