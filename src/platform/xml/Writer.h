#pragma once

#include <string>

namespace xml {

class Element;

// Prints elements in the indented text form of level documents.
class Writer {
  public:
    static std::string print(const Element& element);
};

} // namespace xml
