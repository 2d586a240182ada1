#!/usr/bin/env bash
# floe-server figures: requests per second and p50/p99 latency for game
# information, sign-in, run upload and a ranking page with seeded players,
# on SQLite and on PostgreSQL, driven by wrk over keep-alive connections;
# then Redis ZADD / ZREVRANGE / ZREVRANK on the same number of players as
# the reference for ranking operations. Everything runs on 127.0.0.1.
#
#   bench/server/run-bench.sh            (build first: scripts/build)
# Settings: FLOE_BUILD_DIR, FLOE_BENCH_PLAYERS (1000000), FLOE_BENCH_SECONDS (10),
#           FLOE_BENCH_THREADS (8), FLOE_BENCH_CONNECTIONS (64),
#           FLOE_BENCH_SQLITE_SYNC (FULL: durable at every commit; NORMAL: at checkpoints)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${FLOE_BUILD_DIR:-$top/build}
players=${FLOE_BENCH_PLAYERS:-1000000}
seconds=${FLOE_BENCH_SECONDS:-10}
threads=${FLOE_BENCH_THREADS:-8}
connections=${FLOE_BENCH_CONNECTIONS:-64}
sqlite_sync=${FLOE_BENCH_SQLITE_SYNC:-FULL}
server=$build/floe-server
data=$build/floe-bench-data
for tool in "$server" "$data"; do
  [ -x "$tool" ] || { echo "run-bench: $tool missing; build first" >&2; exit 1; }
done
for tool in wrk redis-server redis-benchmark redis-cli; do
  command -v "$tool" >/dev/null || { echo "run-bench: $tool missing; run scripts/setup" >&2; exit 1; }
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
work=$(mktemp -d /tmp/floe-bench.XXXXXX)
chmod 755 "$work" # the PostgreSQL cluster runs as an unprivileged user under root
server_pid=""
redis_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ -n "$redis_pid" ] && kill "$redis_pid" 2>/dev/null && wait "$redis_pid" 2>/dev/null || true
  [ -d "$work/pg" ] && "$top/tests/server/pg-cluster.sh" stop "$work/pg" || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local port
  for port in $(seq 21000 21999); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then echo "$port"; return; fi
  done
  return 1
}

printf 'BenchSigningKey1' >"$work/key"
chmod 600 "$work/key"
# A long level "10" so that uploaded runs of up to 99 columns and 19 crystals pass the checks.
mkdir -p "$work/levels"
awk 'BEGIN { printf "{\"up\":["; for (c = 0; c < 200; c++) { if (c) printf ",";
  if (c == 199) printf "[{\"id\":12}]"; else if (c % 3 == 1 && c > 2) printf "[{\"id\":2,\"height\":1},{\"id\":11,\"height\":5}]";
  else printf "[{\"id\":1}]" } printf "]}\n" }' >"$work/levels/10.json"

results=()
record() { results+=("$(printf '%-12s %-11s %12s %9s %9s %8s %12s' "$@")"); }

# CPU time (clock ticks) used so far by the server and, for PostgreSQL, by
# the cluster's processes: requests per CPU-second compare with figures
# quoted per CPU.
server_ticks() {
  local pids=("$server_pid") total=0 pid
  if [ -f "$work/pg/data/postmaster.pid" ]; then
    local postmaster
    postmaster=$(head -n 1 "$work/pg/data/postmaster.pid")
    pids+=("$postmaster" $(ps -o pid= --ppid "$postmaster"))
  fi
  for pid in "${pids[@]}"; do
    if [ -r "/proc/$pid/stat" ]; then
      total=$((total + $(awk '{ print $14 + $15 }' "/proc/$pid/stat")))
    fi
  done
  echo "$total"
}

run_wrk() { # backend kind path
  local backend=$1 kind=$2 path=$3 count=20000
  # Every upload body carries a new run; more requests than bodies would re-send runs.
  [ "$kind" = upload ] && count=150000
  "$data" bodies "$kind" "$count" "$players" "$work/key" "$work/$kind.bodies"
  local line before
  before=$(server_ticks)
  line=$(wrk -t "$threads" -c "$connections" -d "${seconds}s" --timeout 10s -s "$here/bodies.lua" \
    "http://127.0.0.1:$port" -- "$work/$kind.bodies" "$path" "$threads" | grep '^FLOE ')
  local rps p50 p99 failed
  rps=$(sed -E 's/.*rps=([0-9.]+).*/\1/' <<<"$line")
  p50=$(sed -E 's/.*p50=([0-9.]+).*/\1/' <<<"$line")
  p99=$(sed -E 's/.*p99=([0-9.]+).*/\1/' <<<"$line")
  failed=$(sed -E 's/.*failed=([0-9]+).*/\1/' <<<"$line")
  local sent cpu
  sent=$(sed -E 's/.*requests=([0-9]+).*/\1/' <<<"$line")
  cpu=$(awk -v t=$(( $(server_ticks) - before )) -v hz="$(getconf CLK_TCK)" -v n="$sent" \
    'BEGIN { printf "%.0f", (t > 0 ? n / (t / hz) : 0) }')
  record "$kind" "$backend" "$rps" "$p50" "$p99" "$failed" "$cpu"
  [ "$kind" = upload ] && [ "$sent" -gt "$count" ] && echo "  note: $sent uploads for $count bodies, some runs were re-sent" >&2
  true
  echo "  $kind: $line" >&2
}

