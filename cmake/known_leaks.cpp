// Linked into every program of the sanitizer build. The system's D-Bus library keeps a little memory to the end, and
// so does the graphics driver, which is already unloaded, and therefore nameless, when leaks are counted. The font
// library loses a few bytes while it reads the system's configuration, once a process.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:<unknown module>\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
