#!/usr/bin/env bash
# Lays the C++ sources out by .clang-format, with the one version of
# clang-format the tree is laid out with: clang-format 14, Debian 12's
# clang-format-14 (scripts/install-deps.sh installs it). Another version lays
# some lines out differently, so this script refuses to run with one.
#
#   scripts/format.sh --check [BASE]  lists the C++ files changed since BASE
#                                     (default: the merge base with main),
#                                     committed or not, whose layout differs;
#                                     exits 1 when there is one
#   scripts/format.sh --fix [BASE]    lays those files out in place
#   scripts/format.sh --all           lays out every C++ file git tracks
set -euo pipefail
cd "$(dirname "$0")/.."

pinned=14
formatter=
for candidate in clang-format-$pinned clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q "version $pinned\."; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "format.sh: clang-format $pinned is needed (Debian: apt-get install clang-format-$pinned)" >&2
  exit 2
fi

is_cxx() { grep -E '\.(h|hpp|c|cc|cpp|mm)$' || true; }

changed_files() {
  local base=${1:-}
  if [ -z "$base" ]; then
    base=$(git merge-base main HEAD)
  fi
  { git diff --name-only --diff-filter=d "$base"; git ls-files --others --exclude-standard; } | sort -u | is_cxx
}

mode=${1:-}
case "$mode" in
  --check)
    bad=0
    while IFS= read -r file; do
      [ -f "$file" ] || continue
      if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
        echo "$file"
        bad=1
      fi
    done < <(changed_files "${2:-}")
    exit $bad
    ;;
  --fix)
    changed_files "${2:-}" | while IFS= read -r file; do
      [ -f "$file" ] && "$formatter" --style=file -i "$file"
    done
    ;;
  --all)
    git ls-files | is_cxx | while IFS= read -r file; do
      "$formatter" --style=file -i "$file"
    done
    ;;
  *)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
