// The window tests keep the leak checker, except for the session bus connection that SDL's
// video start-up opens and the system library keeps for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
