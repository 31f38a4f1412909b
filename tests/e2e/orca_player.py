# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the running game by ear: from what the screen reader Orca says alone.

Run by e2e_orca.sh with Debian's own /usr/bin/python3, with Orca running and
writing every line it speaks to its debug file (argument 1) as
"HH:MM:SS.ffffff - SPEECH OUTPUT: '…'". The player hears the operations, types
their results and follows what it is told; it asks the accessibility tree
only to choose the level, as a player's screen reader would, and to check what
it heard against what the screen shows. It listens to no AT-SPI events: a
listener of its own would change what the game's toolkit sends.

Prints ok:/FAIL: lines and exits with the number of failures."""

import datetime
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import OPERATION, answer_of, check, failures, find, game, walk, window_of

SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)' ?\{")
# How soon after its cause a message must be heard.
PROMPT = 0.5


def now():
    """Seconds since midnight, as Orca stamps its lines."""
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def keys(*names):
    """Presses the keys; returns when they were sent, as Orca would stamp it."""
    sent = now()
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)
    return sent


class Ear:
    """What Orca said, line by line, as it comes."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.all = []

    def lines(self):
        new = []
        for line in self.file.readlines():
            match = SPOKEN.match(line)
            if match:
                h, m, s, text = match.groups()
                new.append((int(h) * 3600 + int(m) * 60 + float(s), text))
        self.all += new
        return new

    def skip(self):
        self.lines()

    def wait(self, pattern, seconds):
        """The first line said from now on that matches `pattern`, within
        `seconds`: (when, match), or (None, None)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for when, text in self.lines():
                match = re.search(pattern, text)
                if match:
                    return when, match
            time.sleep(0.02)
        return None, None


def game_window():
    app = game()
    return window_of(app, "frame") if app is not None else None


def columns_on_screen(window):
    """The operations the screen shows, nearest the water first."""
    found = []
    for item in walk(window):
        if item.getRoleName() == "label" and re.fullmatch(OPERATION, item.name or ""):
            x, y, _, _ = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append((-y, x, item.name))
    return [name for _, _, name in sorted(found)]


def main(debug_file):
    ear = Ear(debug_file)
    deadline = time.monotonic() + 30
    while game_window() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    window = game_window()
    if not check("the game is on the accessibility bus", window is not None):
        return
    novato = find(window, "radio button", "Novato")
    if not check("the level 'Novato' can be chosen", novato is not None):
        return
    novato.queryAction().doAction(0)
    time.sleep(0.5)
    ear.skip()

    # A game starts: the five operations, left to right.
    pressed = keys("Return")
    when, said = ear.wait(r"^Comienza: (.*)\.$", 5)
    if not check("ENTER starts a game and its operations are said", said is not None):
        return
    falling = said[1].split(", ")
    check(f"five operations are said: {falling}",
          len(falling) == 5 and all(re.fullmatch(OPERATION, op) for op in falling))
    check(f"...within {PROMPT} s of ENTER ({when - pressed:.2f} s)", when - pressed <= PROMPT)

    # Hits, typed from what was heard. An operation whose result holds no
    # other's is typed, so that it is the one solved.
    hits = solved = 0
    for attempt in range(20):
        if hits >= 10:
            break
        results = {op: str(answer_of(op)) for op in falling}
        target = next((op for op in falling
                       if not any(r in results[op] and r != results[op] for r in results.values())),
                      falling[0])
        keys(*results[target])
        when, said = ear.wait(r"^(Bien .*)$", 5)
        if said is None:
            check(f"typing {results[target]} for {target} is answered", False)
            break
        pairs = re.findall(rf"Bien ({OPERATION}), nueva ({OPERATION})\.", said[1])
        for old, new in pairs:
            if not check(f"the solved {old} was one heard", old in falling):
                return
            falling[falling.index(old)] = new
        solved += len(pairs)
        hits = hits + len(pairs) if any(old == target for old, _ in pairs) else 0
    check(f"{hits} hits in a row typed from spoken operations", hits >= 10)

    # The Pause key, and where things stand while paused.
    pressed = keys("Pause")
    when, said = ear.wait(r"^Pausa\.$", 3)
    check("the Pause key's pause is said" + (f" ({when - pressed:.2f} s)" if when else ""),
          when is not None and when - pressed <= PROMPT)
    pressed = keys("F2")
    when, said = ear.wait(r"^En pausa\. (.*)\. (\d+) escritas?, (\d+) perdidas?\.$", 3)
    if check("F2 says the operations falling and both counts", said is not None):
        heard = said[1].split(", ")
        check(f"every new operation was said: heard {sorted(heard)}, followed {sorted(falling)}",
              sorted(heard) == sorted(falling))
        shown = columns_on_screen(window)
        check(f"nearest the water first: said {heard}, shown {shown}", heard == shown)
        check(f"the counts: {said[2]} solved, {said[3]} lost", int(said[2]) == solved and said[3] == "0")
    pressed = keys("Pause")
    when, said = ear.wait(r"^Sigue\.$", 3)
    check("the Pause key again: play is said" + (f" ({when - pressed:.2f} s)" if when else ""),
          when is not None and when - pressed <= PROMPT)

    # The keyboard's play/pause key.
    for word in ("Pausa", "Sigue"):
        pressed = keys("XF86AudioPlay")
        when, said = ear.wait(rf"^{word}\.$", 3)
        check(f"the play/pause key: '{word}' is said" + (f" ({when - pressed:.2f} s)" if when else ""),
              when is not None and when - pressed <= PROMPT)

    # A loss, once the lowest operation reaches the water: which one, its
    # successor and the losses the water still holds. It is said as the lost
    # counter changes on the screen.
    counter = next((i for i in walk(window) if (i.name or "").startswith("Nº de cuentas perdidas:")),
                   None)
    changed = heard_at = said = None
    deadline = time.monotonic() + 120
    while said is None and time.monotonic() < deadline:
        if changed is None and not counter.name.endswith(": 0"):
            changed = now()
        for when, text in ear.lines():
            match = re.search(
                rf"^Perdida ({OPERATION}), nueva ({OPERATION})\. El agua aguanta (\d+) más\.$", text)
            if match and said is None:
                said, heard_at = match, when
        time.sleep(0.05)
    if check("a loss is said", said is not None):
        check(f"the lost {said[1]} was one heard", said[1] in falling)
        check(f"the water holds 25 more after the first loss (said {said[3]})", said[3] == "25")
        check("it is said within the half second after the counter changed" +
              (f" ({heard_at - changed:.2f} s)" if changed else " (change not seen)"),
              changed is not None and heard_at - changed <= PROMPT)

    # ESC ends the game: that it is over, with both counts as the screen shows them.
    pressed = keys("Escape")
    when, said = ear.wait(r"^Partida terminada: (\d+) escritas?, (\d+) perdidas?\.$", 3)
    if check("ESC's end of the game is said" + (f" ({when - pressed:.2f} s)" if when else ""),
             said is not None and when - pressed <= PROMPT):
        shown = [next(i.name.rsplit(" ", 1)[1] for i in walk(window)
                      if (i.name or "").startswith(caption))
                 for caption in ("Nº de cuentas escritas:", "Nº de cuentas perdidas:")]
        check(f"with both counts: said {said[1]} and {said[2]}, shown {shown}",
              [said[1], said[2]] == shown)


if __name__ == "__main__":
    main(sys.argv[1])
    sys.exit(min(failures(), 100))
