#!/usr/bin/env bash
# The package sources that set-up adds take the URIs of the machine's own Debian entries: deb822
# files and one-line lists, disabled entries and other suites left out, each URI once.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../apt-sources"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/sources.list.d"
passed=0 failed=0
check() { # name expected actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
  fi
}

# A deb822 file with a comment, the release and security entries, a disabled entry and a
# source-only entry; a one-line list with options and another suite.
cat > "$dir/sources.list.d/debian.sources" <<'SRC'
Types: deb
# a comment line inside the entry
URIs: http://mirror.example.invalid/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.invalid/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://disabled.example.invalid/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb-src
URIs: http://src-only.example.invalid/debian
Suites: bookworm
Components: main
SRC
cat > "$dir/sources.list" <<'SRC'
# deb http://commented.example.invalid/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://second.example.invalid/debian bookworm main
deb http://mirror.example.invalid/debian bookworm main contrib
deb http://other.example.invalid/debian trixie main
SRC
check "uris of deb822 files and one-line lists" \
  "http://mirror.example.invalid/debian http://second.example.invalid/debian" \
  "$(debian_source_uris "$dir" bookworm | tr '\n' ' ' | sed 's/ $//')"

# Two URIs in one entry stay together; a suite that only carries security gives nothing.
cat > "$dir/sources.list.d/debian.sources" <<'SRC'
Types: deb deb-src
URIs: http://a.example.invalid/debian http://b.example.invalid/debian
Suites: bookworm
Components: main
SRC
rm -f "$dir/sources.list"
check "two uris in one entry" "http://a.example.invalid/debian http://b.example.invalid/debian" \
  "$(debian_source_uris "$dir" bookworm | tr '\n' ' ' | sed 's/ $//')"
check "no entry of the release" "" "$(debian_source_uris "$dir" trixie)"

check "the written entry" "Types: deb-src
URIs: http://a.example.invalid/debian http://b.example.invalid/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
  "$(debian_source_entry deb-src "$(debian_source_uris "$dir" bookworm)" "bookworm bookworm-updates")"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
