#!/usr/bin/env bash
# Checks the files the preview's save command wrote (kalmerocommon_printui_tests): the PDF
# with qpdf and pdftotext, the texts with iconv, the RTF's frame.
set -u
dir=${1:?folder with report.pdf, report.rtf, report.txt, unicode.pdf}
fail=0
bad() { echo "FAIL: $*"; fail=1; }
want="Žluťoučký kůň úpěl ďábelské ódy."

pdf=$dir/report.pdf
[ -s "$pdf" ] || { echo "FAIL: $pdf missing"; exit 1; }
qpdf --check "$pdf" >/dev/null 2>&1 || bad "qpdf --check refuses report.pdf"
pdftotext -enc UTF-8 "$pdf" - 2>/dev/null | grep -qF "$want" || bad "report.pdf lacks the text"

iconv -f CP1250 -t UTF-8 "$dir/report.txt" 2>/dev/null | grep -qF "$want" || bad "report.txt is not that text in CP1250"
iconv -f UTF-16 -t UTF-8 "$dir/unicode.pdf" 2>/dev/null | grep -qF "$want" \
  || bad "unicode.pdf (saved with the unicode filter) is not that text in UTF-16"

rtf=$dir/report.rtf
head -c 6 "$rtf" | grep -qF '{\rtf1' || bad "report.rtf does not start as RTF"
[ "$(tail -c 3 "$rtf" | tr -d '\r\n')" = "}" ] || bad "report.rtf does not end its group"
grep -qF 'ansicpg1250' "$rtf" || grep -qF '\u' "$rtf" || bad "report.rtf names no code page or Unicode"
if command -v soffice >/dev/null 2>&1; then
  out=$(mktemp -d)
  soffice --headless --convert-to txt:Text --outdir "$out" "$rtf" >/dev/null 2>&1
  grep -qF "$want" "$out/report.txt" || bad "LibreOffice does not read the text from report.rtf"
  rm -rf "$out"
fi
[ $fail = 0 ] && echo "all saved files accepted"
exit $fail
