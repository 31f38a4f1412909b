# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DIN=file -DOUT=file -DVERSION=x.y.z -P crlf.cmake: copies a text
# with its @PROJECT_VERSION@ filled in and CRLF line ends, for Notepad.
file(READ "${IN}" text)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
