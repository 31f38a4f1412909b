# SPDX-License-Identifier: GPL-3.0-or-later

# The sound cues, each at ":/sounds/<NAME>.wav". They are stored uncompressed so
# the player reads the WAVE images in place; tools/sounds/make_sounds.sh makes them.
qt_add_resources(calculo_resources "sounds"
  PREFIX "/sounds"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/sounds
  OPTIONS --no-compress
  FILES
    sounds/REDOBLE.wav
    sounds/ACIERTOJUEGO.wav
    sounds/FALLO.wav
    sounds/JUBILO.wav
    sounds/PAUSA.wav
    sounds/JEJEJE.wav
    sounds/ACERCA.wav
    sounds/SONIDOSI.wav
)
