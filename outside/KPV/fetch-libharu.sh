#!/bin/sh
# Fetches libharu's source from Debian's source package into the build folder
# (nothing of it is kept in the repository). Needs the deb-src entry that
# tools/setup adds. Usage: fetch-libharu.sh <folder>
set -eu
dest=$1
mkdir -p "$dest"
cd "$dest"
if ! ls libharu_*.orig.tar.* >/dev/null 2>&1; then
  # only the .orig tarball is needed; a missing Debian patch archive does not matter
  apt-get source --download-only libharu >fetch.log 2>&1 || true
fi
tarball=$(ls libharu_*.orig.tar.* 2>/dev/null | head -n 1)
if [ -z "$tarball" ]; then
  echo "fetch-libharu: the libharu source package could not be downloaded (see $dest/fetch.log; tools/setup adds the deb-src entry)" >&2
  exit 1
fi
rm -rf src
mkdir src
tar -xf "$tarball" -C src --strip-components=1
