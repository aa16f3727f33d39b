// The game's entry point. `--headless` runs the frame loop with a fixed step of 1/120 s as
// fast as it can; the clocks the game reads follow game time, so a run repeats exactly.
// Without it the game opens its desktop window (where the build has one). The headless
// executable (LF_ALWAYS_HEADLESS) always runs that way and links no window code at all.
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
    return 2;
  }
  if (eng.settings.GetBool("help")) {
    std::fputs(engine::Settings::Usage().c_str(), stdout);
#ifdef LF_ALWAYS_HEADLESS
    std::fputs("This executable always runs headless; the window is the \"lanternfield\" executable's.\n", stdout);
#else
    std::fputs("Without --headless the game opens a window; --set window.width=W --set window.height=H sizes it.\n",
               stdout);
#endif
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
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return 1;
  }
}
