#pragma once
// Key codes delivered by keyboard events. They follow the classic desktop virtual-key numbering
// (letters are their upper-case ASCII code) so that level and editor code can name keys plainly.
namespace display::Keyboard {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALTERNATE = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int INSERT = 45;
constexpr int DELETE_KEY = 46;
constexpr int NUMBER_0 = 48; // '0'..'9' are 48..57
constexpr int A = 65;        // 'A'..'Z' are 65..90
constexpr int C = 67;
constexpr int D = 68;
constexpr int E = 69;
constexpr int F = 70;
constexpr int P = 80;
constexpr int R = 82;
constexpr int S = 83;
constexpr int T = 84;
constexpr int V = 86;
constexpr int W = 87;
constexpr int X = 88;
constexpr int Z = 90;
} // namespace display::Keyboard
