#!/usr/bin/env bash
# The program's own voice through a real speech-dispatcher, on a desktop of
# this test's own (Xvfb, a private D-Bus session with the AT-SPI bus, whose
# screen-reader flag one case sets); voice_run.py starts the window manager,
# the program case by case and checks what speech-dispatcher was asked to say.
#
# Usage: run_voice.sh <path to zakon-kulona>
# Exits 77 (ctest's SKIP_RETURN_CODE) when a tool it needs is missing.
set -uo pipefail

app=${1:?usage: run_voice.sh <path to zakon-kulona>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wait_seconds=${COULOMB_VOICE_WAIT_SECONDS:-15}
total_seconds=${COULOMB_VOICE_TOTAL_SECONDS:-170}

source "$here/../support/session.sh"
need_session_tools
need openbox openbox
need xdotool xdotool
need xprop x11-utils
need espeak-ng espeak-ng
need speech-dispatcher speech-dispatcher
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "speech-dispatcher's sd_generic module is missing (Debian package speech-dispatcher)"
ls /usr/lib/*/qt6/plugins/texttospeech/libqtexttospeech_speechd.so >/dev/null 2>&1 ||
    skip "Qt's speech-dispatcher engine is missing (Debian package qt6-speech-speechd-plugin)"
[ -x "$app" ] || { echo "FAIL: no executable at $app"; exit 1; }

open_desktop 10 1280x1024
# Russian words in any UTF-8 locale; the program speaks Russian unless told.
export LANG=C.UTF-8 LANGUAGE=ru
unset LC_ALL LC_CTYPE LC_MESSAGES

session() {
    timeout -s KILL "$((total_seconds - 10))" /usr/bin/python3 "$here/voice_run.py" "$app" "$tmp" "$wait_seconds"
}

run_session "$total_seconds" session app here wait_seconds total_seconds
verdict=$?
# COULOMB_VOICE_KEEP=DIR keeps each case's folder (what was said, the voice's log).
[ -n "${COULOMB_VOICE_KEEP:-}" ] && cp -r "$tmp" "$COULOMB_VOICE_KEEP" 2>/dev/null
finish "$verdict" "the voice says the lesson" "what the voice says"
