#!/usr/bin/env bash
# check_install.sh BUILD_DIR SOURCE_DIR [CMAKE_ARGS...]: installs the build into a temporary
# prefix, builds an outside host against the exported package (configured with CMAKE_ARGS) and
# runs it; then copies the prefix elsewhere and runs the installed tools from the copy with the
# source and build trees out of reach.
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


# No path into the source tree's content or themes is kept in what was installed.
root="$(cd "$src/../.." && pwd)"
build="$(cd "$build" && pwd)"
if grep -rlF -e "$root/apps/kelu-sandbox/content" -e "$root/apps/kelu-host/themes" "$work/prefix"; then
    echo "the files above name the source tree"
    exit 1
fi
cp -a "$work/prefix" "$work/moved"
rm -rf "$work/prefix"
cp "$src/run_moved.sh" "$work/run_moved.sh"
# The sanitizer build names its leak suppressions in the source tree, which is hidden below.
if [[ "${LSAN_OPTIONS:-}" =~ (^|:)suppressions=([^:]*) ]]; then
    supp="${BASH_REMATCH[2]}"
    cp "$supp" "$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS/"$supp"/"$work/lsan.supp"}"
fi
# In a mount namespace of its own, empty folders over the build tree and then the source tree
# (the build tree may lie inside it). A machine that allows no such namespace (a container
# without the right to mount) runs the copy beside the trees: the check above already showed
# that nothing installed names them.
mkdir "$work/probe"
if unshare --map-root-user --mount sh -c 'mount -t tmpfs none "$1"' probe "$work/probe" \
    2>/dev/null; then
    unshare --map-root-user --mount bash -c \
        'mount -t tmpfs none "$2" && mount -t tmpfs none "$1" && exec "$3" "$4"' \
        hide "$root" "$build" "$work/run_moved.sh" "$work/moved"
else
    echo "note: no mount namespace here; the copied prefix runs with the source tree in place"
    "$work/run_moved.sh" "$work/moved"
fi
