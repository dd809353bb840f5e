#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace sys {

// Reads JSON text into a document for the local store, within bounds a record never comes near:
// values nested at most MAX_DEPTH deep (so that nothing recursive, here or in the writer, runs out
// of stack). A number beyond the range of a double (1e400) is kept as null: one such value reads
// as missing instead of making the whole text unreadable.
class JsonReader {
  public:
    static constexpr int MAX_DEPTH = 32;

    // Text that is not one JSON value (surrounded by optional spaces), strings that are not valid
    // UTF-8, and nesting beyond MAX_DEPTH throw Error naming the byte offset.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    static nlohmann::json parse(std::string_view text);
};

} // namespace sys
