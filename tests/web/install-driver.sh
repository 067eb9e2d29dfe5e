#!/usr/bin/env bash
# Installs the browser driver pinned in tests/web into DIR with npm ci, from
# the lockfile alone. Once installed for the lockfile it stands in DIR, it
# is not installed again: later runs need no network.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$1
mkdir -p "$dir"
if [[ -d $dir/node_modules/puppeteer-core ]] && cmp -s "$here/package-lock.json" "$dir/package-lock.json"; then
    echo "the driver is installed in $dir"
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$dir/"
cd "$dir"
npm ci --prefer-offline --no-audit --no-fund --loglevel=error
node -e "const p = require('puppeteer-core/package.json'); console.log('puppeteer-core', p.version)"
