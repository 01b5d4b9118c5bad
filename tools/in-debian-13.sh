#!/usr/bin/env bash
# tools/in-debian-13.sh [COMMAND...]: tools/in-debian.sh trixie [COMMAND...], under its earlier
# name, with its earlier variables: ORVANTA_DEBIAN_13_ROOT (default /var/tmp/orvanta-debian-13)
# and ORVANTA_DEBIAN_13_KEEP_BUILDS.
set -euo pipefail
export ORVANTA_DEBIAN_ROOT=${ORVANTA_DEBIAN_13_ROOT:-/var/tmp/orvanta-debian-13}
export ORVANTA_DEBIAN_KEEP_BUILDS=${ORVANTA_DEBIAN_13_KEEP_BUILDS:-${ORVANTA_DEBIAN_KEEP_BUILDS:-}}
exec "$(dirname "$0")/in-debian.sh" trixie "$@"
