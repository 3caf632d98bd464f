#!/usr/bin/env bash
# Opens the workbooks that kalmerocommon_gridextra_tests exported with xlrd (cell by cell)
# and LibreOffice Calc (every sheet converted).
set -u
dir=${1:?folder with the exported workbooks}
here=$(cd "$(dirname "$0")" && pwd)
convert=$here/../../../outside/YExcel/tests/convert_with_libreoffice.sh
fail=0
/usr/bin/python3 "$here/gridextra_check.py" "$dir" || fail=1
bash "$convert" "$dir/lo" "$dir/units.xls" "$dir/plain.xls" "$dir/empty.xls" "$dir/legenda.xls"
rc=$?
[ $rc = 77 ] && { [ $fail = 0 ] && exit 77; exit 1; }
[ $rc = 0 ] || fail=1
if [ $rc = 0 ]; then
  grep -qF "Abcdefghij,1.5,3,Ano,2.5" "$dir/lo/units-Přehled.csv" || { echo "FAIL: LibreOffice reads other values"; fail=1; }
  grep -qF "Délka,mm,Délka úseku" "$dir/lo/units-Legenda.csv" || { echo "FAIL: LibreOffice reads another legend"; fail=1; }
  [ -e "$dir/lo/plain-List1.csv" ] || { echo "FAIL: LibreOffice finds no sheet List1"; fail=1; }
  [ $fail = 0 ] && echo "LibreOffice converted every export"
fi
exit $fail
