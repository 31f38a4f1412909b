# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played by ear, as a person hears it, against the same player
reading the screen.

Run by e2e_orca.sh with Debian's own /usr/bin/python3, with Orca speaking
through speech-dispatcher and espeak-ng in real time. Arguments: the log of
speech-dispatcher, Orca's debug file (for the lines the game handed Orca) and
how long each game lasts, in seconds.

Both players have one pace: they think about one operation at a time, start
on one as soon as they know it and have typed their last answer, and type its
result PACE seconds later. The player by ear knows an operation once
speech-dispatcher has said it in full (a line stopped by a key is heard up to
the stop), and learns from "Perdida …" that one is gone; when it knows none and
hears nothing for a while, it presses F2. The player reading the screen sees every
operation falling and takes the one nearest the water. Each plays a game at
Novato. The test prints both scores and their ratio, and how many of the
operations that came into play the player by ear heard in full. It fails
below floors that the game keeps even on a loaded machine (RATIO,
HEARD_IN_FULL), and says how far it stands from the aims (AIM_RATIO,
AIM_HEARD).

The screen's operations are also followed while the player plays by ear,
only to count how many of those that came into play it heard in full. Last,
a table: for each kind of operation and each of speech-dispatcher's
punctuation levels, the share of the operations the game said (its lines, and
the falling labels' names) that a listener makes out, operator included.

Prints ok:/FAIL: lines and exits with the number of failures."""

import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import check, failures, find, game, walk, window_of
from phrases import OPERATION, parse, phrase, result
import speech

PACE = float(os.environ.get("BY_EAR_PACE", "1.2"))
# How long the player by ear waits, knowing no operation and hearing nothing,
# before it asks.
PATIENCE = 2.0
RATIO = 0.3
HEARD_IN_FULL = 0.6
AIM_RATIO = 0.7
AIM_HEARD = 0.9
# Long enough in play for a new operation to be said.
LASTING = 2.0
LEVELS = ("none", "some", "most", "all")
KIND_NAMES = {"+": "Sum.", "-": "Rest.", "x": "Mult.", "/": "Div."}


def now():
    """Seconds since midnight, as speech-dispatcher stamps its log."""
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)


def type_answer(operation):
    keys(*str(result(*operation)))


class Screen:
    """The falling operations as the screen shows them, through the
    accessibility tree."""

    def __init__(self, window):
        self.window = window
        self.labels = []
        self.counters = {}
        for item in walk(window):
            counter = re.fullmatch(r"Nº de cuentas (escritas|perdidas): \d+", item.name or "")
            if item.getRoleName() == "label" and counter:
                self.counters["solved" if counter[1] == "escritas" else "lost"] = item

    def find_columns(self):
        """The five falling labels, found once: before the first game they
        show the placeholder, later the operations they last held."""
        if len(self.labels) != 5:
            self.labels = [item for item in walk(self.window) if item.getRoleName() == "label"
                           and re.fullmatch(OPERATION + "|x+", item.name or "")]
        return len(self.labels) == 5

    def in_play(self):
        return all(re.fullmatch(OPERATION, label.name or "") for label in self.labels)

    def falling(self, showing=True):
        """The operations showing (or all five), nearest the water first."""
        shown = []
        for label in self.labels:
            name = label.name or ""
            if not re.fullmatch(OPERATION, name):
                continue
            if showing and not label.getState().contains(pyatspi.STATE_SHOWING):
                continue
            x, y, _, _ = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            shown.append((parse(name), y, x))
        shown.sort(key=lambda s: (-s[1], s[2]))
        return [op for op, _, _ in shown]

    def count(self, which):
        return int((self.counters[which].name or "0").rsplit(" ", 1)[-1])


class Listener:
    """What the player hears: operations made out of each line, as its words
    are said."""

    def __init__(self, ear):
        self.ear = ear
        self.taken = {}  # line -> operations already taken from it

    def quiet_since(self):
        """When the last line said fell silent (stopped, cut by a key, or said
        to its end); None while one is being said."""
        last = next((line for line in reversed(self.ear.lines) if line.begin is not None), None)
        if last is None:
            return 0
        ends = [t for t in (last.stop, last.cancel, last.begin + speech.seconds(last.text)) if t is not None]
        end = min(ends)
        return end if end <= now() else None

    def news(self, at):
        """[(operation, lost)] heard since the last call."""
        self.ear.read()
        heard = []
        for line in self.ear.lines[-8:]:
            if line.begin is None:
                continue
            made = speech.make_out(line.heard(at))
            for a, sign, b, lost in made[self.taken.get(line, 0):]:
                heard.append(((a, sign, b), lost))
            self.taken[line] = len(made)
        return heard


def start_game(window, screen):
    novato = find(window, "radio button", "Novato")
    if not check("the level 'Novato' can be chosen", novato is not None):
        return False
    novato.queryAction().doAction(0)
    if not check("the five falling operations are on the screen", screen.find_columns()):
        return False
    keys("Return")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if screen.in_play():
            return True
        time.sleep(0.05)
    return check("ENTER starts a game", False)


def play_by_ear(ear, screen, seconds):
    """Plays by ear; returns the operations that came into play and the
    times each was made out."""
    listener = Listener(ear)
    known = []  # operations heard and not answered, in the order heard
    answered = {}  # operation -> when its answer was typed
    thinking = None  # (operation, when to type)
    idle_since = time.monotonic()
    came = {}  # (column, operation) -> [came into play, left play]
    seen = [None] * 5
    came_at = [None] * 5
    made_out = {}  # operation -> [times made out]
    asked = 0
    end = time.monotonic() + seconds
    next_look = 0
    while time.monotonic() < end:
        t = now()
        for operation, lost in listener.news(t):
            made_out.setdefault(operation, []).append(t)
            if lost:
                if operation in known:
                    known.remove(operation)
                continue
            recently = answered.get(operation, -1e9) > time.monotonic() - 5
            if operation not in known and not recently and (thinking is None or thinking[0] != operation):
                known.append(operation)
        if thinking is None and known:
            thinking = (known.pop(0), time.monotonic() + PACE)
        if thinking is not None and time.monotonic() >= thinking[1]:
            type_answer(thinking[0])
            answered[thinking[0]] = time.monotonic()
            thinking = None
            idle_since = time.monotonic()
        quiet = listener.quiet_since()
        if (thinking is None and not known and time.monotonic() - idle_since > PATIENCE and
                quiet is not None and now() - quiet > PATIENCE):
            keys("F2")
            asked += 1
            idle_since = time.monotonic()
        if time.monotonic() >= next_look:
            next_look = time.monotonic() + 0.1
            for k, label in enumerate(screen.labels):
                name = label.name or ""
                operation = parse(name) if re.fullmatch(OPERATION, name) else None
                if operation != seen[k]:
                    if seen[k] is not None:
                        came[(k, seen[k], came_at[k])][1] = t
                    seen[k] = operation
                    came_at[k] = t
                    if operation is not None:
                        came[(k, operation, t)] = [t, None]
        time.sleep(0.02)
    for span in came.values():
        if span[1] is None:
            span[1] = now()
    return came, made_out, asked


def play_by_sight(screen, seconds):
    answered = {}
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        falling = [op for op in screen.falling()
                   if answered.get(op, -1e9) < time.monotonic() - 3]
        if not falling:
            time.sleep(0.02)
            continue
        operation = falling[0]
        ready = time.monotonic() + PACE
        while time.monotonic() < min(ready, end):
            time.sleep(0.02)
        if time.monotonic() >= end:
            break
        type_answer(operation)
        answered[operation] = time.monotonic()
    return


# How long a line may wait for its turn: the screen reader may still say a line
# the game gave just before the key (Orca takes the key before the game's
# earlier message), up to F2's length.
TURN = 15


def wait_line(ear, since, pattern, seconds=TURN, ended=False):
    """The first line logged after index `since` whose text matches
    `pattern` (and, with `ended`, that was said to its end)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ear.read()
        for line in ear.lines[since:]:
            if re.search(pattern, line.text) and (not ended or line.end is not None):
                return line
            if ended and re.search(pattern, line.text) and line.stop is not None:
                return line
        time.sleep(0.05)
    return None


def end_game(ear, screen):
    ear.read()
    since = len(ear.lines)
    keys("Escape")
    said = wait_line(ear, since, "^" + re.escape(re.split(r"[:{]", phrase("finished"))[0]))
    shown = [screen.count("solved"), screen.count("lost")]
    check(f"ESC's end of the game is said with both counts: {said.text if said else None!r}, shown {shown}",
          said is not None and [int(n) for n in re.findall(r"\d+", said.text)] == shown)
    return shown[0]


def catch_up(ear, screen):
    """Pause, F2, play: what a player hears when it stops to listen."""
    ear.read()
    since = len(ear.lines)
    keys("Pause")
    paused = wait_line(ear, since, "^" + re.escape(phrase("paused").rstrip(".")))
    check("the Pause key's pause is said", paused is not None)
    since = len(ear.lines)
    keys("F2")
    line = wait_line(ear, since, "^" + re.escape(phrase("falling-paused").split("{")[0].strip()),
                     TURN + 15, ended=True)
    if check("F2 is said to its end", line is not None and line.whole()):
        heard = [(a, s, b) for a, s, b, _ in speech.make_out(line.heard())]
        shown = screen.falling(showing=False)
        check(f"F2 says the operations nearest the water first: heard {heard}, on the screen {shown}",
              heard == shown)
    since = len(ear.lines)
    keys("Pause")
    check("the Pause key's play is said",
          wait_line(ear, since, "^" + re.escape(phrase("resumed").rstrip("."))) is not None)


def said_by_the_game(debug_file):
    """The lines the game handed Orca, as Orca logged them."""
    lines = []
    with open(debug_file, encoding="utf-8", errors="replace") as f:
        for row in f:
            match = re.search(r"SPEECH OUTPUT: '(.*)' ?\{", row)
            if match and re.search(OPERATION, match[1]):
                lines.append(match[1])
    return lines


def say_at(ear, text, level):
    """`text` said through speech-dispatcher at punctuation `level`: the
    line as its synthesizer got it."""
    ear.read()
    since = len(ear.lines)
    subprocess.run(["spd-say", "-w", "-l", "es", "-r", "100", "-m", level, text],
                   check=False, timeout=60)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        ear.read()
        digits = re.findall(r"\d+", text)
        for line in ear.lines[since:]:
            if re.findall(r"\d+", line.text) == digits:
                return line
        time.sleep(0.05)
    return None


def punctuation_table(ear, samples):
    """For each kind and level, the share of the operations said that are made
    out with their operator; prints the table and returns the shares."""
    shares = {}
    print("made out, operator included (operations said):")
    print("  kind      " + "".join(f"{level:>12}" for level in LEVELS))
    for kind, texts in samples.items():
        row = []
        for level in LEVELS:
            said = made = 0
            for text in texts:
                truth = [parse(m) for m in re.findall(OPERATION, text)] if kind != "signs" else \
                    [tuple(int(x) if x.isdigit() else {"×": "x", "÷": "/"}.get(x, x)
                           for x in re.fullmatch(r"(\d+)([-+×÷])(\d+)", t).groups())
                     for t in text.split(", ")]
                line = say_at(ear, text, level)
                heard = [(a, s, b) for a, s, b, _ in speech.make_out(line.words())] if line else []
                said += len(truth)
                made += sum(1 for op in truth if op in heard)
                if any(op not in heard for op in truth):
                    print(f"    at '{level}', {text!r} reached the synthesizer as "
                          f"{line.text if line else None!r}")
            shares[(kind, level)] = made / max(1, said)
            row.append(f"{made:>4}/{said:<3} {100 * made / max(1, said):3.0f}%")
        print(f"  {kind:<10}" + "".join(f"{cell:>12}" for cell in row))
    return shares


def main(speech_log, debug_file, seconds):
    ear = speech.Ear(speech_log)
    deadline = time.monotonic() + 30
    while game() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    app = game()
    window = window_of(app, "frame") if app is not None else None
    if not check("the game is on the accessibility bus", window is not None):
        return
    screen = Screen(window)
    speech.make_out(speech.phoneme_words("1 más 1"))  # the listener's numbers, learnt before playing

    # By ear.
    if not start_game(window, screen):
        return
    came, made_out, asked = play_by_ear(ear, screen, seconds)
    catch_up(ear, screen)
    by_ear = end_game(ear, screen)
    # An operation solved by a stray digit before it could have been said is no
    # news a player needed; the rest should all have been heard.
    lasting = {key: span for key, span in came.items() if span[1] - span[0] >= LASTING}
    unheard = [(operation, round(span[1] - span[0], 1)) for (_, operation, _), span in lasting.items()
               if not any(span[0] <= t <= span[1] for t in made_out.get(operation, []))]
    share = 1 - len(unheard) / max(1, len(lasting))
    print(f"by ear: {by_ear} solved in {seconds:.0f} s; F2 pressed {asked} times; of the {len(came)} "
          f"operations that came into play, {len(lasting)} stayed {LASTING:.0f} s or more, and of these "
          f"{len(lasting) - len(unheard)} were heard in full while falling; not heard: {unheard}")
    check(f"the player by ear heard in full {100 * share:.0f} % of the operations that came into play "
          f"(at least {100 * HEARD_IN_FULL:.0f} %; the aim is {100 * AIM_HEARD:.0f} %)",
          share >= HEARD_IN_FULL)

    # By sight, at the same pace.
    if not start_game(window, screen):
        return
    play_by_sight(screen, seconds)
    by_sight = end_game(ear, screen)
    ratio = by_ear / max(1, by_sight)
    print(f"by sight: {by_sight} solved in {seconds:.0f} s; by ear / by sight = {ratio:.2f}")
    check(f"by ear the player scores {ratio:.2f} times as much as by sight (at least {RATIO}; "
          f"the aim is {AIM_RATIO})", ratio >= RATIO)

    # Every operation said, at every punctuation level.
    lines = said_by_the_game(debug_file)
    labels = [label.name for label in screen.labels if re.fullmatch(OPERATION, label.name or "")]
    samples = {}
    for sign, kind in KIND_NAMES.items():
        texts = [line for line in lines if any(parse(m)[1] == sign for m in re.findall(OPERATION, line))]
        texts = sorted(set(texts), key=len)[:3] + [n for n in labels if parse(n)[1] == sign][:1]
        check(f"the game said operations of kind {kind}", bool(texts))
        samples[kind] = texts
    samples["signs"] = ["9-5, 6×4, 8÷2, 7+3"]
    shares = punctuation_table(ear, samples)
    for (kind, level), share in shares.items():
        if kind != "signs":
            check(f"{kind} at punctuation '{level}': {100 * share:.0f} % made out", share == 1.0)
    check("the table tells signs from words: signs are not all made out at 'none'",
          shares[("signs", "none")] < 1.0)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 90.0)
    sys.exit(min(failures(), 100))
