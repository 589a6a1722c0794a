/*
 * Acts on an X display through Xlib connections of its own: one stays open as long as a Cover
 * lives, the other only for a single resize call.
 */
#include "WindowSystem.h"

#include <X11/Xlib.h>

Cover::Cover(const e2e::Xvfb& x) : display_(XOpenDisplay(x.display().c_str())) {
    Display* dpy = static_cast<Display*>(display_);
    // Without a connection the object stays inert, and the destructor returns early too.
    if (!dpy) return;
    XSetWindowAttributes a{};
    // Keeps a window manager from redirecting the map request, so position and size stand as
    // given.
    a.override_redirect = True;
    a.background_pixel = WhitePixel(dpy, DefaultScreen(dpy));
    const int screen = DefaultScreen(dpy);
    window_ = XCreateWindow(dpy, DefaultRootWindow(dpy), 0, 0, DisplayWidth(dpy, screen), DisplayHeight(dpy, screen), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(dpy, window_);
    // Waits until the server has handled the requests, so the window is mapped on return.
    XSync(dpy, False);
}

Cover::~Cover() {
    Display* dpy = static_cast<Display*>(display_);
    if (!dpy) return;
    XDestroyWindow(dpy, window_);
    XSync(dpy, False);
    XCloseDisplay(dpy);
}

bool resizeLargestWindow(const e2e::Xvfb& x, int width, int height) {
    Display* dpy = XOpenDisplay(x.display().c_str());
    if (!dpy) return false;
    Window root = DefaultRootWindow(dpy), parent, *children = nullptr, best = 0;
    unsigned n = 0;
    long bestArea = 0;
    if (XQueryTree(dpy, root, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; ++i) {
            XWindowAttributes a;
            // Only direct children of the root count; on equal areas the lower in stacking order
            // wins.
            if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable &&
                long(a.width) * a.height > bestArea) {
                best = children[i];
                bestArea = long(a.width) * a.height;
            }
        }
        if (children) XFree(children);
    }
    if (best) XResizeWindow(dpy, best, unsigned(width), unsigned(height));
    XSync(dpy, False);
    XCloseDisplay(dpy);
    // True means the resize was requested, not that the size was granted.
    return best != 0;
}
