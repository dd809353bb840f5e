#pragma once
#include "engine/gui/LevelResultMenu.h"

// The result screen after a lost level, with the sponsor's walkthrough beside the way to try again.
class RetryMenu : public LevelResultMenu {
  public:
    RetryMenu();
};
