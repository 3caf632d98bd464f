#!/usr/bin/env bash
# Checks the files that kpv_tests wrote, with the tools a user's other programs
# would use: qpdf and pdftotext for the PDF, iconv for the text, LibreOffice for
# the RTF (skipped with exit code 77 when LibreOffice is not installed).
set -u
dir=${1:?folder with report.pdf, report.rtf, report.txt}
fail=0
bad() { echo "FAIL: $*"; fail=1; }

pdf=$dir/report.pdf
[ -s "$pdf" ] || { echo "FAIL: $pdf missing"; exit 1; }
qpdf --check "$pdf" >"$dir/qpdf.log" 2>&1 || bad "qpdf --check (see $dir/qpdf.log)"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -ge 5 ] || bad "PDF has ${pages:-0} pages"
page() { pdftotext -layout -enc UTF-8 -f "$1" -l "$1" "$pdf" - 2>/dev/null; }
has() { grep -qF -- "$2" <<<"$1" || bad "page $3 lacks '$2'"; }

p1=$(page 1)
has "$p1" "Výpočet tepelných ztrát" 1
has "$p1" "přehled řádků" 1
has "$p1" "T1R001" 1
has "$p1" "Tučně a" 1
has "$p1" "podtrženě." 1
grep -qE "Rozdíl teplot (Δ|∆) ?t = 20 K" <<<"$p1" || bad "page 1 lacks the Symbol delta"
last=$(page "$pages")
has "$last" "T1R300" "$pages"
has "$last" "žluťoučký kůň úpěl ďábelské ódy" "$pages"
for ((i = 1; i <= pages; i++)); do
  t=$(page "$i")
  has "$t" "Označení" "$i"                      # heading rows on every page
  # footer with page number and count (joined by no-break spaces)
  grep -qE "(^|[^0-9])$i(\s|\xc2\xa0)*/(\s|\xc2\xa0)*$pages\s*\$" <<<"$t" || bad "page $i lacks '$i / $pages'"
  has "$t" "Bytový dům Kolín" "$i"              # header
  has "$t" "novak@example.cz" "$i"
  [ "$i" -gt 1 ] && { grep -qF "T1R001" <<<"$t" && bad "T1R001 repeated on page $i"; }
done
# the table of contents is the PDF's outline, pointing at the chapter's page
qpdf --json --json-key=outlines "$pdf" | tr -d ' \n' | grep -qF '"destpageposfrom1":1,"kids":[],"object":' \
  && qpdf --json --json-key=outlines "$pdf" | grep -qF '"title": "1 Výpočet tepelných ztrát"' \
  || bad "PDF outline lacks the chapter"
imgs=$(pdfimages -list -f 1 -l 1 "$pdf" | tail -n +3 | wc -l)
[ "$imgs" = 1 ] || bad "page 1 has $imgs pictures instead of the one drawing"
# every row is on exactly one page, in order
rows=$(pdftotext -enc UTF-8 "$pdf" - | grep -oE 'T1R[0-9]{3}' | sort -u | wc -l)
[ "$rows" = 300 ] || bad "PDF holds $rows of 300 rows"

# the document of every operation the reports call: each chapter's heading on the page of
# its table's first rows, numbers in the document's format
calls=$dir/calls.pdf
if [ -s "$calls" ]; then
  qpdf --check "$calls" >"$dir/qpdf-calls.log" 2>&1 || bad "qpdf --check calls.pdf (see $dir/qpdf-calls.log)"
  cpages=$(pdfinfo "$calls" | awk '/^Pages:/ {print $2}')
  for ch in A B C; do
    found=0
    for ((i = 1; i <= cpages; i++)); do
      t=$(pdftotext -layout -enc UTF-8 -f "$i" -l "$i" "$calls" - 2>/dev/null)
      grep -qF "Kapitola $ch" <<<"$t" || continue
      found=1
      grep -qF "$ch-R01" <<<"$t" || bad "calls.pdf: heading of chapter $ch on page $i without its first row"
    done
    [ $found = 1 ] || bad "calls.pdf lacks chapter $ch"
  done
  all=$(pdftotext -layout -enc UTF-8 "$calls" - 2>/dev/null)
  grep -qF "1 234,50" <<<"$all" || bad "calls.pdf lacks '1 234,50'"
  grep -qF "4 938 268" <<<"$all" || bad "calls.pdf lacks '4 938 268'"
else
  bad "calls.pdf missing"
fi

