// Read by LeakSanitizer when the tests are built with it. fontconfig keeps
// the patterns Qt's font database asked for, and libdbus its connection
// data, until the process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
