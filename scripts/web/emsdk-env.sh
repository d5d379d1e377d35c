# Sourced by the web build's scripts: Debian's emscripten as the tools expect it.
# Usage: . emsdk-env.sh CACHE_DIR
# emscripten's optimizer needs Debian's acorn module, which a node from elsewhere
# (nodesource's, say) does not look for in /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMSCRIPTEN=/usr/share/emscripten
# Qt's configure reads the SDK's layout from $EMSDK: a .emscripten naming the
# emscripten folder in it, and an emcc there. A small stand-in folder points at
# Debian's files.
export EMSDK=$1/emsdk-debian
if [ ! -x "$EMSDK/emscripten/emcc" ]; then
  rm -rf "$EMSDK"
  mkdir -p "$EMSDK/emscripten"
  for entry in /usr/share/emscripten/*; do ln -s "$entry" "$EMSDK/emscripten/"; done
  for tool in emcc em++ emar emranlib em-config; do ln -sf "/usr/bin/$tool" "$EMSDK/emscripten/$tool"; done
  echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$EMSDK/.emscripten"
fi
