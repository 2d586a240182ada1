#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL cluster for the server tests:
#   pg-cluster.sh start DIR   cluster in DIR/data, Unix socket in DIR/socket, no TCP
#   pg-cluster.sh stop DIR    stops it and removes DIR
# PostgreSQL refuses to run as root, so under root the cluster belongs to
# the unprivileged user "nobody". Connect with host=DIR/socket user=floe.
set -euo pipefail
action=${1:?start or stop}
dir=${2:?directory}
case "$dir" in
  /|/tmp|/tmp/) echo "pg-cluster: refusing directory $dir" >&2; exit 1 ;;
esac

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "pg-cluster: PostgreSQL server binaries not found (install the postgresql package)" >&2
  exit 1
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then as_owner=(runuser -u nobody --); fi

case "$action" in
start)
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" stop -m immediate >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  mkdir -p "$dir/data" "$dir/socket"
  chmod 755 "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown nobody "$dir/data" "$dir/socket" "$dir"; fi
  "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -U floe --auth=trust -E UTF8 --locale=C >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses='' -k $dir/socket -c max_connections=500 -c shared_buffers=256MB -c fsync=on" start \
    >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  echo "pg-cluster: running, socket in $dir/socket"
  ;;
stop)
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" stop -m fast -w >/dev/null
  fi
  rm -rf "$dir"
  ;;
*)
  echo "pg-cluster: unknown action $action" >&2
  exit 1
  ;;
esac
