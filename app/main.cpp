// The game's entry point. `--headless` runs the frame loop with a fixed step of 1/120 s as
// fast as it can; the clocks the game reads follow game time, so a run repeats exactly.
// Without it the game opens its desktop window (where the build has one). The headless
// executable (LF_ALWAYS_HEADLESS) always runs that way and links no window code at all.
//
// Exit codes: 0 after a normal run; 2 when the command line, the settings, the save key, the
// content or the data folder is wrong, or another copy of the game holds the data folder (the log
// says which); 1 when the game failed otherwise.
#include <cstdio>
#include <exception>
#include <string>

#include "app/HeadlessRunner.h"
#include "engine/core/Engine.h"
#ifdef LF_DESKTOP
#include "app/DesktopRunner.h"
#endif

int main(int argc, char** argv) {
  engine::Engine eng;
  try {
    eng.settings.ParseCommandLine(argc, argv);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "%s\n%s", ex.what(), engine::Settings::Usage().c_str());
    return engine::kExitBadConfiguration;
  }
  if (eng.settings.GetBool("help")) {
    std::fputs(engine::Settings::Usage().c_str(), stdout);
#ifdef LF_ALWAYS_HEADLESS
    std::fputs("This executable always runs headless; the window is the \"lanternfield\" executable's.\n", stdout);
#else
    std::fputs("Without --headless the game opens a window; --set window.width=W --set window.height=H sizes it.\n",
               stdout);
#endif
    std::fputs("Exit codes: 0 after a normal run, 2 when an option, a setting, the save key, the content or the\n"
               "data folder is wrong or another copy of the game uses the data folder (the log says which),\n"
               "1 when the game failed otherwise.\n",
               stdout);
    return 0;
  }
  try {
#ifdef LF_ALWAYS_HEADLESS
    return app::RunHeadless(eng);
#else
    if (eng.settings.GetBool("headless")) return app::RunHeadless(eng);
#ifdef LF_DESKTOP
    return app::RunDesktop(eng);
#else
    std::fputs("this build has no window (configure with -DLF_DESKTOP=ON); run with --headless\n", stderr);
    return 1;
#endif
#endif
  } catch (const app::StartupError& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return engine::kExitBadConfiguration;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return 1;
  }
}
