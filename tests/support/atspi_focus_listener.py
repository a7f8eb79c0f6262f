#!/usr/bin/python3
"""Prints what a screen reader hears of the focus: one line "ROLE|NAME" for every accessible
object that the accessibility bus announces as focused, as the events arrive. Prints "ready"
once it listens. Runs until killed."""
import sys

import pyatspi


def focused(event):
    if event.detail1 != 1:
        return
    source = event.source
    try:
        line = "%s|%s" % (source.getRoleName(), source.name)
    except Exception as error:  # the object went away before it could be read
        line = "gone|%s" % error
    print(line, flush=True)


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
print("ready", flush=True)
pyatspi.Registry.start()
