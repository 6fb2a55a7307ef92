// gorvik32: the gin rummy program. The splash window's first activation (its test for a
// running copy and the devices) runs the main window's start-up; the shuffle mixes the clock
// in as it goes, too.
#include "framework/ui/program_main.h"
#include "gin/game.h"
#include "table/intro.h"
#include "table/main_window.h"

int main(int argc, char** argv) {
  return framework::RunProgram<gin::Game, table::Main>(argc, argv, table::ProgramName, &table::ShowIntro,
                                                       framework::IntroStart::FromEventLoop);
}
