/*
 * Replaces Xlib's process-wide error handler with one that does nothing.
 */
#include "host/desktop/x11_errors.h"

#include <X11/Xlib.h>

namespace host {

void SurviveX11Errors() {
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

}  // namespace host
