// Bodies of the table's members whose own files are still to come: each does what the
// engine's headless table does (nothing, or the default answer). An owner deletes a body here
// when the member is defined in its own file.
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

}  // namespace pinochle_ui
