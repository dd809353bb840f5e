/*
 * Builds on SlideMenu with two slides and rewinds after the base show, so a repeated showing never
 * resumes where the last one stopped.
 */
#include "engine/gui/OutroMenu.h"

OutroMenu::OutroMenu() : SlideMenu("OutroScreen", 2) {}

void OutroMenu::show() {
    SlideMenu::show();
    showFirstSlide();
}
