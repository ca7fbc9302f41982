// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Watches the X server for windows of one process becoming viewable, for the whole-process benchmarks.
//
//   xwatch TIMEOUT_MS NAME...
//
// Prints "ready" once connected, then reads the process id from standard input and looks at every window of the
// screen (top-level clients and their frames' children) until, for each NAME, a window exists whose _NET_WM_PID
// is that process, whose WM_NAME is NAME (or begins with it, for a NAME ending in '*') and whose map state is
// viewable. Each match prints "NAME SECONDS" on CLOCK_MONOTONIC, in the order found. Exits 0 when every NAME
// matched, 1 at the timeout.
//
// It looks when the server reports a change (a window created, reparented, mapped, or a property changed, on
// the root, on the frames and on the clients), and every 500 ms besides; the time printed is when that report
// came. Polling the whole tree without pause would keep a single-threaded X server busy and delay the very
// windows it times.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <poll.h>
#include <string>
#include <vector>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

void collect(xcb_connection_t* c, xcb_window_t window, int depth, std::vector<xcb_window_t>& out)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    for (int i = 0; i < n; ++i) {
        out.push_back(children[i]);
        if (depth > 1)
            collect(c, children[i], depth - 1, out);
    }
    std::free(tree);
}

bool matches(const std::string& pattern, const std::string& name)
{
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return name == pattern;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: xwatch TIMEOUT_MS NAME...\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]) / 1000.0;
    std::vector<std::string> names(argv + 2, argv + argc);
    std::vector<bool> found(names.size(), false);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xwatch: cannot connect to the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    std::printf("ready\n");
    std::fflush(stdout);
    long pid = 0;
    if (!(std::cin >> pid))
        return 2;

    const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE};
    const auto select = [c, &mask](xcb_window_t w) { xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, mask); };
    select(root);
    {
        std::vector<xcb_window_t> existing;
        collect(c, root, 2, existing);
        for (xcb_window_t w : existing)
            select(w);
        xcb_flush(c);
    }

    const double start = now();
    size_t left = names.size();
    const xcb_atom_t nameAtom = XCB_ATOM_WM_NAME;
    // Handles what the server reported; true when something came that can make a window match: a window
    // created, reparented or mapped, its name or process id set.
    const auto drain = [c, &select, pidAtom, nameAtom]() {
        bool relevant = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY:
                select(reinterpret_cast<xcb_create_notify_event_t*>(e)->window);
                relevant = true;
                break;
            case XCB_REPARENT_NOTIFY:
                select(reinterpret_cast<xcb_reparent_notify_event_t*>(e)->window);
                relevant = true;
                break;
            case XCB_MAP_NOTIFY:
                relevant = true;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const xcb_atom_t changed = reinterpret_cast<xcb_property_notify_event_t*>(e)->atom;
                relevant = relevant || changed == pidAtom || changed == nameAtom;
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
        xcb_flush(c);
        return relevant;
    };
    double seen = now();
    while (left > 0 && seen - start < timeout) {
        std::vector<xcb_window_t> windows;
        collect(c, root, 3, windows);
        std::vector<xcb_get_property_cookie_t> pids;
        std::vector<xcb_get_property_cookie_t> titles;
        std::vector<xcb_get_window_attributes_cookie_t> attributes;
        for (xcb_window_t w : windows) {
            pids.push_back(xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            titles.push_back(xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
            attributes.push_back(xcb_get_window_attributes(c, w));
        }
        for (size_t i = 0; i < windows.size(); ++i) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(c, pids[i], nullptr);
            xcb_get_property_reply_t* t = xcb_get_property_reply(c, titles[i], nullptr);
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes[i], nullptr);
            const bool ours = p && xcb_get_property_value_length(p) == 4 &&
                              long(*static_cast<const uint32_t*>(xcb_get_property_value(p))) == pid;
            const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            if (ours && viewable && t) {
                const std::string title(static_cast<const char*>(xcb_get_property_value(t)),
                                        size_t(xcb_get_property_value_length(t)));
                for (size_t n = 0; n < names.size(); ++n) {
                    if (!found[n] && matches(names[n], title)) {
                        found[n] = true;
                        --left;
                        std::printf("%s %.6f\n", names[n].c_str(), seen);
                        std::fflush(stdout);
                    }
                }
            }
            std::free(p);
            std::free(t);
            std::free(a);
        }
        if (left == 0)
            break;
        // Reports that came while looking are looked at at once; otherwise the next one that matters is waited
        // for, and the whole tree is looked at again every 500 ms regardless.
        const double until = now() + 0.5;
        while (!drain()) {
            const double rest = until - now();
            if (rest <= 0)
                break;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, int(rest * 1000) + 1);
        }
        seen = now();
    }
    xcb_disconnect(c);
    return left == 0 ? 0 : 1;
}
