#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests as a packager does (the Release build
# type) with every warning an error and runs every test; then builds and runs the whole suite
# again with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), failing on any
# report; last the soak test (tests/soak/): 10.5 minutes of random play of the real program.
# ZIBO_SOAK_MINUTES=0 ./test.sh leaves the soak out, another number sets its length.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
started=$SECONDS

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIBO_WERROR=ON
cmake --build build
# The in-process tests two at a time; the X11 tests each run alone (they measure and time the
# real program).
ctest --test-dir build --output-on-failure -j2

# The sanitizers' reports go to files, one per process: any file there fails the run, even
# from a process whose exit status nobody checks. LeakSanitizer ignores only the third-party
# leaks listed (and explained) in tests/sanitizers/lsan.supp.
logs=$PWD/build-asan/sanitizer-reports
sanitized() {
  ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:log_path=$logs/asan${ASAN_EXTRA:-}" \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:log_path=$logs/ubsan" \
    "$@"
}
rm -rf "$logs"
mkdir -p "$logs"
# The benchmark is not built. Some X11 tests run the same program code as others and are left
# out here, where they would only add minutes: the languages' test (the same code with other
# words), the test of what Orca speaks (the accessibility test's game with a screen reader's
# minute on top), the tests on other compositors and scaled screens (the same painting,
# under sway, mutter and scaled X screens, whose start takes most of their time), and the
# window managers' finish (two minutes of the resizes, maximises and boxes that the window,
# boxes and steady tests put the program through here too).
# The checks beside busy processes go round once, idle, here: their repeats (in the Release
# pass) would take minutes more under the sanitizers.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBO_WERROR=ON \
  -DZIBO_SANITIZE=ON -DZIBO_TOOLS=OFF -DZIBO_BUSY_REPEATS=0
status=0
sanitized cmake --build build-asan || status=$?
if [ $status -eq 0 ]; then
  sanitized ctest --test-dir build-asan --output-on-failure -E "x11|install" || status=$?
  # The real program: every memory error fails it, but not what is left allocated at its end.
  # There Qt's session-bus objects are now and then still held by its bus thread, and Qt's
  # libraries keep no frame pointers, so such a report cannot be told from a leak of ours (full
  # stack unwinding would tell, but slows the program past what its tests wait for). The
  # in-process tests above check the game's and the platform's own code for leaks.
  ASAN_EXTRA=":detect_leaks=0" sanitized ctest --test-dir build-asan \
    --output-on-failure -R "x11|install" -E "x11_test_(languages|spoken|compositors|screens|finish)$" || status=$?
fi
if [ -n "$(ls -A "$logs")" ]; then
  echo "Sanitizer reports:"
  for report in "$logs"/*; do
    echo "=== $report"
    cat "$report"
  done
  status=1
fi
if [ $status -ne 0 ]; then
  echo "The sanitizer build or its tests failed."
  exit $status
fi

echo "test.sh: both builds and their tests took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"

minutes=${ZIBO_SOAK_MINUTES:-10.5}
if [ "$minutes" != "0" ]; then
  python3 tests/soak/soak.py "$PWD/build/bin/zibo" --minutes "$minutes"
fi
echo "test.sh: everything passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
