#!/bin/sh
# Writes the generated projects of GENERATOR as project files, one of them
# cut short, next to the sample projects of SAMPLES (its *.EXTENSION
# files, passing and failing), and checks the certificate PROGRAM's --pdf writes of each,
# every other one on A4 paper: it exits as --report does; a file that
# cannot be reported gets its message and no PDF; the PDF holds every
# non-blank line of the report and, on page 1, every verdict line, with
# every font embedded, on the paper asked for, nothing past its right
# margin; a second run with
# SOURCE_DATE_EPOCH gives the same bytes, and so does a run of all the
# files on several threads. Exits 77 (skipped) without the
# poppler tools.
#   pdf_certificates.sh GENERATOR PROJECTS EXTENSION WORKDIR SAMPLES PROGRAM [OPTION...]
set -eu
for tool in pdftotext pdffonts pdfinfo iconv; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed (poppler-utils): skipped"; exit 77; }
done
generator=$1 projects=$2 extension=$3 work=$4 samples=$5
shift 5
rm -rf "$work"
"$(dirname "$0")/write_projects.sh" "$generator" "$projects" "$extension" "$work/files"
damaged="$work/files/P00001.$extension"
size=$(wc -c < "$damaged")
head -c $((size / 2)) "$damaged" > "$damaged.cut" && mv "$damaged.cut" "$damaged"
for sample in "$samples"/*."$extension"; do cp "$sample" "$work/files/P-$(basename "$sample")"; done
export SOURCE_DATE_EPOCH=1798761600

fail() { echo "$*"; exit 1; }
# Lines as pdftotext -layout gives them, whatever the blanks it puts
# between words: runs of blanks as one, none at the ends, no empty lines.
squeezed() { sed 's/\f//g; s/  */ /g; s/^ //; s/ $//' | grep -v '^$' || true; }

n=0
passed=0
for file in "$work"/files/P*."$extension"; do
  n=$((n + 1))
  pdf="${file%.*}.pdf"
  paper=letter size=letter
  if [ $((n % 2)) = 0 ]; then paper=a4 size=A4; fi
  status=0
  "$@" --report "$file" > "$work/report" 2> /dev/null || status=$?
  pdf_status=0
  "$@" --paper "$paper" --pdf "$file" > "$work/out" 2> "$work/err" || pdf_status=$?
  [ "$pdf_status" = "$status" ] || fail "$file: --pdf exits $pdf_status, --report $status"
  [ ! -s "$work/out" ] || fail "$file: --pdf printed on standard output"
  if [ "$status" = 2 ]; then
    [ ! -e "$pdf" ] || fail "$file: cannot be reported, yet $pdf was written"
    [ -s "$work/err" ] || fail "$file: cannot be reported, and no message says why"
    continue
  fi
  [ "$status" = 1 ] || passed=$((passed + 1))
  iconv -f CP437 -t UTF-8 < "$work/report" | squeezed > "$work/report.lines"
  pdftotext -layout "$pdf" - | squeezed > "$work/pdf.lines"
  if grep -vxFf "$work/pdf.lines" "$work/report.lines" > "$work/missing"; then
    fail "$file: lines of the report missing from the PDF: $(head -3 "$work/missing")"
  fi
  pdftotext -layout -f 1 -l 1 "$pdf" - | squeezed > "$work/page1.lines"
  grep -E '^CONTROLS: |^\*+ (PASSES|FAILS)' "$work/report.lines" > "$work/verdicts" ||
    fail "$file: the report has no verdict line"
  if grep -vxFf "$work/page1.lines" "$work/verdicts" > "$work/missing"; then
    fail "$file: verdict lines missing from page 1: $(cat "$work/missing")"
  fi
  pdffonts "$pdf" | awk 'NR > 2 && $(NF - 4) != "yes" { bad = 1; print } END { exit bad }' ||
    fail "$file: a font of the PDF is not embedded"
  pdfinfo "$pdf" | grep -q "^Page size:.*($size)" || fail "$file: the PDF is not on $size paper"
  # Nothing is drawn off the paper or into its right margin (half an inch).
  pdftotext -bbox "$pdf" - | awk '
    /<page / { match($0, /width="[0-9.]+"/); width = substr($0, RSTART + 7, RLENGTH - 8) }
    /<word / { match($0, /xMax="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7)
               if (x + 0 > width - 36) { print; bad = 1 } }
    END { exit bad }' > "$work/outside" || fail "$file: words beyond the right margin: $(head -3 "$work/outside")"
  cp "$pdf" "$work/first.pdf"
  "$@" --paper "$paper" --pdf "$file" 2> /dev/null || true
  cmp -s "$pdf" "$work/first.pdf" || fail "$file: a second run gave other bytes"
done
# All the files in one run, on one thread and on four: the same PDFs, the
# same messages and the same exit status.
for jobs in 1 4; do
  status=0
  (cd "$work/files" && "$@" --jobs "$jobs" --pdf P*."$extension") 2> "$work/err.$jobs" || status=$?
  echo "$status" > "$work/status.$jobs"
  (cd "$work/files" && cksum P*.pdf) > "$work/sums.$jobs"
done
for part in err status sums; do
  cmp -s "$work/$part.1" "$work/$part.4" || fail "--pdf of all the files: $part differs between --jobs 1 and --jobs 4"
done
[ "$passed" -gt 0 ] || fail "no project passes: the certificates of passing projects went unchecked"
echo "$n files ($passed passing): certificates as --report, every line of it in them, fonts embedded, the same bytes twice"
