#!/usr/bin/env bash
# Installs whatever Debian packages the game needs to build, run and be tested, and nothing
# that is already there. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libsdl2-mixer-dev libgtest-dev
  libxcb1-dev  # X11's own calls: what openbox is told of the window, the boxes' input
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool python3 libx11-6  # the X11 tests: libX11 reads their screenshots
  imagemagick  # and import those of a screen of other than 24 bits (the displays test's 16)
  desktop-file-utils x11-utils twm openbox
  lintian appstream groff-base  # the install test checks the package, metadata and manual page
  gdb  # the soak test prints the threads of a program that stopped answering
  qt6-wayland weston  # the game on Wayland, and its test under weston
  sway grim wtype mutter dbus-daemon  # its tests on sway (headless) and on mutter (nested)
  x11-xserver-utils  # xrdb and xrandr: a scaled X desktop and two monitors in the screens test
  x11-xkb-utils libxkbcommon-dev libx11-dev  # keyboard layouts: setxkbmap, the X keymap, its test
  at-spi2-core dbus-x11 python3-pyatspi  # what a screen reader reads, in the accessibility test
  orca speech-dispatcher  # what a screen reader speaks: Orca, its words written to a file
  qt6-l10n-tools qt6-translations-l10n locales  # translations: lupdate, lrelease, Qt's own, locales
  fonts-noto-cjk  # the Japanese and Chinese translations: no other installed font has their letters
  pulseaudio pulseaudio-utils  # the sound server test: a private server, pactl, parec
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locales the translation tests start the game in, generated once.
wanted_locales=(de_DE.UTF-8 ru_RU.UTF-8 en_US.UTF-8)
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
generate=()
for l in "${wanted_locales[@]}"; do
  short=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  if ! grep -qx "$short" <<<"$have"; then
    generate+=("$l")
  fi
done
if [ ${#generate[@]} -gt 0 ]; then
  echo "Generating locales: ${generate[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  for l in "${generate[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
  done
  "${sudo_cmd[@]}" locale-gen
fi
