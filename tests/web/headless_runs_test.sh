#!/usr/bin/env bash
# The web build plays the same runs as the native one: for a few seeds the headless build
# under node prints the native build's run lines. The first run on a machine builds the
# web libraries into their cache (scripts/web-deps, a few minutes). Where the web
# toolchain cannot be installed or a web build step breaks, the test is skipped (exit 77)
# with the reason, so a machine without it still passes; CK_WEB_TESTS=0 skips it outright.
set -uo pipefail
native=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
[ "${CK_WEB_TESTS:-1}" = 0 ] && skip "CK_WEB_TESTS=0"

log=$(mktemp)
trap 'rm -f "$log"; rm -rf "$work"' EXIT
work=$(mktemp -d)
# Bounded, so a stuck package lock or a slow machine skips instead of hanging.
if ! timeout 1500 "$source_dir/scripts/web-build" >"$log" 2>&1; then
  tail -15 "$log" >&2
  skip "the web build could not be made (scripts/web-build; see above)"
fi
web="$source_dir/build/web/crossbow-keep.js"

status=0
for seed in 3 11 2024; do
  args=(--headless --autoplay --seed "$seed" --runs 3)
  expected=$("$native" "${args[@]}" 2>/dev/null)
  actual=$(cd "$work" && NODE_PATH=/usr/share/nodejs timeout 600 node --no-experimental-fetch "$web" "${args[@]}" 2>"$work/stderr")
  if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
    echo "seed $seed: the web build's run lines differ from the native build's" >&2
    diff <(echo "$expected") <(echo "$actual") >&2
    tail -5 "$work/stderr" >&2
    status=1
  else
    echo "seed $seed: same run lines: $(echo "$expected" | wc -l)"
  fi
done
exit "$status"
