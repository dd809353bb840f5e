#pragma once

#include <stdexcept>
#include <string>

namespace xml {

// Text that is not a well-formed document. line and column count from 1; the column counts characters.
class ParseError : public std::runtime_error {
  public:
    ParseError(const std::string& message, int line, int column)
        : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                             message),
          line_(line), column_(column) {}

    int line() const { return line_; }
    int column() const { return column_; }

  private:
    int line_;
    int column_;
};

} // namespace xml
