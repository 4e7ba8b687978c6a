#!/usr/bin/env bash
# tools/install-packages --print: it runs and prints the packages, one a line,
# each a Debian package name, installing nothing; and CI installs through it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }

list=$("$root/tools/install-packages" --print) || fail "--print exited with $?"
[ -n "$list" ] || fail "--print printed nothing"
while read -r name; do
  [[ $name =~ ^[a-z0-9][a-z0-9.+-]+$ ]] || fail "not a package name: '$name'"
done <<<"$list"
grep -q '^ci_stage packages tools/install-packages$' "$root/.ci/run" || fail ".ci/run does not install through the script"
echo "ok: $(wc -l <<<"$list") packages"
