#!/usr/bin/env bash
# Opens the workbooks that yexcel_tests wrote with the readers a user's other programs
# would use: xlrd (cell by cell) and LibreOffice Calc (a conversion of every sheet).
set -u
dir=${1:?folder with the workbooks}
here=$(cd "$(dirname "$0")" && pwd)
fail=0
/usr/bin/python3 "$here/check_workbooks.py" "$dir" || fail=1
bash "$here/convert_with_libreoffice.sh" "$dir/lo" "$dir/basic.xls" "$dir/empty.xls" "$dir/strings.xls" "$dir/big.xls"
rc=$?
[ $rc = 77 ] && { [ $fail = 0 ] && exit 77; exit 1; }
[ $rc = 0 ] || fail=1
if [ $rc = 0 ]; then
  for f in basic-Přehled basic-Legenda empty-Sheet1 strings-Sheet1 big-Sheet1; do
    [ -e "$dir/lo/$f.csv" ] || { echo "FAIL: LibreOffice wrote no $f.csv"; fail=1; }
  done
  grep -qF "Žluťoučký kůň,1.5,42" "$dir/lo/basic-Přehled.csv" || { echo "FAIL: LibreOffice sees another first sheet"; fail=1; }
  grep -qF "Výkon,kW,Tepelný výkon tělesa" "$dir/lo/basic-Legenda.csv" || { echo "FAIL: LibreOffice sees another Legenda"; fail=1; }
  [ "$(wc -l <"$dir/lo/big-Sheet1.csv")" = 65536 ] || { echo "FAIL: LibreOffice reads another number of rows of big.xls"; fail=1; }
  [ $fail = 0 ] && echo "LibreOffice converted every workbook"
fi
exit $fail
