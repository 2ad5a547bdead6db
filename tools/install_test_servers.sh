#!/usr/bin/env bash
# Installs tests/servers and its pinned packages under build/servers, where the tests of every preset look for them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

target=build/servers
mkdir -p $target
cp -r tests/servers/. $target
cmp -s $target/package-lock.json $target/node_modules/.installed && exit
npm ci --prefix $target --ignore-scripts --no-audit --no-fund --loglevel=error >&2
cp $target/package-lock.json $target/node_modules/.installed
