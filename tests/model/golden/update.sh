#!/bin/sh
# Regenerates the golden result files from the examples with korvane-run.
# Run it only after a deliberate change of the model's numbers, then review
# the differences (git diff) by eye before committing them.
# Usage: tests/model/golden/update.sh BUILD_FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
# The build folder may be given relative to the current folder.
runner="$(cd "$1" && pwd)/tools/korvane-run"
work=$(mktemp -d /tmp/korvane-golden-XXXXXX)
work=$(cd "$work" && pwd -P)
trap 'rm -rf "$work"' EXIT
for input in "$source_dir"/examples/*.inp; do
    name=$(basename "$input" .inp)
    rm -rf "$work/run" && mkdir "$work/run"
    cp "$input" "$work/run/"
    series=""
    grep -q "^        [0-9]*      1       99" "$input" && series="--series"
    (cd "$work/run" && "$runner" $series "$name.inp" 2>/dev/null)
    # The files name the folder they were written in; the fixtures hold a placeholder.
    for ext in res frq; do
        sed "s|$work/run/|{FOLDER}/|g" "$work/run/$name.$ext" > "$here/$name.$ext"
    done
    cp "$work/run/Warning.lst" "$here/$name.warnings"
done
