#!/usr/bin/env bash
# Builds one of the fuzzers with clang in its own tree and runs it for a bounded time over its seed
# files. Exits 77 (a skipped test) where clang or its fuzzer runtime is missing.
#   fuzz/run-fuzz.sh <source folder> <build tree> [seconds] [target] [seed folder in fuzz/] [longest input]
set -euo pipefail
source_dir=$(cd "$1" && pwd)
tree=$2
seconds=${3:-20}
target=${4:-vantorel_reader_fuzz}
seeds=${5:-seeds}
# The import's documents need room for deep nesting and long lists.
max_len=${6:-8192}
mkdir -p "$tree"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "run-fuzz: clang++ not found; the fuzz run is skipped" >&2
  exit 77
fi
probe="$tree/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
if ! clang++ -fsanitize=fuzzer,address "$probe" -o "$tree/probe" >/dev/null 2>&1; then
  echo "run-fuzz: clang++ cannot link -fsanitize=fuzzer (libclang-rt-dev missing?); the fuzz run is skipped" >&2
  exit 77
fi

cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOREL_FUZZ=ON -DVANTOREL_SANITIZE=OFF -DVANTOREL_BUILD_UI=OFF -DVANTOREL_BUILD_TESTS=OFF \
  -DVANTOREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" --target "$target" -j 2

# The corpus grows from the seeds and is kept in the tree between runs; findings go beside it.
corpus="$tree/corpus-$target"
mkdir -p "$corpus" "$tree/findings-$target"
export VANTOREL_CONFIG_DIR="$tree/home/config" VANTOREL_DATA_DIR="$tree/home/data"
"$tree/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$tree/findings-$target/" "$corpus" "$source_dir/fuzz/$seeds"
