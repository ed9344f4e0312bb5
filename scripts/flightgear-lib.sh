# Starting and stopping FlightGear for the INS bridge; sourced by scripts/flightgear.sh and by the
# FlightGear tests, so that the processes it starts are the caller's children and are ended and
# reaped by process id.
#
#   fg_plan_start FGBRIDGE PLAN.PLN [NM]         prints the plan's first waypoint and the true
#                                                course to the second: "LAT LON COURSE"; with
#                                                NM, the point NM before it on that course
#   fg_start DIR LAT LON HEADING [--headless]   starts FlightGear (the aircraft flying at LAT LON,
#                                                heading HEADING true, engine running); sets
#                                                FG_PORT, FG_PID; --headless: its own Xvfb
#   fg_wait_flying FGBRIDGE SECONDS              waits until its aircraft flies
#   fg_start_flying DIR LAT LON HEADING FGBRIDGE SECONDS [--headless]
#                                                both, with one more start if FlightGear dies
#                                                before it answers
#   fg_stop                                      ends what fg_start started
#   fg_serve_restarts FLY_PID DIR FGBRIDGE MOST [--headless]
#                                                while the flight FLY_PID (`panelhost fly
#                                                --restart-dir DIR`) runs, ends each FlightGear
#                                                it reports stopped and starts another where the
#                                                aircraft was, MOST times at most
#
# What FlightGear flies, from the caller's environment, for every start and restart:
#   FG_AIRCRAFT     FlightGear's name of the aircraft (default c172p); the project's own, such as
#                   qorjet, are in panelhost/flightgear/aircraft
#   FG_ALTITUDE_FT  the altitude at the start (default 5000)
#   FG_VC_KT        the indicated airspeed at the start (default 100)
#   FG_WIND         DIR@KT, a wind from DIR degrees true at KT knots at every altitude; unset:
#                   FlightGear's own
#
# FlightGear's ports: FG_PORT its property server, FG_PORT+1 its HTTP server, FG_PORT+2 the UDP
# port to which it sends the bridge a line on every frame (the protocol file is written into
# DIR/data by `fgbridge protocol`). Its log: DIR/fgfs.log (and DIR/fg-home/fgfs.log).

fg_log() { echo "flightgear: $*" >&2; }

# What fg_start started, by process id; nothing yet.
FG_PID=${FG_PID:-} FG_DBUS_PID=${FG_DBUS_PID:-} FG_BUS_PID=${FG_BUS_PID:-}
FG_XVFB_PID=${FG_XVFB_PID:-}

# True while the process runs: one that has ended but is not yet reaped counts as ended.
fg_alive() {
  local state
  [ -n "$1" ] && state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
}

# Debian installs fgfs among the games, which a non-interactive shell may not have on its PATH.
FG_FGFS=${FG_FGFS:-$(command -v fgfs || echo /usr/games/fgfs)}
# The project's own aircraft.
FG_OWN_AIRCRAFT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../panelhost/flightgear/aircraft" && pwd)"

# The plan's first waypoint and the initial true course from it to the second: "LAT LON COURSE",
# as panelhost reads the plan; or the point NM before it. Says why and fails when the plan
# cannot be flown.
fg_plan_start() {
  "$1" start "$2" ${3:+--before "$3"}
}

# True when a local TCP or UDP socket uses PORT.
fg_port_in_use() {
  local hex
  hex=$(printf ':%04X ' "$1")
  cat /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6 2>/dev/null |
    awk '{print $2 " "}' | grep -q -- "$hex"
}

# A port whose two neighbours above are free too, picked at random so that sessions side by
# side rarely meet.
fg_free_port() {
  local port tries
  for tries in $(seq 50); do
    port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    if ! fg_port_in_use "$port" && ! fg_port_in_use $((port + 1)) &&
       ! fg_port_in_use $((port + 2)); then
      echo "$port"
      return 0
    fi
  done
  fg_log "no three free ports found"
  return 1
}

