#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the game's eight sound cues from nothing but synthesis (sox) and speech
# (espeak-ng), so anyone can remake them and no sample of unknown origin ships.
#
#   tools/sounds/make_sounds.sh [output-folder]      (default: resources/sounds)
#
# Every cue has a fixed format and a fixed length in sample frames; the game's
# tests check both against the table below. sox runs in repeatable mode, so the
# same tools give the same bytes on every run.
#
#   name          encoding    ch  rate   bits  frames
#   REDOBLE       PCM          1  11025    8   19382   drum roll
#   ACIERTOJUEGO  PCM          1  22050   16   21469   bright success chime
#   FALLO         PCM          1  22050   16    1862   short low blip
#   JUBILO        PCM          1  16000   16   71848   fanfare
#   PAUSA         PCM          1  22050   16   66554   soft tone and "pausa"
#   JEJEJE        PCM          1  16000   16   19556   "je je je"
#   ACERCA        MS ADPCM     2  22050    4   47215   stereo music-box jingle
#   SONIDOSI      PCM          1  16000   16    8320   "sí"
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../resources/sounds}
mkdir -p "$out"
out=$(cd "$out" && pwd)

for tool in sox espeak-ng awk od dd truncate; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

SR=44100            # everything is built at this rate and converted at the end
SOX=(sox -R -V1)    # repeatable: dither and noise use a fixed seed

# ---------------------------------------------------------------- helpers

# calc EXPR: floating-point arithmetic for lengths and frequencies.
calc() { awk "BEGIN { print $1 }"; }

# note OUT DUR FREQ [extra sox effects...]: a sine with its octave, a bell-like
# logarithmic decay over the whole length and a 3 ms attack (no click).
note() {
  local outf=$1 dur=$2 f=$3; shift 3
  "${SOX[@]}" -c 2 -r $SR -n "$outf" synth "$dur" sine "$f" sine "$(calc "$f*2")" \
    remix 1v0.8,2v0.2 fade l 0.003 "$dur" "$(calc "$dur-0.003")" "$@"
}

# brass OUT DUR FREQ: two slightly detuned saws through a low-pass, with a soft
# attack and release, as a small fanfare section would sound.
brass() {
  local outf=$1 dur=$2 f=$3
  "${SOX[@]}" -c 2 -r $SR -n "$outf" synth "$dur" sawtooth "$f" sawtooth "$(calc "$f*1.004")" \
    remix 1v0.5,2v0.5 lowpass 2400 lowpass 3200 fade h 0.025 "$dur" 0.06
}

# at OUT IN SECONDS: IN delayed by SECONDS.
at() { "${SOX[@]}" "$2" "$1" pad "$3"; }

