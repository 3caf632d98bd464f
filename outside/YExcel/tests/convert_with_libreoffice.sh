#!/usr/bin/env bash
# Converts workbooks with LibreOffice Calc, every sheet to a UTF-8 CSV file in <out>:
#   convert_with_libreoffice.sh <out> file.xls...
# Exit 77 when LibreOffice Calc is not installed, 1 when a workbook could not be converted.
set -u
out=$(realpath -m "${1:?output folder}"); shift  # LibreOffice needs an absolute profile folder
lo=$(command -v soffice || command -v libreoffice || true)
if [ -z "$lo" ] || ! ls /usr/lib/libreoffice/program/libsc*lo.so >/dev/null 2>&1; then
  echo "LibreOffice Calc is not installed: the conversion is skipped"
  exit 77
fi
rm -rf "$out" && mkdir -p "$out/home"
# 44 comma, 34 quote, 76 UTF-8, sheet -1: every sheet to <name>-<sheet>.csv
HOME="$out/home" timeout 240 "$lo" --headless \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' \
  --outdir "$out" "$@" >"$out/lo.log" 2>&1 || { cat "$out/lo.log"; echo "FAIL: LibreOffice ended with an error"; exit 1; }
fail=0
for f in "$@"; do
  n=$(basename "$f" .xls)
  ls "$out/$n"-*.csv >/dev/null 2>&1 || { echo "FAIL: LibreOffice could not convert $f"; fail=1; }
  # A file Calc does not recognise as a workbook is imported as text into one sheet named
  # after the file (the workbooks checked here have no such sheet).
  [ -e "$out/$n-$n.csv" ] && { echo "FAIL: LibreOffice did not read $f as a workbook"; fail=1; }
done
grep -i "error" "$out/lo.log" && { echo "FAIL: LibreOffice reported an error (see $out/lo.log)"; fail=1; }
exit $fail
