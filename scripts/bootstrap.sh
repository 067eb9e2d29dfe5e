#!/usr/bin/env bash
# The first command on a bare Debian 12 machine, which has no make yet:
# installs make, then hands over to it with the same arguments, so
# `scripts/bootstrap.sh test` is `make test`. Each target installs the rest.
#   scripts/bootstrap.sh [TARGET...] [NAME=VALUE...]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v make >/dev/null || ./scripts/install-deps.sh make
exec make "$@"
