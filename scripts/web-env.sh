#!/usr/bin/env bash
# The web build's environment: its Debian packages, Debian's emscripten with a writable
# config and cache of its own, and the cache folder of the libraries scripts/web-deps
# builds. Sourced by scripts/web-deps, ./play --web and the web tests.

# emscripten and its clang; dpkg-dev and tcl make the libraries' sources (apt-get source,
# SQLite's amalgamation); chromium runs the browser test.
ck_web_packages=(emscripten dpkg-dev tcl chromium)

# Outside the repository so every work tree and every clean checkout reuses one build.
ck_web_root="${CK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/crossbow-keep-web}"

# Debian's emscripten ships a frozen cache; the libraries need one it may add to.
ck_web_env() {
  local em_version
  em_version=$(dpkg-query -W -f='${Version}' emscripten)
  local em_dir="$ck_web_root/emscripten-$em_version"
  if [ ! -f "$em_dir/ready" ]; then
    rm -rf "$em_dir"
    mkdir -p "$em_dir"
    sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$em_dir/config"
    cp -a /usr/share/emscripten/cache "$em_dir/cache"
    touch "$em_dir/ready"
  fi
  export EM_CONFIG="$em_dir/config" EM_CACHE="$em_dir/cache"
  export NODE_PATH=/usr/share/nodejs  # Debian's acorn, which emscripten's tools need
}

# The libraries' Debian source packages.
ck_web_sources=(libsdl2 libsdl2-ttf libsdl2-mixer freetype bullet sqlite3)

# Prints the folder the libraries of the current source versions go to.
ck_web_prefix() {
  local key="" name version
  key="em-$(dpkg-query -W -f='${Version}' emscripten)"
  for name in "${ck_web_sources[@]}"; do
    version=$(apt-cache showsrc --only-source "$name" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
    [ -n "$version" ] || { echo "web: no source package $name (is the deb-src entry there?)" >&2; return 1; }
    key+="_${name}-${version}"
  done
  echo "$ck_web_root/libs/$(echo "$key" | tr ':~+' '...')"
}
