#!/usr/bin/env bash
# Builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --for optimised  # no cross compilers, fuzzers or packaging tools
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orvanta
exec build/qt/shell/orvanta
