// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Prints the X clipboard's text (the CLIPBOARD selection as UTF8_STRING), for the whole-process benchmarks that
// check what a window shows by copying it.
//
//   xselection         prints it
//   xselection clear   leaves the clipboard without an owner, so a later copy that did not happen shows
//
// Exits 1 when nobody owns the clipboard or the owner gives no text within 2 s.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xselection: no X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    if (argc > 1 && std::strcmp(argv[1], "clear") == 0) {
        xcb_set_selection_owner(c, XCB_NONE, clipboard, XCB_CURRENT_TIME);
        xcb_disconnect(c);
        return 0;
    }
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t into = atom(c, "KELVORY_BENCH_SELECTION");
    xcb_convert_selection(c, window, clipboard, utf8, into, XCB_CURRENT_TIME);
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY) {
                std::free(e);
                continue;
            }
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(e);
            const bool given = notify->property != XCB_ATOM_NONE;
            std::free(e);
            if (!given)
                return 1;
            xcb_get_property_reply_t* r =
                xcb_get_property_reply(c, xcb_get_property(c, 1, window, into, utf8, 0, 1 << 20), nullptr);
            if (!r)
                return 1;
            std::fwrite(xcb_get_property_value(r), 1, xcb_get_property_value_length(r), stdout);
            std::free(r);
            xcb_disconnect(c);
            return 0;
        }
        poll(&fd, 1, 50);
    }
    return 1;
}