fg_start() {
  local dir=$1 lat=$2 lon=$3 heading=$4 headless=${5:-}
  FG_DIR=$dir
  FG_PID="" FG_DBUS_PID="" FG_BUS_PID="" FG_XVFB_PID=""
  mkdir -p "$dir"
  rm -rf "$dir/fg-home" "$dir/fgfs.pid" "$dir/display"
  mkdir -p "$dir/fg-home"

  local drawing=()
  if [ "$headless" = --headless ]; then
    # Nobody sees a headless FlightGear's picture, and drawing it is most of a frame's cost under
    # software OpenGL: on a two-core machine it drew 5 to 7 frames a second at 1x and one at 8x,
    # each frame then spanning 8 simulated seconds, and the 172 under its autopilot fell out of
    # the sky within two minutes in each of three flights. Drawing nothing, it makes 100 to 120
    # frames a second at 1x and 4 to 9 at 8x.
    local layer
    for layer in terrain models aircraft clouds; do
      drawing+=("--prop:bool:/sim/rendering/draw-mask/$layer=false")
    done
    # Xvfb picks a free display number itself and writes it to the descriptor given.
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$dir/display" \
      >"$dir/xvfb.log" 2>&1 &
    FG_XVFB_PID=$!
    local waited
    for waited in $(seq 100); do
      [ -s "$dir/display" ] && break
      if ! fg_alive "$FG_XVFB_PID"; then
        fg_log "Xvfb ended before it opened a display; see $dir/xvfb.log"
        FG_XVFB_PID=""
        return 1
      fi
      sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
      fg_log "Xvfb opened no display within 10 s; see $dir/xvfb.log"
      return 1
    fi
    FG_DISPLAY=":$(head -n1 "$dir/display")"
  elif [ -n "${DISPLAY:-}" ]; then
    FG_DISPLAY=$DISPLAY
  else
    fg_log "no DISPLAY to open FlightGear's window on: use --headless"
    return 1
  fi

  local flight=(--aircraft="${FG_AIRCRAFT:-c172p}" --altitude="${FG_ALTITUDE_FT:-5000}"
                --vc="${FG_VC_KT:-100}")
  # --wind holds aloft too in FlightGear's own weather: 80 kt read back at 35,000 ft.
  if [ -n "${FG_WIND:-}" ]; then flight+=(--wind="$FG_WIND"); fi

  FG_PORT=$(fg_free_port) || return 1
  # FlightGear stops at its start without a session bus, so it gets one of its own; the shell
  # between writes FlightGear's own process id before it becomes FlightGear.
  # Long flights at 8x: with FlightGear's default visibility and Mesa's software renderer on
  # its own threads, FlightGear stopped for good 36 and 76 simulated minutes into the sample
  # route, its log ending in the loading of scenery tiles. With 5 km of visibility, so fewer
  # tiles load at once, and the renderer in FlightGear's drawing thread, it flew the whole route
  # twice in four attempts and stopped the same way 76 to 77 minutes in on the other two: fewer
  # stops, not none, hence fg_serve_restarts.
  LP_NUM_THREADS=0 DISPLAY=$FG_DISPLAY FG_HOME="$dir/fg-home" dbus-run-session -- \
    sh -c 'echo $$ > "$0"; exec "$@"' "$dir/fgfs.pid" \
    "$FG_FGFS" "${flight[@]}" --fg-aircraft="$FG_OWN_AIRCRAFT" --in-air \
      --lat="$lat" --lon="$lon" --heading="$heading" \
      --disable-ai-traffic --prop:/sim/ai/enabled=false \
      --disable-sound --disable-terrasync --disable-real-weather-fetch \
      --geometry=320x240 --disable-splash-screen --visibility=5000 ${drawing[@]+"${drawing[@]}"} \
      --props=socket,bi,60,127.0.0.1,"$FG_PORT",tcp \
      --httpd=127.0.0.1:$((FG_PORT + 1)) \
      --generic=socket,out,60,127.0.0.1,$((FG_PORT + 2)),udp,qor-ins-bridge \
      --data="$dir/data" \
      >"$dir/fgfs.log" 2>&1 &
  FG_DBUS_PID=$!
  local waited
  for waited in $(seq 50); do
    [ -s "$dir/fgfs.pid" ] && break
    sleep 0.1
  done
  FG_PID=$(cat "$dir/fgfs.pid" 2>/dev/null || true)
  if [ -z "$FG_PID" ]; then
    fg_log "FlightGear did not start; see $dir/fgfs.log"
    return 1
  fi
  # The session bus dbus-run-session started before FlightGear, ended here should
  # dbus-run-session not end it.
  FG_BUS_PID=$(pgrep -P "$FG_DBUS_PID" -x dbus-daemon || true)
  fg_log "FlightGear (process $FG_PID) on display $FG_DISPLAY, property server on port $FG_PORT"
}

