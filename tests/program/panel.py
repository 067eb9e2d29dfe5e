#!/usr/bin/python3
"""A desktop's panel along the top of the screen: a dock window that
reserves its height of the screen with _NET_WM_STRUT_PARTIAL, so that the
window manager's work area begins below it. Runs until it is ended.
    panel.py HEIGHT
"""
import subprocess
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

height = int(sys.argv[1])
width = Gdk.Screen.get_default().get_width()
panel = Gtk.Window(title="panel")
panel.set_type_hint(Gdk.WindowTypeHint.DOCK)
panel.set_decorated(False)
panel.set_default_size(width, height)
panel.move(0, 0)


# The strut is set before the window is mapped, as a panel sets it.
def reserve(window):
    strut = [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0]
    subprocess.run(["xprop", "-id", str(window.get_window().get_xid()), "-f", "_NET_WM_STRUT_PARTIAL", "32c",
                    "-set", "_NET_WM_STRUT_PARTIAL", ", ".join(map(str, strut))], check=True)


panel.connect("realize", reserve)
panel.show_all()
Gtk.main()
