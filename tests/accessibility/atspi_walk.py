# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the configurator's windows over AT-SPI, the way Orca reads them.

Starts the program (its path is the first argument), opens the side windows through the
controls' own press actions, and checks in each window that every control a user can reach
(focusable, or with an action of its own) is shown with a name of its own and the right role,
and that no two controls share a name. It also checks that a refused beacon is reported in an
alert the reader announces. Prints each control as a screen reader presents it.

Run it on an X display, in a D-Bus session, with Qt's AT-SPI bridge on (see
run_atspi_walk.sh).
"""

import re
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30.0

# Per window: the controls' names and roles. A name given as a compiled pattern is a text the
# program decodes at start-up.
WINDOWS = {
    "main": ("Digipeater APRS Vantrel v2.0 (KVELM)", {
        "Serial port": "combo box",
        "Read": "push button",
        "Upload": "push button",
        "Tools": "push button",
        "Open": "push button",
        "Save": "push button",
        "Callsign": "text",
        "SSID": "spin button",
        "Preamble": "spin button",
        "Beacons Wide": "combo box",
        **{f"Repeat SSID {n}": "check box" for n in range(16)},
        "Positions": "check box",
        "Objects": "check box",
        "Itens": "check box",
        "Telemetry": "check box",
        "Messages": "check box",
        "Others": "check box",
        **{f"Blacklisted callsign {n}": "text" for n in range(1, 6)},
        **{f"Enable beacon {n}": "check box" for n in range(1, 5)},
        **{f"Beacon {n}": "text" for n in range(1, 5)},
        **{f"Beacon {n} interval, minutes": "spin button" for n in range(1, 5)},
        re.compile(r"VISIT .* KVELM .*"): "link",
    }),
    "tools": ("Tools", {
        "Basic Scheme": "push button",
        "Beacons Generator": "push button",
    }),
    "menu": ("Beacons Generator", {
        "Position": "push button",
        "Object": "push button",
        "Status Message": "push button",
        "Bulletins": "push button",
    }),
    "position": ("Generate position beacon", {
        "Latitude": "text",
        "Longitude": "text",
        "Symbol": "text",
        "Comment Message": "text",
        "Generate Beacon String": "push button",
        "Beacon String": "text",
    }),
    "object": ("Generate Object Beacon", {
        "Name": "text",
        "Latitude": "text",
        "Longitude": "text",
        "Symbol": "text",
        "Comment Message": "text",
        "Generate Beacon String": "push button",
        "Object Beacon String": "text",
    }),
    "status": ("Generate Beacon Status Message", {
        "Comment Message": "text",
        "Generate Beacon String": "push button",
        "Beacon String": "text",
    }),
    "bulletin": ("Generate Beacon - Bulletin MSG", {
        "Number": "combo box",
        "Message": "text",
        "Generate Bulletin String": "push button",
        "Bulletin String": "text",
    }),
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under the walk while windows appear
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit("FAIL: gave up waiting for " + what)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible, name="press"):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == name:
            action.doAction(i)
            return
    raise SystemExit(f"FAIL: {accessible.name!r} has no {name} action")


def is_control(accessible):
    """What a user reaches: focusable, or acting on a click."""
    if accessible.getState().contains(pyatspi.STATE_FOCUSABLE):
        return True
    return any(a.lower() not in ("setfocus", "set focus") for a in actions(accessible))


def controls(accessible):
    """The shown controls under accessible, as a reader walks them: hidden parts are skipped."""
    found = []
    for child in accessible:
        if child is None or not showing(child):
            continue
        if is_control(child):
            found.append(child)
        found.extend(controls(child))
    return found


def label_of(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return " ".join(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return ""


def presented_name(accessible):
    """The name Orca announces. Qt on Linux gives a drop-down list its current entry as its name
    and names it by the labelled-by relation to its label, which Orca reads instead."""
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        return label_of(accessible).rstrip(": ")
    return accessible.name


def spoken(accessible):
    """Roughly what Orca says when the control gets the focus."""
    words = [presented_name(accessible), accessible.getRoleName()]
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        words.append(accessible.name)
    try:
        value = accessible.queryValue()
        words.append(f"{value.currentValue:g} ({value.minimumValue:g} to {value.maximumValue:g})")
    except NotImplementedError:
        pass
    if accessible.description:
        words.append("- " + accessible.description)
    return " ".join(words)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)

    def find():
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None

    return wait_for("the application on the accessibility bus", find)


def window(app, title):
    def find():
        for top in app:
            if top is not None and top.name == title and showing(top):
                return top
        return None

    return wait_for(f"the window {title!r}", find)


def named(accessible, name, role=None):
    for control in controls(accessible):
        if presented_name(control) == name and (role is None or control.getRoleName() == role):
            return control
    raise SystemExit(f"FAIL: no {name!r} in {accessible.name!r}")


def check_window(top, expected):
    print(f"== {top.name} ({top.getRoleName()})", flush=True)
    if top.getRole() != pyatspi.ROLE_FRAME:
        fail(f"{top.name}: a {top.getRoleName()}, not a frame")
    seen = {}
    for control in controls(top):
        print("   " + spoken(control), flush=True)
        name, role = presented_name(control), control.getRoleName()
        if not name:
            fail(f"{top.name}: a {role} without a name")
            continue
        if name in seen:
            fail(f"{top.name}: two controls named {name!r}")
        seen[name] = role
    for name, role in expected.items():
        matches = [n for n in seen if is_named(n, name)]
        if not matches:
            fail(f"{top.name}: no control named {getattr(name, 'pattern', name)!r}")
        for match in matches:
            if seen[match] != role:
                fail(f"{top.name}: {match!r} is a {seen[match]}, not a {role}")
    for name, role in seen.items():
        if not any(is_named(name, e) for e in expected):
            fail(f"{top.name}: unexpected control {name!r} ({role})")


def is_named(name, expected):
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(name) is not None
    return name == expected


def check_spin_box(top):
    ssid = named(top, "SSID", "spin button")
    value = ssid.queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue) != (15, 0, 15):
        fail(f"SSID spin box holds {value.currentValue} in {value.minimumValue} to "
             f"{value.maximumValue}, not 15 in 0 to 15")
    press(ssid, "decrease")
    wait_for("the SSID to step down", lambda: 14 if ssid.queryValue().currentValue == 14
             else None)


def check_progress_bar(top):
    def find(accessible):
        for child in accessible:
            if child is None:
                continue
            if child.getRoleName() == "progress bar":
                return child
            inner = find(child)
            if inner is not None:
                return inner
        return None

    bar = find(top)
    if bar is None or bar.name != "Progress of the read or upload":
        fail("the progress bar has no name of its own")


def check_refusal_is_announced(app, top):
    name = named(top, "Name", "text")
    name.queryEditableText().setTextContents("A")
    press(named(top, "Generate Beacon String", "push button"))

    def alert():
        for window_ in app:
            if window_ is None or not showing(window_):
                continue
            if window_.getRole() == pyatspi.ROLE_ALERT:
                return window_
        return None

    box = wait_for("the message box", alert)
    texts = [box.name, box.description] + [c.name for c in box]
    print(f"== alert: {' | '.join(t for t in texts if t)}", flush=True)
    if not any("Invalid Object Name!" in (t or "") for t in texts):
        fail("the message box does not say \"Invalid Object Name!\"")
    press(named(box, "OK", "push button"))
    wait_for("the message box to close", lambda: None if alert() else True)
    name.queryEditableText().setTextContents("OBJTEST")


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = application("vantrel")
        main_window = window(app, WINDOWS["main"][0])
        check_window(main_window, WINDOWS["main"][1])
        check_spin_box(main_window)
        check_progress_bar(main_window)

        press(named(main_window, "Tools", "push button"))
        tools = window(app, WINDOWS["tools"][0])
        check_window(tools, WINDOWS["tools"][1])
        press(named(tools, "Beacons Generator", "push button"))
        menu = window(app, WINDOWS["menu"][0])
        check_window(menu, WINDOWS["menu"][1])
        for kind, button in (("position", "Position"), ("object", "Object"),
                             ("status", "Status Message"), ("bulletin", "Bulletins")):
            press(named(menu, button, "push button"))
            generator = window(app, WINDOWS[kind][0])
            check_window(generator, WINDOWS[kind][1])
            if kind == "object":
                check_refusal_is_announced(app, generator)
    finally:
        program.terminate()
        program.wait(timeout=10)
    if failures:
        sys.exit(f"{len(failures)} accessibility failure(s)")
    print("every control has a name of its own and the right role")


if __name__ == "__main__":
    main()
