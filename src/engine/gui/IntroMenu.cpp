/*
 * Hands SlideMenu the intro's art name and its slide count.
 */
#include "engine/gui/IntroMenu.h"

IntroMenu::IntroMenu() : SlideMenu("IntroScreen", 4) {}