# mix OUT IN...: the sum of the inputs (each scaled by 1/n, so nothing clips).
mix() {
  local outf=$1; shift
  if (($# == 1)); then cp "$1" "$outf"; else "${SOX[@]}" -m "$@" "$outf"; fi
}

# speak OUT PITCH SPEED TEXT: a Spanish voice, without its lead-in and trailing silence.
speak() {
  local outf=$1 pitch=$2 speed=$3 text=$4
  espeak-ng -v es -p "$pitch" -s "$speed" -z -w raw_speech.wav "$text"
  "${SOX[@]}" raw_speech.wav -r $SR trimmed_speech.wav silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
  "${SOX[@]}" trimmed_speech.wav "$outf" fade h 0.004 -0 0.025
}

# finish IN NAME PEAK RATE FRAMES [sox output format options...]: peak at PEAK
# dBFS, a short fade at the end, exactly FRAMES frames at RATE.
finish() {
  local in=$1 name=$2 peak=$3 rate=$4 frames=$5; shift 5
  "${SOX[@]}" "$in" -r "$rate" "$@" "$out/$name.wav" \
    gain -n "$peak" rate -v "$rate" pad 0 1 trim 0 "${frames}s" fade h 0 -0 0.012
}

# Little-endian helpers for the two header touches sox cannot do.
u32_at() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
u32_bytes() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
put_u32() { printf '%b' "$(u32_bytes "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# data_chunk FILE: prints "offset size" of the data chunk's body.
data_chunk() {
  local f=$1 off=12 id size total
  total=$(stat -c %s "$f")
  while ((off + 8 <= total)); do
    id=$(dd if="$f" bs=1 skip="$off" count=4 status=none)
    size=$(u32_at "$f" $((off + 4)))
    if [[ $id == data ]]; then echo "$((off + 8)) $size"; return; fi
    off=$((off + 8 + size + (size & 1)))
  done
  echo "make_sounds: no data chunk in $f" >&2; exit 1
}

# trim_adpcm_tail FILE FRAMES: sox pads the last ADPCM block to its full 1024
# bytes; keep only the bytes that hold real frames (a 14-byte block header with
# two frames, then one byte per further stereo frame), as a careful encoder does.
trim_adpcm_tail() {
  local f=$1 frames=$2 per_block=1012 block=1024 off size full rest bytes
  read -r off size < <(data_chunk "$f")
  full=$((frames / per_block)); rest=$((frames - full * per_block))
  bytes=$((full * block))
  ((rest > 0)) && bytes=$((bytes + 14 + (rest - 2)))
  ((bytes <= size)) || { echo "make_sounds: ADPCM data shorter than expected" >&2; exit 1; }
  truncate -s $((off + bytes)) "$f"
  ((bytes & 1)) && printf '\0' >>"$f"           # RIFF pads odd chunks to even
  put_u32 "$f" $((off - 4)) "$bytes"
  put_u32 "$f" 4 $(($(stat -c %s "$f") - 8))
}

# add_name FILE TITLE: a LIST/INFO chunk with the cue's title after the data,
# as editors leave it; the player skips it.
add_name() {
  local f=$1 title=$2 len
  len=$((${#title} + 1)); ((len & 1)) && len=$((len + 1))
  {
    printf 'LIST'; printf '%b' "$(u32_bytes $((4 + 8 + len)))"; printf 'INFO'
    printf 'INAM'; printf '%b' "$(u32_bytes "$len")"; printf '%s' "$title"
    head -c $((len - ${#title})) /dev/zero
  } >>"$f"
  put_u32 "$f" 4 $(($(stat -c %s "$f") - 8))
}

pcm16() { echo -b 16 -e signed-integer -c 1; }

# ---------------------------------------------------------------- REDOBLE
# A snare roll: alternating strokes (noise plus a 190 Hz shell), swelling in,
# closed by an accent with a bass drum and a splash of cymbal.
"${SOX[@]}" -r $SR -n stroke_a.wav synth 1980s whitenoise synth sine mix 190 \
  highpass 300 lowpass 7000 fade l 0.001 1980s 1900s
"${SOX[@]}" stroke_a.wav stroke_b.wav vol 0.8
"${SOX[@]}" stroke_a.wav stroke_b.wav roll_pair.wav
"${SOX[@]}" roll_pair.wav roll.wav repeat 16 fade p 1.2 fade h 0 -0 0.05
"${SOX[@]}" -r $SR -n kick.wav synth 0.26 sine 90:45 fade l 0.002 0.26 0.25
"${SOX[@]}" -r $SR -n splash.wav synth 0.26 whitenoise highpass 5000 fade l 0.001 0.26 0.25 vol 0.5
"${SOX[@]}" -m -v 1.6 stroke_a.wav -v 1.4 kick.wav -v 1 splash.wav accent.wav
at accent_late.wav accent.wav 1.50
mix redoble.wav roll.wav accent_late.wav
finish redoble.wav REDOBLE -1 11025 19382 -b 8 -e unsigned-integer -c 1

# ---------------------------------------------------------------- ACIERTOJUEGO
# A rising C-major arpeggio of bells with a high sparkle on top.
parts=()
i=0
for row in "0 784" "0.06 1046.5" "0.12 1318.5" "0.18 1568" "0.26 2093"; do
  read -r t f <<<"$row"
  note n$i.wav 0.7 "$f"
  at a$i.wav n$i.wav "$t"
  parts+=(a$i.wav); i=$((i + 1))
done
mix acierto.wav "${parts[@]}"
finish acierto.wav ACIERTOJUEGO -1 22050 21469 $(pcm16)

# ---------------------------------------------------------------- FALLO
# A short low blip that drops in pitch: clearly "no", never harsh.
"${SOX[@]}" -r $SR -n fallo.wav synth 0.085 square 210:120 lowpass 900 lowpass 1200 fade h 0.004 0.085 0.035
finish fallo.wav FALLO -8 22050 1862 $(pcm16)

# ---------------------------------------------------------------- JUBILO
# A fanfare: three pick-ups, a held fourth, a rising run and a long major
# chord with a cymbal swell.
parts=()
i=0
for row in "0.00 0.14 392" "0.16 0.14 392" "0.32 0.14 392" "0.48 0.46 523.25" \
            "1.00 0.18 392" "1.21 0.18 523.25" "1.42 0.18 659.25"; do
  read -r t d f <<<"$row"
  brass b$i.wav "$d" "$f"
  at j$i.wav b$i.wav "$t"
  parts+=(j$i.wav); i=$((i + 1))
done
for f in 261.63 523.25 659.25 783.99 1046.5; do
  brass b$i.wav 2.85 "$f"
  "${SOX[@]}" b$i.wav c$i.wav tremolo 5.5 12 fade t 0 -0 1.6
  at j$i.wav c$i.wav 1.64
  parts+=(j$i.wav); i=$((i + 1))
done
"${SOX[@]}" -r $SR -n cymbal.wav synth 2.8 whitenoise highpass 6000 fade l 0.002 2.8 2.75 vol 0.35
at j$i.wav cymbal.wav 1.64
parts+=(j$i.wav)
mix jubilo.wav "${parts[@]}"
finish jubilo.wav JUBILO -1 16000 71848 $(pcm16)

# ---------------------------------------------------------------- PAUSA
# A soft two-note "ding-dong" over a quiet pad, then the word, calmly spoken.
note ding.wav 0.9 659.25 lowpass 3000
note dong.wav 1.1 523.25 lowpass 3000
at dong_late.wav dong.wav 0.38
"${SOX[@]}" -c 2 -r $SR -n pad.wav synth 3.0 sine 261.63 sine 392 remix 1v0.5,2v0.5 fade q 0.4 3.0 1.2 vol 0.35
speak word.wav 40 120 "pausa"
at word_late.wav word.wav 1.05
"${SOX[@]}" -m -v 0.5 ding.wav -v 0.5 dong_late.wav -v 0.5 pad.wav -v 1.2 word_late.wav pausa.wav
finish pausa.wav PAUSA -1 22050 66554 $(pcm16)

# ---------------------------------------------------------------- JEJEJE
# Three cheeky "je", each a little lower than the last, as a teasing laugh.
parts=()
i=0
for row in "0.00 90" "0.36 78" "0.72 66"; do
  read -r t p <<<"$row"
  speak je$i.wav "$p" 260 "je"
  at l$i.wav je$i.wav "$t"
  parts+=(l$i.wav); i=$((i + 1))
done
mix jejeje.wav "${parts[@]}"
finish jejeje.wav JEJEJE -1 16000 19556 $(pcm16)

# ---------------------------------------------------------------- ACERCA
# A music-box jingle whose notes wander between the speakers.
parts=()
i=0
for row in "0.00 0.8 1046.5 0.2" "0.17 0.8 1318.5 0.8" "0.34 0.8 1568 0.3" "0.51 0.8 2093 0.7" \
            "0.78 0.8 1975.5 0.4" "0.95 0.8 1568 0.6" "1.12 0.8 2349.3 0.25" "1.30 0.84 2093 0.5"; do
  read -r t d f pan <<<"$row"
  "${SOX[@]}" -r $SR -n m$i.wav synth "$d" pluck "$f" fade l 0.002 "$d" "$(calc "$d-0.02")"
  "${SOX[@]}" m$i.wav s$i.wav remix 1v"$(calc "1-$pan")" 1v"$pan"
  at p$i.wav s$i.wav "$t"
  parts+=(p$i.wav); i=$((i + 1))
done
mix acerca.wav "${parts[@]}"
finish acerca.wav ACERCA -3 22050 47215 -e ms-adpcm -c 2
trim_adpcm_tail "$out/ACERCA.wav" 47215

# ---------------------------------------------------------------- SONIDOSI
# A bright, short "¡sí!".
speak si_word.wav 70 170 "sí"
at si.wav si_word.wav 0.02
finish si.wav SONIDOSI -1 16000 8320 $(pcm16)

# ---------------------------------------------------------------- titles
for row in "REDOBLE Redoble" "ACIERTOJUEGO Acierto" "FALLO Fallo" "JUBILO Jubilo" \
            "PAUSA Pausa" "JEJEJE Jejeje" "ACERCA Acerca de" "SONIDOSI Si"; do
  read -r name title <<<"$row"
  add_name "$out/$name.wav" "$title"
done

echo "make_sounds: wrote the eight cues to $out"
