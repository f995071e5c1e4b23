#!/usr/bin/env bash
# The page plays in a real browser: builds the web version, serves its page on a free
# local port and drives it in Debian's chromium through playwright-core
# (tests/web/browser_test.mjs). Where chromium, npm or the web build cannot be had, the
# test is skipped (exit 77) with the reason; CK_WEB_TESTS=0 skips it outright.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
[ "${CK_WEB_TESTS:-1}" = 0 ] && skip "CK_WEB_TESTS=0"

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if ! modules=$(timeout 900 "$source_dir/scripts/web-browser-deps" 2>"$work/deps.log"); then
  tail -5 "$work/deps.log" >&2
  skip "no chromium or playwright-core (scripts/web-browser-deps; see above)"
fi
if ! timeout 1500 "$source_dir/scripts/web-build" >"$work/build.log" 2>&1; then
  tail -15 "$work/build.log" >&2
  skip "the web build could not be made (scripts/web-build; see above)"
fi

# A copy, so the test can put a rebuilt page in its place while the server runs.
cp -r "$source_dir/build/web/page" "$work/page"
"$source_dir/scripts/web-serve" "$work/page" --port 0 --bind 127.0.0.1 \
  >"$work/serve.out" 2>"$work/serve.log" &
server=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^serving .* on port \([0-9]*\)$/\1/p' "$work/serve.out")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  cat "$work/serve.log" >&2
  echo "the page server did not start" >&2
  exit 1
fi

out="${CK_WEB_TEST_OUT:-$work}"  # where the screenshot goes (kept when set)
mkdir -p "$out"
NODE_PATH="$modules" timeout 900 node "$source_dir/tests/web/browser_test.mjs" "http://127.0.0.1:$port/" "$out" \
  "$work/page" "$source_dir/scripts/web-page"
