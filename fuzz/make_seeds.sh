#!/usr/bin/env bash
# Writes a seed corpus for one harness: inputs that start with each of the harness's mode
# selectors, followed by deterministic pseudo-random bytes, plus the harness's regression
# inputs (except those named slow-*, which are only replayed: as seeds their mutations would
# spend the run on frames of millions of pixels). Usage: fuzz/make_seeds.sh <harness> <dir>
set -euo pipefail
name=$1
mkdir -p "$2"
out=$(cd "$2" && pwd)
cd "$(dirname "$0")"
# Leading bytes that select each mode or table row of the harness.
case $name in
  fourcc) prefixes=$(seq 0 3) ;;
  scale) prefixes=$(seq 0 6) ;;  # mode 7 takes its sizes as given: replay only
  rotate | effects) prefixes=$(seq 0 6) ;;
  compare) prefixes=$(seq 0 3) ;;
  jpeg) prefixes=$(seq 0 7) ;;
  convert_table) prefixes=$(for shape in 0 1 2 3 4; do for row in $(seq 0 35); do echo "$shape,$row"; done; done) ;;
  *) prefixes=0 ;;
esac
state=$(( $(printf '%s' "$name" | cksum | cut -d' ' -f1) & 0x7fffffff ))
next_byte() {
  state=$(( (state * 1103515245 + 12345) & 0x7fffffff ))
  byte=$(( (state >> 16) & 255 ))
}
i=0
for prefix in $prefixes; do
  for copy in 1 2; do
    esc=""
    for b in ${prefix//,/ }; do printf -v hex '\\x%02x' "$b"; esc+=$hex; done
    next_byte
    len=$(( 16 + byte % 80 ))
    for ((k = 0; k < len; ++k)); do
      next_byte
      printf -v hex '\\x%02x' "$byte"
      esc+=$hex
    done
    if [ "$name" = jpeg ] && [ "$copy" = 2 ]; then
      # A plausible stream: start marker, filler, an end marker at the end.
      esc="\\x01\\xff\\xd8"
      for ((k = 0; k < 64 + 40 * prefix; ++k)); do esc+="\\x00"; done
      esc+="\\xff\\xd9"
    fi
    printf -v file '%s/seed-%03d' "$out" "$i"
    printf '%b' "$esc" >"$file"
    i=$((i + 1))
  done
done
if [ -d "regression/$name" ]; then
  for f in regression/"$name"/*; do
    case ${f##*/} in slow-*) ;; *) cp "$f" "$out"/ ;; esac
  done
fi
echo "$name: $(ls "$out" | wc -l) seeds in $out"
