// Under the address sanitizer only. fontconfig keeps its process-wide font caches (patterns, font
// sets) until exit, and cairo and pango hold them through their own font caches; none of that is
// freed before exit, on purpose. The leak checker is told so here, in the library that loads fonts,
// so every program built on it stays clean while leaks of our own still show.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
