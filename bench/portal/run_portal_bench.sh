#!/usr/bin/env bash
# Benchmarks of corvantes-portal on loopback:
#   1. list routes under wrk            (goal: >= 5000 requests/s each, no errors)
#   2. a 1 GiB download, portal vs. python3 -m http.server, both read by curl (goal: >= 0.8x)
#   3. peak resident memory of the portal while it takes a 1 GiB upload      (goal: < 100 MiB)
# Usage: run_portal_bench.sh [path/to/corvantes-portal]
# Everything runs on 127.0.0.1 inside a temporary folder that is removed at the end.
set -euo pipefail

portal=${1:-/work/build-portal/bin/corvantes-portal}
wrk_seconds=${WRK_SECONDS:-10}
download_rounds=${DOWNLOAD_ROUNDS:-3}
work=$(mktemp -d)
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the portal on a free port with the given arguments; sets $port and $portal_pid.
start_portal() {
  "$portal" --port 0 --data-dir "$work/data" "$@" >"$work/listening" 2>/dev/null &
  portal_pid=$!
  pids+=("$portal_pid")
  for _ in $(seq 1 600); do
    grep -q '^listening on' "$work/listening" 2>/dev/null && break
    sleep 0.2
  done
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/listening")
  [[ -n $port ]] || { echo "portal did not start" >&2; exit 1; }
}

token_for() {
  curl -sf -F "username=$1" -F "password=$2" "http://127.0.0.1:$port/login/corvantes" |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["token"])'
}

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%F)"
start_portal --seed-demo
user_token=$(token_for compras@delnorte.mx Norte2026)
admin_token=$(token_for admin@corvantes.mx Admin2026)

echo "== list routes (wrk -t2 -c8 -d${wrk_seconds}s)"
for route in corvantes/get_fichas/CV-100 "corvantes/get_flyers?limit=10&offset=10" \
             corvantes/get_facturas/DNO150320KT7/todos corvantes/get_imagenes/LX-350; do
  result=$(wrk -t2 -c8 -d"${wrk_seconds}s" -H "Authorization: Bearer $user_token" \
           "http://127.0.0.1:$port/$route")
  rate=$(awk '/Requests\/sec/ {print $2}' <<<"$result")
  errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$result")
  printf '%-45s %10s req/s  errors: %s\n' "$route" "$rate" "${errors:-none}"
done

echo "== 1 GiB download (curl, best of $download_rounds)"
big="$work/data/fichas/grande.pdf"
head -c $((1 << 30)) /dev/urandom >"$big"
(cd "$work/data/fichas" && exec python3 -m http.server 0 --bind 127.0.0.1 >"$work/static.log" 2>&1) &
pids+=("$!")
for _ in $(seq 1 100); do
  static_port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/static.log" | head -1)
  [[ -n $static_port ]] && break
  sleep 0.1
done
best_portal=0
best_static=0
for _ in $(seq 1 "$download_rounds"); do
  speed=$(curl -sf -o /dev/null -w '%{speed_download}' -H "Authorization: Bearer $user_token" \
          "http://127.0.0.1:$port/corvantes/get_ficha/grande.pdf")
  best_portal=$(python3 -c "print(max($best_portal, $speed))")
  speed=$(curl -sf -o /dev/null -w '%{speed_download}' "http://127.0.0.1:$static_port/grande.pdf")
  best_static=$(python3 -c "print(max($best_static, $speed))")
done
python3 -c "
p, s = $best_portal / 2**20, $best_static / 2**20
print(f'portal {p:8.0f} MiB/s   python http.server {s:8.0f} MiB/s   ratio {p / s:.2f}')"
rm -f "$big"

echo "== peak memory during a 1 GiB upload"
kill "$portal_pid"
wait "$portal_pid" 2>/dev/null || true
# A bundle of one small sheet and 1 GiB of padding of a type the portal leaves packed.
python3 - "$work/grande.zip" "$work/data/fichas/CV-220_ficha_tecnica.pdf" <<'PY'
import sys, zipfile
target, sheet = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_STORED, allowZip64=True) as bundle:
    bundle.write(sheet, "BENCH-1_ficha.pdf")
    chunk = bytes(range(256)) * 4096
    with bundle.open("relleno.dat", "w", force_zip64=True) as padding:
        for _ in range((1 << 30) // len(chunk)):
            padding.write(chunk)
PY
# A fresh process, so its peak is the upload's and not the seeding's; the token is still valid.
start_portal
status=$(curl -s -o "$work/upload.json" -w '%{http_code}' -H "Authorization: Bearer $admin_token" \
         -F "files=@$work/grande.zip;type=application/octet-stream" "http://127.0.0.1:$port/corvantes/upload-zip")
peak_kib=$(awk '/VmHWM/ {print $2}' "/proc/$portal_pid/status")
echo "upload status $status ($(head -c 200 "$work/upload.json")), zip $(($(stat -c %s "$work/grande.zip") >> 20)) MiB"
echo "peak resident memory: $((peak_kib / 1024)) MiB"
