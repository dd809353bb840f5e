// Fontconfig keeps what it loads (Pango's fonts) for the life of the process; only FcFini frees it,
// and that cannot run while Cairo still holds fonts. The leak checker of sanitizer builds is told
// so; allocations of our own code (and of Pango and Cairo) are still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
