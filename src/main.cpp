/*
 * Prints the single word Guzzlewump and returns success, nothing more.
 */
#include <cstdio>

int main() {
    std::puts("Guzzlewump");
    return 0;
}
