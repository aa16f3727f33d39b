// The leak checker cannot see into the display, bus and audio libraries SDL loads and unloads
// by itself; their one-time start-up allocations would read as our leaks, so the window tests
// run without it (the rest of the suite keeps it).
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
