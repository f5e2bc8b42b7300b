#!/bin/sh
# Writes the generated projects of GENERATOR as project files, some of them
# cut short, and checks that PROGRAM's batch modes print the same standard
# output and standard error, and end with the same status, on one thread
# and on several. The first file is given once more as "-", on standard
# input.
#   batch_jobs_agree.sh GENERATOR PROJECTS EXTENSION WORKDIR PROGRAM [OPTION...]
set -eu
generator=$1 projects=$2 extension=$3 work=$4
shift 4
rm -rf "$work"
"$(dirname "$0")/write_projects.sh" "$generator" "$projects" "$extension" "$work/files"
# Every seventh file cut in the middle: a damaged file among the good ones.
for file in "$work"/files/P*0.$extension "$work"/files/P*7.$extension; do
  size=$(wc -c < "$file")
  head -c $((size / 2)) "$file" > "$file.cut" && mv "$file.cut" "$file"
done
count=$(ls "$work/files" | wc -l)
for mode in --report --summary --json --csv; do
  for jobs in 1 6; do
    status=0
    (cd "$work/files" && "$@" --jobs "$jobs" "$mode" P*."$extension" - < "P00001.$extension") \
      > "$work/out.$jobs" 2> "$work/err.$jobs" || status=$?
    echo "$status" > "$work/status.$jobs"
  done
  for part in out err status; do
    if ! cmp -s "$work/$part.1" "$work/$part.6"; then
      echo "$mode: $part differs between --jobs 1 and --jobs 6 over $count files"
      diff "$work/$part.1" "$work/$part.6" | head -20
      exit 1
    fi
  done
  if [ "$mode" = --summary ]; then
    # Each file's line ends with its verdict, a cut file's with ERROR, and
    # the total line with the run's, which the exit status gives.
    case $(cat "$work/status.1") in
      0) run_verdict=PASSES ;;
      1) run_verdict=FAILS ;;
      *) run_verdict=ERROR ;;
    esac
    if ! awk -v run="$run_verdict" -v ext="$extension" '
      NR == 1 { if ($NF != "VERDICT") exit 1; next }
      { line[NR] = $0; last[NR] = $NF; name[NR] = $1 }
      END {
        if (last[NR] != run) exit 1
        for (n = 2; n < NR; n++) {
          if (last[n] !~ /^(PASSES|FAILS|ERROR)$/) exit 1
          if (name[n] ~ ("^P[0-9]*[07]\\." ext "$") && last[n] != "ERROR") exit 1
        }
      }' "$work/out.1"; then
      echo "--summary: a line does not end with its verdict"
      head -5 "$work/out.1"
      exit 1
    fi
  fi
  echo "$mode: $count files, status $(cat "$work/status.1"), $(wc -c < "$work/out.1") bytes out, the same on 1 and 6 threads"
done
