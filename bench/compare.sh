#!/usr/bin/env bash
# Times whole runs of golf binaries side by side with `true`, and counts the
# instructions of each operation with callgrind (repeatable on a busy
# machine). Usage: bench/compare.sh GOLF [GOLF...]; needs python3, valgrind,
# perf (for the CPU of a round) and build/golf_make_club (cmake --build build
# --target golf_make_club).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
make_club="$root/build/golf_make_club"
work=$(mktemp -d)
# The program's own work: PDFs of the printouts (libharu) are timed apart.
export GOLF_PDF=off
trap 'rm -rf "$work"' EXIT

# club PLAYERS DAYS: a fresh copy of a generated club; prints its folder.
club() {
  local dir="$work/club-$1-$2"
  if [ ! -d "$dir.master" ]; then mkdir -p "$dir.master"; "$make_club" "$1" "$2" "$dir.master"; fi
  rm -rf "$dir"; cp -r "$dir.master" "$dir"; echo "$dir"
}

# instructions GOLF FOLDER INPUT: callgrind's count for one run.
instructions() {
  (cd "$2" && printf "$3" | valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" \
    2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}

# per GOLF PLAYERS DAYS INPUT UNITS: instructions of INPUT beyond a bare
# start and end, per unit.
per() {
  local base op
  base=$(instructions "$1" "$(club "$2" "$3")" '8\n')
  op=$(instructions "$1" "$(club "$2" "$3")" "$4")
  echo $(( (op - base) / $5 ))
}

round_input() {  # a posting day of N home rounds, each by the next member of a club of PLAYERS
  local s='1\n01/05/93\n' name i
  for i in $(seq 0 $(( $1 - 1 ))); do
    name=$(printf 'MEMBER %05d' $(( i % $2 )))
    s+="$name"'\nY\n6\n7\n4\n5\n8\n6\n3\n5\n7\n4\n5\n6\n5\n4\n5\n5\n4\n6\nY\n1\n'
  done
  echo "${s}END\n8\n"
}

# round_cpu GOLF PLAYERS DAYS: the CPU time (user and kernel, perf's
# task-clock) of one posted round on a club in memory (tmpfs, where a flush
# costs nothing), as (220 rounds - 20 rounds) / 200; the median of 11 pairs.
round_cpu() {
  command -v perf > /dev/null && [ -d /dev/shm ] || { echo "(needs perf and /dev/shm)"; return; }
  local few="$work/few" many="$work/many" shm i a b
  printf "$(round_input 20 "$2")" > "$few"
  printf "$(round_input 220 "$2")" > "$many"
  shm=$(mktemp -d /dev/shm/golf-round.XXXXXX)
  clock() {
    rm -rf "$shm/club" && cp -r "$(club "$2" "$3")" "$shm/club"
    (cd "$shm/club" && perf stat -x, -e task-clock "$1" < "$4" 2>&1 > /dev/null | cut -d, -f1)
  }
  for i in $(seq 11); do
    a=$(clock "$1" "$2" "$3" "$few"); b=$(clock "$1" "$2" "$3" "$many"); echo "$a $b"
  done | python3 -c '
import statistics, sys
rounds = [(float(b) - float(a)) / 200 * 1000 for a, b in (line.split() for line in sys.stdin)]
print(f"{statistics.median(rounds):.1f} us")'
  rm -rf "$shm"
}

for golf in "$@"; do
  golf=$(realpath "$golf")
  echo "== $golf"
  for size in "499 40" "5000 1" "32766 1"; do
    set -- $size
    dir=$(club "$1" "$2")
    printf '8\n' > "$work/eight"
    python3 - "$golf" "$dir" "$work/eight" "$1" <<'PY'
import os, statistics, sys, time
golf, folder, answers, players = sys.argv[1:]
os.chdir(folder)
true = "/bin/true"
def once(program):
    keys = os.open(answers, os.O_RDONLY)
    screen = os.open("/dev/null", os.O_WRONLY)
    start = time.perf_counter()
    pid = os.posix_spawn(program, [program], os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, keys, 0),
                                       (os.POSIX_SPAWN_DUP2, screen, 1)])
    os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(keys); os.close(screen)
    return elapsed
for _ in range(20): once(true); once(golf)
# Paired runs, one of each in turn, so both see the same machine.
pairs = [(once(true), once(golf)) for _ in range(300)]
t = statistics.median(p[0] for p in pairs); g = statistics.median(p[1] for p in pairs)
print(f"start-up and end, {players} players: {g/t:.2f} x true ({g*1e3:.2f} ms against {t*1e3:.2f} ms)")
PY
  done
  for size in "499 40" "60 40" "5000 1" "32766 0"; do
    set -- $size
    # The difference between 40 and 20 rounds: one-time costs (reading the
    # files) cancel out. The club of 32,766 players has no season yet: a day
    # of theirs fills the history file.
    r20=$(instructions "$golf" "$(club "$1" "$2")" "$(round_input 20 "$1")")
    r40=$(instructions "$golf" "$(club "$1" "$2")" "$(round_input 40 "$1")")
    echo "instructions per posted home round, $1 players: $(( (r40 - r20) / 20 ))"
  done
  echo "CPU per posted home round, no flush, 499 players: $(round_cpu "$golf" 499 40)"
  echo "CPU per posted home round, no flush, 60 players: $(round_cpu "$golf" 60 40)"
  echo "CPU per posted home round, no flush, 32766 players: $(round_cpu "$golf" 32766 0)"
  for players in 499 2000 5000 32766; do
    echo "instructions per player, index rebuild (9), $players players: $(per "$golf" "$players" 1 '9\nN\n8\n' "$players")"
  done
  echo "instructions per player, report run (3), 499 players, 40 days: $(per "$golf" 499 40 '3\n8\n' 499)"
  echo "instructions per player and entry, season history (6), 32766 players: $(per "$golf" 32766 1 '6\n8\n' 65532)"
  echo "instructions per player and entry, season history (6), 499 players, 40 days: $(per "$golf" 499 40 '6\n8\n' 20459)"
done
