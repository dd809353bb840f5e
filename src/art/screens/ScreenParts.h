#pragma once
#include "art/SymbolDefinition.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The groups of the screens' art, one per file, and a helper that places a symbol as a named child.
namespace display {
class Graphics;
}

namespace art::screens {

Layer instance(std::string symbol, std::string instanceName, double x, double y, double scale = 1);

// The shared back button (BackButton) and where its caption (BackText or MenuText) sits on it: the
// caption's centre is BACK_CAPTION_DX right of the button's, clear of the arrow.
constexpr double BACK_BUTTON_W = 160;
constexpr double BACK_CAPTION_DX = 14;

// The caption of the walkthrough buttons (the status bar's and the lost panel's).
constexpr std::array<const char*, 5> WALKTHROUGH_WORDS = {"Walkthrough", "Solución", "Soluce", "Lösung",
                                                          "Прохождение"};

std::vector<SymbolDefinition> loaderSymbols();
std::vector<SymbolDefinition> cursorSymbols();
std::vector<SymbolDefinition> splashSymbols();
std::vector<SymbolDefinition> introSymbols();
std::vector<SymbolDefinition> mainMenuSymbols();
std::vector<SymbolDefinition> sharedScreenSymbols();
std::vector<SymbolDefinition> outroSymbols();
std::vector<SymbolDefinition> levelChooseSymbols();
std::vector<SymbolDefinition> creditsSymbols();
std::vector<SymbolDefinition> editorSymbols();
std::vector<SymbolDefinition> editorPanelSymbols();
std::vector<SymbolDefinition> editorPaletteSymbols();
std::vector<SymbolDefinition> statusBarSymbols();
std::vector<SymbolDefinition> pauseSymbols();
std::vector<SymbolDefinition> resultSymbols();
std::vector<SymbolDefinition> achievementSymbols();
std::vector<SymbolDefinition> tutorialSymbols();

// A placeholder of the editor's art: a box of w x h at (x, y) named as the widget that the editor
// puts in its place (EditorControlSlot, CONTROL_SLOT_SIZE square, scaled to the box).
constexpr double CONTROL_SLOT_SIZE = 10;
Layer controlSlot(std::string name, double x, double y, double w, double h);
// A vector layer of one still drawing.
Layer drawn(std::function<void(display::Graphics&)> draw);

} // namespace art::screens
