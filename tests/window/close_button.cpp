/*
 * Finds a window by its exact title and sends it a WM_DELETE_WINDOW client message, which asks the
 * program to close the window itself instead of cutting its connection.
 */
#include "window/close_button.h"

#include <X11/Xlib.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace {

template <class T>
using Owned = std::unique_ptr<T, int (*)(void*)>;

// Looks only at the direct children of the root window, which is enough where no window manager
// wraps them in frames.
Window FindWindow(Display* display, std::string_view title) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, root, &root, &parent, &children, &count);
  const Owned<Window> list(children, XFree);
  for (const Window window : std::span(children, count)) {
    char* name = nullptr;
    XFetchName(display, window, &name);
    if (const Owned<char> text(name, XFree); text && text.get() == title) return window;
  }
  throw std::runtime_error("There is no window to close");
}

}  // namespace

void PressCloseButton(std::string_view title) {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("There is no display");

  XEvent event{.xclient = {.type = ClientMessage,
                           .window = FindWindow(display.get(), title),
                           .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  // This only queues the event; XCloseDisplay, run as the function returns, flushes it to the
  // server.
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}
