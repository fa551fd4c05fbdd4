// How the page runs what an event asks of the program.
#ifndef QUORRIN_PLATFORM_WEB_UI_COMMAND_WEB_H_
#define QUORRIN_PLATFORM_WEB_UI_COMMAND_WEB_H_

#include <functional>

namespace quorrin::web {

// Runs `command` as a handler (DispatchEvent): a failure it lets escape goes
// to the error box. Whatever the outermost command printed then goes to the
// browser's print dialog as one print. A browser cannot show the dialog
// before the script that asked has returned, so nothing here waits for it.
void RunCommand(const std::function<void()>& command);

}  // namespace quorrin::web

#endif  // QUORRIN_PLATFORM_WEB_UI_COMMAND_WEB_H_
