// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' sources come from the module files listed in CMakeLists.txt.
namespace calculo {
int UiLibraryAnchor() { return 0; }
}
