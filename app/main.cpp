// The game's entry point. `--headless` runs the frame loop with a fixed step of 1/120 s as
// fast as it can; the clocks the game reads follow game time, so a run repeats exactly.
#include <cstdio>
#include <exception>
#include <string>

#include "app/HeadlessRunner.h"
#include "engine/core/Engine.h"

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
    return 0;
  }
  try {
    return app::RunHeadless(eng);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return 1;
  }
}
