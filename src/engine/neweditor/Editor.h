#pragma once
#include "engine/gui/Menu.h"

// The level editor screen. The menu manager builds a new one for each showing, so every visit
// starts from an empty level. Its palette, item layer, property panel and code view are not built
// yet: for now it shows the editor's empty workbench with its button back to the main menu.
class Editor : public Menu {
  public:
    // The latest editor built.
    static Editor* instance;

    Editor();
    ~Editor() override;
};
