# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player hears: the lines that speech-dispatcher hands its synthesizer,
when each began and whether it was said to its end or stopped, and the
operations a person makes out of what was said.

speech-dispatcher's log (LogLevel 5) shows each line after its symbols were
processed ("after: |…|"), then "701 BEGIN" and "702 END" or "703 STOP", each
stamped "[Sun Dec 13 04:36:03 2026 : 735102]" (microseconds, not zero-padded).
A stopped line is heard up to its stop: espeak-ng's duration for the line is
shared out over its words. A line is also heard only up to the next cancel
(a key pressed) when that comes before espeak-ng would have finished it:
into a silent sound server speech-dispatcher hands over a short line at once
and logs its end long before a listener has heard it, and so is never told to
stop it; on a desktop's sound card the key would have cut it off. Operations are made out from espeak-ng's own
phonemes (espeak-ng -v es -x), never from the text: a number is heard when its
phonemes are those of the number said alone."""

import functools
import html
import re
import subprocess
import tempfile
import wave

from phrases import SIGNS, WORDS, phrase

STAMP = re.compile(r"^\[\w+ \w+ +\d+ (\d\d):(\d\d):(\d\d) \d+ : (\d+)\] speechd: +(.*)$")
VOICE = ["espeak-ng", "-v", "es"]


def _normal(phonemes):
    """Phonemes as a listener tells words apart: without stress marks, and
    with the sounds that only change with their neighbours (b and β, d and ð,
    g and ɣ, e and ɛ, o and ɔ) taken as one."""
    return re.sub(r"[',;]", "", phonemes).translate(str.maketrans("BDGEO", "bdgeo"))


@functools.lru_cache(maxsize=None)
def phoneme_words(text):
    """The words espeak-ng says for `text`, each as its phonemes, and a clause
    mark ("|") where it pauses."""
    out = subprocess.run(VOICE + ["-x", "-q", text], capture_output=True, text=True).stdout
    words = []
    for clause in out.strip().splitlines():
        if words:
            words.append("|")
        words += clause.split()
    return words


@functools.lru_cache(maxsize=None)
def seconds(text):
    """How long espeak-ng takes to say `text` at its normal rate, up to its
    last sound."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as f:
        subprocess.run(VOICE + ["-w", f.name, text], check=True)
        with wave.open(f.name) as w:
            frames = w.readframes(w.getnframes())
            rate = w.getframerate()
    samples = memoryview(frames).cast("h")
    loud = [i for i in range(0, len(samples), 80) if abs(samples[i]) > 300]
    return (loud[-1] if loud else 0) / rate


@functools.lru_cache(maxsize=None)
def _alone(text):
    return _normal("".join(phoneme_words(text)))


@functools.lru_cache(maxsize=None)
def _numbers():
    return {_alone(str(n)): n for n in range(0, 201)}


# Besides the game's own words, what a Spanish listener takes for a sign: a
# speech-dispatcher's names for "×" and "÷".
OTHER_WORDS = {"x": "multiplicado por", "/": "dividido por"}


def make_out(words):
    """The operations a listener makes out of `words` (phonemes, in order):
    [(a, sign, b, lost)], lost when the phrase for a lost operation came just
    before it."""
    numbers = _numbers()
    signs = [([_normal(w) for w in phoneme_words(word)], sign)
             for sign, word in list(WORDS.items()) + list(OTHER_WORDS.items())]
    lost_mark = [_normal(w) for w in phoneme_words(phrase("lost", operation="").strip(" ."))]
    said = [_normal(w) for w in words]
    found = []
    i = 0
    while i < len(said):
        match = None
        if said[i] in numbers:
            for sign_words, sign in signs:
                j = i + 1 + len(sign_words)
                if said[i + 1:j] == sign_words and j < len(said) and said[j] in numbers:
                    match = (numbers[said[i]], sign, numbers[said[j]], j + 1)
                    break
        if match is None:
            i += 1
            continue
        lost = said[max(0, i - len(lost_mark)):i] == lost_mark
        found.append((*match[:3], lost))
        i = match[3]
    return found


class Line:
    """One line that speech-dispatcher said, or is saying."""

    def __init__(self, text):
        self.text = text
        self.begin = self.end = self.stop = self.cancel = None

    def words(self):
        return phoneme_words(self.text)

    def heard(self, at=None):
        """The words heard in full by `at` (by the line's end or stop when
        None): espeak-ng's duration for the line shared over its words by
        their length, a clause's pause counted as three sounds."""
        words = self.words()
        if self.begin is None:
            return []
        said = self.begin + seconds(self.text)
        until = min(t for t in (self.stop, self.cancel, at, said) if t is not None)
        if until >= said:
            return words
        weights = [3 if w == "|" else len(_normal(w)) for w in words]
        per = seconds(self.text) / max(1, sum(weights))
        heard, t = [], self.begin
        for word, weight in zip(words, weights):
            t += weight * per
            if t > until:
                break
            heard.append(word)
        return heard

    def done(self):
        return self.end is not None or self.stop is not None

    def whole(self):
        """Whether the line was heard to its end."""
        return self.done() and self.heard() == self.words()


def _text(after):
    return html.unescape(re.sub(r"<[^>]*>", "", after)).strip()


class Ear:
    """speech-dispatcher's log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.lines = []
        self.pending = ""

    def read(self):
        """Reads what was logged since the last call; returns the lines that
        began, ended or stopped since."""
        if self.file is None:
            try:
                self.file = open(self.path, encoding="utf-8", errors="replace")
            except FileNotFoundError:
                return []
        changed = []
        chunk = self.pending + self.file.read()
        *complete, self.pending = chunk.split("\n")
        for row in complete:
            match = STAMP.match(row)
            if not match:
                continue
            h, m, s, us, what = match.groups()
            when = int(h) * 3600 + int(m) * 60 + int(s) + int(us) / 1e6
            if what.startswith("after: |"):
                self.lines.append(Line(_text(what[len("after: |"):].rstrip("|"))))
            elif self.lines and "|701 BEGIN" in what:
                self.lines[-1].begin = when
                changed.append(self.lines[-1])
            elif self.lines and "|702 END" in what:
                self.lines[-1].end = when
                changed.append(self.lines[-1])
            elif self.lines and "|703 STOP" in what:
                self.lines[-1].stop = when
                changed.append(self.lines[-1])
            elif what.startswith("Cancel received"):
                for line in self.lines[-3:]:
                    if line.begin is not None and line.cancel is None and when >= line.begin:
                        line.cancel = when
        return changed
