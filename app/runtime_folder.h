#pragma once

namespace app {

// Where XDG_RUNTIME_DIR is not set (cron, a container, ssh without a
// session), Qt takes $TMPDIR/runtime-$USER and says so on stderr, each time
// it looks. Before any application is made, this gives the process that
// same folder, made 0700 if it is not there, when it is the user's own
// folder and no link; otherwise the variable stays unset and Qt says what
// is wrong with the folder.
void provideRuntimeFolder();

} // namespace app
