# SPDX-License-Identifier: GPL-3.0-or-later

# The game's pictures, cursor and icon, drawn by tools/pictures (make-pictures) and
# committed as PNG files; each is embedded at ":/pictures/<file>". The @2x twins are
# picked up by Qt on screens scaled 2x.
qt_add_resources(calculo_resources "pictures"
  PREFIX "/pictures"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/pictures
  FILES
    pictures/marmol.png
    pictures/cabecera.png
    pictures/cabecera@2x.png
    pictures/check.png
    pictures/check@2x.png
    pictures/juegoterminado.png
    pictures/juegoterminado@2x.png
    pictures/cenefa.png
    pictures/pausa.png
    pictures/pausa@2x.png
    pictures/play.png
    pictures/play@2x.png
    pictures/casa.png
    pictures/casa@2x.png
    pictures/acerca_fondo.png
    pictures/logo.png
    pictures/aceptar.png
    pictures/aceptar_lit.png
    pictures/apuntando.png
    pictures/mainicon.png
    pictures/mainicon@2x.png
    pictures/mainicon-64.png
    pictures/mainicon-128.png
    pictures/mainicon-256.png
)
