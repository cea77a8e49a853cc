#!/usr/bin/env bash
# Builds Skavio with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and runs the
# whole test suite there. The first report of either sanitizer ends the test that caused it.
#   tests/sanitizer.sh            build and run all tests
#   tests/sanitizer.sh -R Muster  only the tests whose names match (passed on to ctest)
#   SKAVIO_SAN_PROGRAMME="test_basis test_xfoil" tests/sanitizer.sh
#                                 only these test programs (and the command-line programs they call)
set -euo pipefail
cd "$(dirname "$0")/.."

# -O1 with line tables only: quick to build, still readable stack traces.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DSKAVIO_SANITIZE=ON -DSKAVIO_WITH_BENCH=OFF >/dev/null
programme=()
if [ -n "${SKAVIO_SAN_PROGRAMME:-}" ]; then
  read -r -a programme <<<"$SKAVIO_SAN_PROGRAMME"
  nice -n 5 cmake --build build-sanitize -j2 --target "${programme[@]}" skavio_data skavio-cli skavio-cli-grafik
else
  nice -n 5 cmake --build build-sanitize -j2
fi

cd build-sanitize
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# Leaks inside the system's font and graphics libraries are theirs, not ours.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The OpenGL program runs under a virtual X server, where two findings lie in system libraries:
# libxkbcommon hands strndup a buffer without a terminating zero (legal, but strict string checks
# flag it), and Mesa unloads its driver before the leak check can name the module that owns its
# blocks. Everything else is checked there as anywhere.
GL_ASAN_OPTIONS="abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=1"

gl=1
label=""
if [ ${#programme[@]} -gt 0 ]; then
  gl=0
  andere=()
  for p in "${programme[@]}"; do
    if [ "$p" = test_gl ]; then gl=1; else andere+=("$p"); fi
  done
  [ ${#andere[@]} -gt 0 ] && label=$(IFS='|'; echo "^(${andere[*]})\$")
fi
status=0
if [ ${#programme[@]} -eq 0 ]; then
  ctest --output-on-failure -j2 -LE '^test_gl$' "$@" || status=1
elif [ -n "$label" ]; then
  ctest --output-on-failure -j2 -L "$label" "$@" || status=1
fi
if [ "$gl" = 1 ]; then
  ASAN_OPTIONS="$GL_ASAN_OPTIONS" ctest --output-on-failure -L '^test_gl$' "$@" || status=1
fi
exit $status