# numbers aligned on the decimal comma: 12,5 12,25 12,125 start at one x, 12 ends where the
# others' "12" ends
dec=$dir/decimals.pdf
if [ -s "$dec" ]; then
  xs=$(pdftotext -bbox "$dec" - 2>/dev/null | grep -E '>12(,[0-9]+)?</word>' \
    | sed -E 's/.*xMin="([0-9.]+)".*xMax="([0-9.]+)".*>([0-9,]+)<.*/\3 \1 \2/')
  python3 - "$xs" <<'PY' || bad "decimals.pdf: numbers not aligned on the decimal comma ($xs)"
import sys
rows = [l.split() for l in sys.argv[1].splitlines()]
x = {r[0]: (float(r[1]), float(r[2])) for r in rows}
starts = [x[k][0] for k in ("12,5", "12,25", "12,125")]
assert max(starts) - min(starts) < 0.3, starts
assert abs(x["12"][0] - starts[0]) < 0.3, (x["12"], starts)
PY
else
  bad "decimals.pdf missing"
fi

txt=$dir/report.txt
iconv -f CP1250 -t UTF-8 "$txt" >"$dir/report.utf8.txt" || bad "report.txt is not CP1250"
n=$(grep -cE '^T1R[0-9]{3}	Obývací pokoj č\. [0-9]+	[0-9]+	[0-9]+,5' "$dir/report.utf8.txt")
[ "$n" = 300 ] || bad "text file holds $n of 300 rows"
grep -qF "Výpočet tepelných ztrát" "$dir/report.utf8.txt" || bad "text file lacks the chapter"

# the preview of page 2 (captured by kpv_tests at 300 dpi and fitted to the width)
# against pdftoppm's rendering of the same page of the same document's PDF
if command -v python3 >/dev/null 2>&1; then
  for v in zoom100 width; do
    [ -s "$dir/preview-$v.pgm" ] || { bad "preview-$v.pgm missing"; continue; }
    read -r _ _ pw ph < <(tr -d "\r" <"$dir/preview-$v.txt")
    pdftoppm -f 2 -l 2 -gray -scale-to-x "$pw" -scale-to-y "$ph" "$dir/preview.pdf" >"$dir/preview-$v-pdf.pgm" \
      || bad "pdftoppm failed on preview.pdf"
    echo "preview page 2 ($v) against the PDF:"
    python3 "$(dirname "$0")/compare_preview.py" "$dir/preview-$v.pgm" "$dir/preview-$v.txt" \
      "$dir/preview-$v-pdf.pgm" || bad "preview ($v) and PDF page 2 differ"
  done
else
  echo "python3 is not installed: the preview comparison is skipped"
fi

if command -v libreoffice >/dev/null 2>&1 || command -v soffice >/dev/null 2>&1; then
  lo=$(command -v libreoffice || command -v soffice)
  rm -rf "$dir/lo" && mkdir -p "$dir/lo"
  HOME="$dir/lo" timeout 180 "$lo" --headless --convert-to pdf --outdir "$dir/lo" "$dir/report.rtf" >"$dir/lo.log" 2>&1 \
    || bad "LibreOffice could not convert report.rtf (see $dir/lo.log)"
  if [ -s "$dir/lo/report.pdf" ]; then
    lt=$(pdftotext -enc UTF-8 "$dir/lo/report.pdf" -)
    for s in "Výpočet tepelných ztrát" "T1R001" "T1R300" "Označení" "Bytový dům Kolín"; do
      grep -qF "$s" <<<"$lt" || bad "RTF via LibreOffice lacks '$s'"
    done
    echo "RTF via LibreOffice: $(pdfinfo "$dir/lo/report.pdf" | awk '/^Pages:/ {print $2}') pages"
    HOME="$dir/lo" timeout 180 "$lo" --headless --convert-to pdf --outdir "$dir/lo" "$dir/calls.rtf" >>"$dir/lo.log" 2>&1 \
      || bad "LibreOffice could not convert calls.rtf (see $dir/lo.log)"
    ct=$(pdftotext -enc UTF-8 "$dir/lo/calls.pdf" - 2>/dev/null)
    for s in "Kapitola A" "Kapitola C" "B-R04" "1 234,50" "Celkem"; do
      grep -qF "$s" <<<"$ct" || bad "calls.rtf via LibreOffice lacks '$s'"
    done
  else
    bad "LibreOffice wrote no PDF"
  fi
else
  echo "LibreOffice is not installed: the RTF check is skipped"
  [ $fail = 0 ] && exit 77
fi
[ $fail = 0 ] && echo "PDF ($pages pages), text and RTF checks passed"
exit $fail
