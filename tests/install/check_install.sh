#!/usr/bin/env bash
# check_install.sh BUILD_DIR SOURCE_DIR [CMAKE_ARGS...]: installs the build into a temporary
# prefix, builds an outside host against the exported package (configured with CMAKE_ARGS) and
# runs it.
set -euo pipefail
build="$1" src="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$src/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "$@" >/dev/null
cmake --build "$work/consumer" >/dev/null
out="$(LD_LIBRARY_PATH="$work/prefix/lib" "$work/consumer/kelu-consumer")"
version="$(sed -n 's/^#define KELU_VERSION_STRING "\(.*\)"$/\1/p' "$work/prefix/include/kelu/Version.h")"
expected="kelu $version
directory ok
assessments ok
assessment ok
prescriptions ok
workout ok
minis ok
movement-health-dashboard ok
relief ok
service error seen
report 0 0 0 0 0
{\"assessmentsStarted\":0,\"assessmentsSubmitted\":0,\"exercisesViewed\":0,\"workoutsStarted\":0,\"workoutsCompleted\":0}"
[ "$out" = "$expected" ] || { echo "unexpected output:"; echo "$out"; exit 1; }
