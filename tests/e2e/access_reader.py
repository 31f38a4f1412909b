# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the running game as a screen reader user does: reads it through AT-SPI,
types what it read, and listens to what the game tells.

Run by e2e_access.sh with Debian's own /usr/bin/python3 (pyatspi), once the game
is up on a desktop whose accessibility is switched on. Prints ok:/FAIL: lines and
exits with the number of failures."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import OPERATION, answer_of, check, failures, find, game, walk, window_of

def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)


# --- Reading ---------------------------------------------------------------------

def showing(item):
    return item.getState().contains(pyatspi.STATE_SHOWING)


def text_of(item):
    try:
        return item.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def unnamed_showing_leaves(window):
    return [f"{i.getRoleName()} at {tuple(i.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))}"
            for i in walk(window)
            if i.childCount == 0 and showing(i) and not i.name and not text_of(i)]


def falling_operations(window):
    return [answer_of(item.name) for item in walk(window)
            if item.getRoleName() == "label" and re.fullmatch(OPERATION, item.name or "")
            and showing(item)]


def solved(window):
    item = next((i for i in walk(window) if (i.name or "").startswith("Nº de cuentas escritas:")), None)
    return int(item.name.rsplit(" ", 1)[1]) if item is not None else -1


# --- Listening -------------------------------------------------------------------

EVENTS = []


def heard(event):
    try:
        EVENTS.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:  # the source may be gone already
        EVENTS.append((event.type, "", "", event.detail1))


def wait(seconds, until=None):
    """Runs the event loop for up to `seconds`, or until `until()` holds."""
    loop = GLib.MainLoop()
    deadline = time.monotonic() + seconds

    def poll():
        if time.monotonic() >= deadline or (until is not None and until()):
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, poll)
    loop.run()
    return until() if until is not None else True


def wait_for(what, seconds, condition):
    return check(what, wait(seconds, condition))


# --- The game --------------------------------------------------------------------

def main():
    wait(30, lambda: game() is not None and window_of(game(), "frame") is not None)
    app = game()
    if not check("the game is on the accessibility bus", app is not None):
        return
    main_window = window_of(app, "frame")
    check("the main window is a frame named by its title",
          main_window.name == "Entrena tu mente con Numerilla: Cálculo mental.")
    for role, name in [("label", "Nº de cuentas escritas: 0"), ("label", "Nº de cuentas perdidas: 0"),
                       ("panel", "Niveles del juego "), ("panel", "Cuentas "),
                       ("panel", "Valores máximos (operandos)"), ("link", "Visita nuestro sitio WEB"),
                       ("push button", "Comenzar (ENTER)"), ("radio button", "Experto")]:
        check(f"{role} '{name}' is read", find(main_window, role, name) is not None)
    banner = find(main_window, "link", "Visita nuestro sitio WEB")
    if banner is not None:
        action = banner.queryAction()
        check("the banner's click is its default action", action.nActions >= 1 and action.getName(0) == "Press")
    unnamed = unnamed_showing_leaves(main_window)
    check(f"every showing leaf has a name or a text (unnamed: {unnamed})", not unnamed)

    pyatspi.Registry.registerEventListener(heard, "object:", "window:")
    wait(1)
    EVENTS.clear()
    wait(10)
    check(f"10 s of idle wave tell almost nothing ({len(EVENTS)} events: {EVENTS[:5]})", len(EVENTS) <= 5)

    # The quickest level, chosen as a screen reader user would.
    expert = find(main_window, "radio button", "Experto")
    expert.queryAction().doAction(0)
    wait_for("'Experto' is chosen", 5, lambda: expert.getState().contains(pyatspi.STATE_CHECKED))
    keys("Return")
    wait_for("pause and play are read during a game", 5,
             lambda: find(main_window, "push button", "Play") is not None and
             showing(find(main_window, "push button", "Play")))
    play = find(main_window, "push button", "Play")
    wait_for("the play button is the one that is down", 5,
             lambda: play.getState().contains(pyatspi.STATE_CHECKED))
    wait_for("operations are read as they fall", 15, lambda: falling_operations(main_window))

    results = falling_operations(main_window)
    before = solved(main_window)
    EVENTS.clear()
    keys(*str(results[0]))
    wait_for(f"typing {results[0]}, read from an operation, counts as solved (was {before})", 5,
             lambda: solved(main_window) > before)
    # Events come a moment after the state they tell of.
    wait_for("the hit is told", 5,
             lambda: any(e[0].startswith(("object:property-change:accessible-name", "object:text-changed"))
                         and e[2].startswith("Nº de cuentas escritas:") for e in EVENTS))

    EVENTS.clear()
    keys("Pause")
    pausa = find(main_window, "push button", "Pausa")
    wait_for("the Pause key pauses: the pause button is down", 5,
             lambda: pausa.getState().contains(pyatspi.STATE_CHECKED))
    wait_for("the pause is told", 5,
             lambda: ("object:state-changed:checked", "push button", "Pausa", 1) in EVENTS)
    keys("Pause")
    wait_for("the Pause key again plays on", 5, lambda: play.getState().contains(pyatspi.STATE_CHECKED))

    EVENTS.clear()
    over = find(main_window, "notification", "Juego terminado")
    check("the game-over notice is there, not showing", over is not None and not showing(over))
    wait_for("the game ends under the water", 300, lambda: over is not None and showing(over))
    wait_for("the end of the game is told", 5,
             lambda: ("object:state-changed:showing", "notification", "Juego terminado", 1) in EVENTS)
    unnamed = unnamed_showing_leaves(main_window)
    check(f"after the game, every showing leaf has a name or a text (unnamed: {unnamed})", not unnamed)

    find(main_window, "push button", "Acerca de...").queryAction().doAction(0)
    wait_for("the about box opens", 10, lambda: window_of(app, "dialog") is not None and
             showing(window_of(app, "dialog")))
    about = window_of(app, "dialog")
    unnamed = unnamed_showing_leaves(about)
    check(f"in the about box, every showing leaf has a name or a text (unnamed: {unnamed})", not unnamed)
    for role, name in [("label", "Cálculo mental"), ("label", "Programa realizado por Quelvo"),
                       ("link", "quelvo@pasitel.example"), ("link", "https://www.pasitel.example")]:
        check(f"{role} '{name}' is read in the about box", find(about, role, name) is not None)
    accept = find(about, "push button", "Aceptar")
    if check("the picture button is a button named 'Aceptar'", accept is not None):
        accept.queryAction().doAction(0)
        wait_for("pressing it closes the box", 5, lambda: not showing(about))


if __name__ == "__main__":
    main()
    sys.exit(min(failures(), 100))
