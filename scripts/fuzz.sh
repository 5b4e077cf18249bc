#!/usr/bin/env bash
# Runs one fuzzer of fuzz/ for a while under AFL++:  scripts/fuzz.sh NAME MINUTES
#
# NAME is a harness: layout_document, ui_script, number_text, gbk_text, map_frame_texts or
# north_arrow_drawing. The first run starts from the seed corpus fuzz/corpus/NAME; a later run goes
# on from where the last one stopped. Findings are in build/fuzz/findings/NAME/default/crashes and
# hangs; copy a crash input that is mended into fuzz/regressions/NAME, where the test suite replays
# it. At the end the script prints the CPU time of the run and of all runs of NAME so far (kept in
# build/fuzz/findings/NAME/cpu_seconds) and the fuzzer's counts.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh NAME MINUTES" >&2
  exit 2
fi
name=$1 minutes=$2
if [ ! -d "fuzz/corpus/$name" ]; then
  echo "fuzz.sh: no harness $name (see fuzz/CMakeLists.txt)" >&2
  exit 2
fi

bash scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build --preset fuzz -j "$jobs" --target "fuzz-$name"

findings=build/fuzz/findings/$name
mkdir -p build/fuzz/findings
input=fuzz/corpus/$name
[ -d "$findings/default/queue" ] && input=-  # go on with the last run's queue
dictionary=()
[ -f "fuzz/dictionaries/$name.dict" ] && dictionary=(-x "fuzz/dictionaries/$name.dict")

# The sanitizers abort on a finding, so AFL++ sees it as a crash; leaks are the test suite's.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
[ -t 1 ] || export AFL_NO_UI=1
# CPU seconds of a process tree: each process's own time and that of the children it has reaped
# (the fuzzed runs a fork server has waited for), from /proc.
tree_cpu() {
  local pid=$1 ticks=0 child
  if [ -r "/proc/$pid/stat" ]; then
    ticks=$(awk '{sub(/^.*\) /, ""); print $12 + $13 + $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
  fi
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do
    ticks=$((ticks + $(tree_cpu "$child")))
  done
  echo "$ticks"
}

afl-fuzz -i "$input" -o "$findings" -V $((minutes * 60)) -t 2000 -c 0 "${dictionary[@]}" \
  -- "build/fuzz/bin/fuzz-$name" &
fuzzer=$!
cpu=0
while kill -0 "$fuzzer" 2>/dev/null; do
  now=$(tree_cpu "$fuzzer")
  [ "$now" -gt "$cpu" ] && cpu=$now
  sleep 10
done
wait "$fuzzer" || true
hz=$(getconf CLK_TCK)
before=$(cat "$findings/cpu_seconds" 2>/dev/null || echo 0)
echo $((before + cpu / hz)) > "$findings/cpu_seconds"
echo "fuzz.sh: $name used $((cpu / hz)) s of CPU in this run, $((before + cpu / hz)) s in all its runs"
stats=$findings/default/fuzzer_stats
[ -f "$stats" ] && grep -E '^(run_time|execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|bitmap_cvg) ' "$stats"
