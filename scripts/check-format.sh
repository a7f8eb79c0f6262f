#!/usr/bin/env bash
# Every C++ file git tracks must already be as clang-format writes it with the repository's
# .clang-format: the check changes nothing and names each place that differs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
