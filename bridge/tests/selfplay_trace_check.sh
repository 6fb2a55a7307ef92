#!/bin/sh
# The driver's traced run of a seed: the same standard output twice, nothing but deal, card and
# summary lines on it, and 52 card lines for every deal that was played.
set -eu
driver=$1
a=$("$driver" --deals 4 --seed 5 --trace 2>/dev/null)
b=$("$driver" --deals 4 --seed 5 --trace 2>/dev/null)
[ "$a" = "$b" ] || { echo "two runs of a seed differ"; exit 1; }
cards=$(printf '%s\n' "$a" | grep -c '^  trick=')
played=$(printf '%s\n' "$a" | grep -c '^deal=.* tricks=[0-9]')
[ "$cards" -eq $((52 * played)) ] || { echo "$cards card lines for $played deals"; exit 1; }
others=$(printf '%s\n' "$a" | grep -v -c -e '^deal=' -e '^  trick=' -e '^deals=' || true)
[ "$others" -eq 0 ] || { echo "$others other lines on standard output"; exit 1; }
echo ok
