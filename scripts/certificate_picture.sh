#!/bin/sh
# Renders page 1 of the compliance certificate of the lighting sample
# project (tests/lighting/data/sample_orveca.VRL) to
# docs/certificate_page1.png, as the README shows it, so that the picture
# stays what the program prints. The date printed is fixed
# (SOURCE_DATE_EPOCH), so the same build gives the same picture.
# Usage: scripts/certificate_picture.sh [BUILD-DIR]     (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
command -v pdftoppm > /dev/null || { echo "pdftoppm is not installed (poppler-utils)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/lighting/data/sample_orveca.VRL "$work/SAMPLE.VRL"
status=0
SOURCE_DATE_EPOCH=1798761600 "$build/lighting/vorlan" --pdf "$work/SAMPLE.VRL" || status=$?
[ "$status" -le 1 ] || { echo "vorlan --pdf exited $status"; exit 1; }
mkdir -p docs
pdftoppm -f 1 -l 1 -r 72 -png -singlefile "$work/SAMPLE.pdf" docs/certificate_page1
echo "docs/certificate_page1.png: page 1 of the certificate of SAMPLE.VRL"
