# Sourced by the scripts that open panelhost's window on an X screen of their own (Xvfb), for a
# machine without a display and so as not to disturb one that has it:
#
#   xvfb_screen NAME FIRST WxHxD   checks that Xvfb and xdotool are installed (else says so as
#                                  NAME and exits 2), starts Xvfb on the first free display from
#                                  :FIRST with one screen of WxHxD, and sets DISPLAY; `work` is a
#                                  new scratch folder. On exit the window the caller started
#                                  ($window_pid) and Xvfb are ended and the folder removed.
xvfb_screen() {
  local name=$1 number=$2 screen=$3 program
  for program in Xvfb xdotool; do
    command -v "$program" >/dev/null || { echo "$name: $program is missing (Debian: xvfb xdotool)" >&2; exit 2; }
  done
  while [ -e /tmp/.X$number-lock ] || [ -e /tmp/.X11-unix/X$number ]; do number=$((number + 1)); done
  export DISPLAY=:$number
  work=$(mktemp -d)
  xvfb_pid=
  window_pid=
  trap xvfb_screen_end EXIT
  Xvfb "$DISPLAY" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$number ] && break; sleep 0.05; done
}

xvfb_screen_end() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