bench_backend() { # backend url
  local backend=$1 url=$2
  echo "== $backend: seeding $players players" >&2
  local start=$SECONDS
  "$data" seed "$url" "$players"
  if [ "$backend" = postgresql ]; then
    # What autovacuum does in time: lets the ranking index be read without the table.
    psql -h "$work/pg/socket" -U floe -d floe -qc "VACUUM ANALYZE" >/dev/null
  fi
  echo "   seeded in $((SECONDS - start)) s" >&2
  rm -f "$work/port"
  "$server" --db "$url" --listen 127.0.0.1:0 --port-file "$work/port" --signing-key-file "$work/key" \
    --levels-dir "$work/levels" --threads $((connections * 2)) --db-pool 32 --sqlite-sync "$sqlite_sync" --no-request-log \
    2>"$work/$backend.log" &
  server_pid=$!
  for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
  port=$(cat "$work/port")
  run_wrk "$backend" gameinfo /api/service-gameInfo.api
  run_wrk "$backend" signin /api/sign-oauth.api
  run_wrk "$backend" upload /api/user-uploadDetail.api
  run_wrk "$backend" ranking /api/ranking-individual.api
  kill "$server_pid"; wait "$server_pid" || true
  server_pid=""
  # Whatever the server reported besides its start and stop (storage errors, conflicts).
  grep -v -e '"level":"info"' -e level_missing "$work/$backend.log" | head -n 20 >&2 || true
}

bench_backend sqlite "sqlite:$work/floe.sqlite"

"$top/tests/server/pg-cluster.sh" start "$work/pg" >&2
psql -h "$work/pg/socket" -U floe -d postgres -qc "CREATE DATABASE floe" >/dev/null
bench_backend postgresql "postgresql:///floe?host=$work/pg/socket&user=floe"
"$top/tests/server/pg-cluster.sh" stop "$work/pg" >&2

echo "== redis: $players players in one sorted set" >&2
redis_port=$(free_port)
redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no --daemonize no >"$work/redis.log" 2>&1 &
redis_pid=$!
for _ in $(seq 100); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.05; done
awk -v n="$players" 'BEGIN { srand(7); batch = 1000;
  for (first = 1; first <= n; first += batch) {
    last = first + batch - 1; if (last > n) last = n; count = last - first + 1;
    printf "*%d\r\n$4\r\nZADD\r\n$9\r\nfloe:rank\r\n", 2 + 2 * count;
    for (i = first; i <= last; i++) { s = int(exp(rand() * 13)) - 1; m = "player:" i;
      printf "$%d\r\n%d\r\n$%d\r\n%s\r\n", length(s ""), s, length(m), m } } }' |
  redis-cli -p "$redis_port" --pipe >/dev/null
redis_case() { # label command...
  local label=$1; shift
  local csv
  csv=$(redis-benchmark -p "$redis_port" -c "$connections" -n 400000 -r "$players" --threads 4 --csv "$@" | tail -n 1)
  IFS=, read -r _ rps _ _ p50 _ p99 _ <<<"$(tr -d '"' <<<"$csv")"
  record "$label" redis "$rps" "$p50" "$p99" "-" "-"
}
redis_case zadd ZADD floe:rank __rand_int__ player:__rand_int__
redis_case zrevrange ZREVRANGE floe:rank 0 19 WITHSCORES
redis_case zrevrank ZREVRANK floe:rank player:__rand_int__

echo
echo "floe-server, $players players, wrk -t$threads -c$connections ${seconds}s, $(nproc) CPUs (load generator on the same machine)"
echo "load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg); SQLite synchronous=$sqlite_sync"
printf '%-12s %-11s %12s %9s %9s %8s %12s\n' endpoint backend "requests/s" "p50 ms" "p99 ms" failed "req/CPU-s"
for line in "${results[@]}"; do echo "$line"; done