# Waits until FlightGear answers and its aircraft flies, SECONDS at most; says what it waited
# for when it gives up. Returns 3 when FlightGear ended before it answered.
fg_wait_flying() {
  local fgbridge=$1 seconds=$2 start=$SECONDS status=2 why="" answered=""
  while ((SECONDS - start < seconds)); do
    if ! fg_alive "$FG_PID"; then
      if [ -z "$answered" ]; then
        fg_log "FlightGear (process $FG_PID) ended before it answered; see $FG_DIR/fgfs.log"
        return 3
      fi
      fg_log "FlightGear (process $FG_PID) ended before its aircraft flew; see $FG_DIR/fgfs.log"
      return 1
    fi
    why=$("$fgbridge" ready "127.0.0.1:$FG_PORT") && status=0 || status=$?
    if [ "$status" -eq 0 ]; then
      fg_log "FlightGear's aircraft flies, $((SECONDS - start)) s after the wait began"
      return 0
    fi
    [ "$status" -eq 1 ] && answered=yes
    sleep 2
  done
  fg_log "gave up after ${seconds} s waiting for FlightGear on port $FG_PORT: $why"
  return 1
}

fg_start_flying() {
  local dir=$1 lat=$2 lon=$3 heading=$4 fgbridge=$5 seconds=$6 headless=${7:-} attempt status
  "$fgbridge" protocol "$dir/data" >/dev/null || return 1
  for attempt in 1 2; do
    fg_start "$dir" "$lat" "$lon" "$heading" "$headless" || return 1
    fg_wait_flying "$fgbridge" "$seconds" && return 0 || status=$?
    fg_stop
    if [ "$status" -ne 3 ] || [ "$attempt" -eq 2 ]; then
      return 1
    fi
    fg_log "starting FlightGear once more"
    cp "$dir/fgfs.log" "$dir/fgfs-first-start.log" 2>/dev/null || true
  done
  return 1
}

# A flight's FlightGear that stops mid-flight (seen at 8x on long routes: its frames stop while
# it loads scenery tiles, and do not come back) is replaced: the flight writes DIR/lost.txt,
# "LAT LON HEADING" where its aircraft was; the stopped FlightGear is ended, another is started
# there and, once it flies, its port is written to DIR/restarted.txt, where the flight waits for
# it. After MOST restarts, or when another does not fly, the answer says why none comes.
fg_serve_restarts() {
  local fly_pid=$1 dir=$2 fgbridge=$3 most=$4 headless=${5:-} restarts=0 lat lon heading answer
  mkdir -p "$dir"
  while fg_alive "$fly_pid"; do
    if [ ! -s "$dir/lost.txt" ]; then
      sleep 1
      continue
    fi
    read -r lat lon heading <"$dir/lost.txt" || true
    rm -f "$dir/lost.txt"
    if ((restarts >= most)); then
      answer="none: FlightGear stopped $((restarts + 1)) times; not starting another"
    else
      restarts=$((restarts + 1))
      fg_log "FlightGear (process $FG_PID) stopped during the flight; ending it and starting" \
        "another at $lat $lon heading $heading (restart $restarts of at most $most)"
      # A FlightGear that sent nothing for half a minute does not end when asked: made to at once.
      fg_end "$FG_PID" 1
      fg_stop
      # Kept after it has ended, so that what it wrote on its way out is in it.
      cp "$FG_DIR/fgfs.log" "$FG_DIR/fgfs-stopped-$restarts.log" 2>/dev/null || true
      if fg_start_flying "$FG_DIR" "$lat" "$lon" "$heading" "$fgbridge" 300 ${headless:+"$headless"}
      then
        answer="127.0.0.1:$FG_PORT"
      else
        answer="none: FlightGear did not fly again; see $FG_DIR/fgfs.log"
      fi
    fi
    echo "$answer" >"$dir/restarted.part"
    mv "$dir/restarted.part" "$dir/restarted.txt"
  done
}

# Ends a process by its id: asked first, then made to after TIMEOUT seconds.
fg_end() {
  local pid=$1 timeout=$2 waited
  fg_alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for waited in $(seq $((timeout * 10))); do
    fg_alive "$pid" || return 0
    sleep 0.1
  done
  fg_log "process $pid did not end within $timeout s; killing it"
  kill -KILL "$pid" 2>/dev/null || true
}

fg_stop() {
  local waited
  fg_end "$FG_PID" 20
  # dbus-run-session ends its bus and itself once FlightGear has ended; ended here if not.
  for waited in $(seq 100); do
    fg_alive "$FG_DBUS_PID" || break
    sleep 0.1
  done
  fg_end "$FG_BUS_PID" 5
  if [ -n "$FG_DBUS_PID" ]; then
    fg_end "$FG_DBUS_PID" 5
    wait "$FG_DBUS_PID" 2>/dev/null || true
  fi
  if [ -n "$FG_XVFB_PID" ]; then
    fg_end "$FG_XVFB_PID" 5
    wait "$FG_XVFB_PID" 2>/dev/null || true
  fi
  FG_PID="" FG_DBUS_PID="" FG_BUS_PID="" FG_XVFB_PID=""
}
