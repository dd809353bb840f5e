#pragma once
#include <stdexcept>
#include <string>

// Level XML that cannot be played as it stands: a value of the wrong kind or outside its bounds. The
// message names the element, the attribute and the value, for the player or level designer who wrote
// or pasted the level.
class LevelXmlError : public std::runtime_error {
  public:
    explicit LevelXmlError(const std::string& what) : std::runtime_error(what) {}
};
