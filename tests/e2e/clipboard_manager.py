#!/usr/bin/python3
"""A clipboard manager as desktops run one, reduced to what a check needs.

It owns CLIPBOARD_MANAGER, says "ready" on standard error, then waits for a program that ends to ask it to
save the clipboard (SAVE_TARGETS). It fetches the clipboard's text from that program, answers it, prints the
text on standard output and ends. It ends with 1 when no program asked within the given seconds.
"""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
    screen = display.Display()
    atom = screen.intern_atom
    manager, save_targets = atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
    clipboard, utf8, saved = atom("CLIPBOARD"), atom("UTF8_STRING"), atom("CLIPBOARD_MANAGER_SAVED")
    window = screen.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    window.set_selection_owner(manager, X.CurrentTime)
    screen.sync()
    if screen.get_selection_owner(manager) != window:
        sys.exit("CLIPBOARD_MANAGER is owned by another program")
    print("ready", file=sys.stderr, flush=True)

    deadline = time.monotonic() + seconds
    request, text = None, None
    while time.monotonic() < deadline:
        if not screen.pending_events():
            time.sleep(0.01)
            continue
        e = screen.next_event()
        if e.type == X.SelectionRequest and e.selection == manager and e.target == save_targets:
            request = e
            window.convert_selection(clipboard, utf8, saved, e.time)
            screen.flush()
        elif e.type == X.SelectionNotify and request is not None and e.selection == clipboard:
            if e.property != X.NONE:
                value = window.get_full_property(saved, X.AnyPropertyType)
                text = value.value.decode("utf-8") if value else ""
            reply = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                          selection=request.selection, target=request.target,
                                          property=request.property)
            request.requestor.send_event(reply)
            screen.sync()
            break
    if text is None:
        sys.exit("no program handed over a text")
    print(text, flush=True)


if __name__ == "__main__":
    main()
